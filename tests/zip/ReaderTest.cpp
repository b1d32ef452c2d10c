// The zip reader: the forms other writers use read whole, and damaged or hostile archives refused
// with the reason, when opened or when an entry is read.

#include "zip/Reader.h"

#include <gtest/gtest.h>

#include <map>

#include "ArchiveBytes.h"
#include "ScratchFolder.h"
#include "zip/ZipError.h"

namespace {

using ziptest::ArchiveBytes;
using ziptest::ArchiveLayout;
using ziptest::EntryLayout;
using ziptest::StoredBlock;

const std::string kText = std::string(3000, 'x') + "中文 text";
const EntryLayout kMain{.name = "word/document.xml", .bytes = kText};

using Contents = std::vector<std::pair<std::string, std::string>>;  // name, bytes, in directory order

Contents ReadWhole(const std::string& path, const ziparchive::Limits& limits = {}) {
  ziparchive::Reader reader(path, limits);
  Contents contents;
  for (const auto& entry : reader.Entries()) contents.emplace_back(entry.name, reader.Read(entry));
  return contents;
}

TEST(ZipReader, ReadsTheFormsOtherWritersUse) {
  const EntryLayout deflated{.name = "word/document.xml", .bytes = kText, .deflated = StoredBlock(kText)};
  const EntryLayout empty{.name = "empty", .bytes = ""};
  const EntryLayout folder{.name = "word/", .bytes = ""};
  const EntryLayout streamed{.name = "word/document.xml", .bytes = kText, .deflated = StoredBlock(kText), .dataDescriptor = true};
  const struct {
    const char* name;
    ArchiveLayout layout;
  } cases[] = {
      {"stored, with a folder", {.entries = {kMain, empty, folder}}},
      {"deflated", {.entries = {deflated, empty}}},
      {"ZIP64 records for small sizes and offsets", {.entries = {deflated, empty}, .zip64 = true}},
      {"streamed: sizes and checksum after the data", {.entries = {streamed, empty}}},
      {"streamed, ZIP64", {.entries = {streamed, empty}, .zip64 = true}},
      {"with a comment", {.entries = {deflated, empty}, .comment = "a comment"}},
      {"names in UTF-8 and in other bytes",
       {.entries = {{.name = "名字.xml", .bytes = "x", .flags = 0x0800}, {.name = "na\x81me.xml", .bytes = "y"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ziptest::ScratchFolder folder;
    Contents expected;
    for (const auto& entry : c.layout.entries) expected.emplace_back(entry.name, entry.bytes);
    EXPECT_EQ(ReadWhole(folder.Write("in.zip", ArchiveBytes(c.layout))), expected);
  }
}

TEST(ZipReader, TellsStoredFromDeflatedEntries) {
  ziptest::ScratchFolder folder;
  const std::string block = StoredBlock(kText);
  ziparchive::Reader reader(folder.Write("in.zip", ArchiveBytes({.entries = {kMain, {.name = "b", .bytes = kText, .deflated = block}}})));
  ASSERT_EQ(reader.Entries().size(), 2u);
  EXPECT_FALSE(reader.Entries()[0].deflated);
  EXPECT_EQ(reader.Entries()[0].compressedSize, kText.size());
  EXPECT_TRUE(reader.Entries()[1].deflated);
  EXPECT_EQ(reader.Entries()[1].compressedSize, block.size());
  EXPECT_EQ(reader.Entries()[1].size, kText.size());
}

std::string Replaced(std::string bytes, std::string_view from, std::string_view to) {
  return bytes.replace(bytes.find(from), from.size(), to);
}

EntryLayout Main(EntryLayout changed) {
  changed.name = kMain.name;
  if (changed.bytes.empty()) changed.bytes = kText;
  return changed;
}

TEST(ZipReader, RefusesDamagedOrHostileArchivesWithTheReason) {
  const std::string valid = ArchiveBytes({.entries = {kMain}});
  const std::string main = "\"word/document.xml\"";
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
    ziparchive::Limits limits = {};
  } cases[] = {
      {"no archive at all", "plain text, no archive", "not a zip archive"},
      {"an empty file", "", "not a zip archive"},
      {"an end record cut short", Replaced(valid, "PK\x05\x06", "PK\x05\x07"), "not a zip archive"},
      {"a directory past the file's end", ArchiveBytes({.entries = {kMain}, .directoryOffset = 0x7FFFFFFF}), "the archive's directory is damaged"},
      {"a directory record without its signature", Replaced(valid, "PK\x01\x02", "PK\x01\x07"), "the archive's directory is damaged"},
      {"split across files", ArchiveBytes({.entries = {kMain}, .disk = 1}), "the archive is split across several files"},
      {"split across files, ZIP64", ArchiveBytes({.entries = {kMain}, .zip64 = true, .disk = 1}), "the archive is split across several files"},
      {"a local header naming another entry", ArchiveBytes({.entries = {Main({.localName = "word/documents.xml"})}}),
       "the archive is damaged: an entry's local header does not match the archive's directory (its name, method, date or sizes differ)"},
      {"a local header of a name in another case", ArchiveBytes({.entries = {Main({.localName = "Word/Document.xml"})}}),
       "the archive is damaged: an entry's local header does not match the archive's directory (its name, method, date or sizes differ)"},
      {"bytes after the end", ArchiveBytes({.entries = {kMain}, .trailing = "more"}), "the archive is damaged: bytes follow its end"},
      {"two entries of one name", ArchiveBytes({.entries = {kMain, kMain}}), "the archive holds two entries named " + main},
      {"names that differ only in case", ArchiveBytes({.entries = {kMain, {.name = "Word/Document.XML", .bytes = "x"}}}),
       "the archive holds two entries whose names differ only in case: " + main + " and \"Word/Document.XML\""},
      {"an encrypted entry", ArchiveBytes({.entries = {Main({.flags = 1})}}), "the entry " + main + " is encrypted"},
      {"a method only some readers read", ArchiveBytes({.entries = {Main({.method = 12})}}),
       "the entry " + main + " is compressed by method 12; only stored and deflated entries are read"},
      {"a name above the archive", ArchiveBytes({.entries = {{.name = "../x.xml", .bytes = "x"}}}), "the entry name \"../x.xml\" points outside the archive"},
      {"a name climbing out of a folder", ArchiveBytes({.entries = {{.name = "word/../../x.xml", .bytes = "x"}}}),
       "the entry name \"word/../../x.xml\" points outside the archive"},
      {"a name at the root", ArchiveBytes({.entries = {{.name = "/tmp/x.xml", .bytes = "x"}}}), "the entry name \"/tmp/x.xml\" points outside the archive"},
      {"a name on a drive", ArchiveBytes({.entries = {{.name = "C:\\x.xml", .bytes = "x"}}}), "the entry name \"C:\\x.xml\" points outside the archive"},
      {"a stored entry of two sizes", ArchiveBytes({.entries = {Main({.size = kText.size() + 1})}}), "the entry " + main + " is damaged (its sizes do not agree)"},
      {"more deflated bytes than deflate makes", ArchiveBytes({.entries = {Main({.deflated = std::string(5000, 'z'), .size = 100})}}),
       "the entry " + main + " is damaged (its sizes do not agree)"},
      {"a checksum that does not match", ArchiveBytes({.entries = {Main({.crc = 1})}}), "the entry " + main + " is damaged (its checksum does not match)"},
      {"a deflated checksum that does not match", ArchiveBytes({.entries = {Main({.deflated = StoredBlock(kText), .crc = 1})}}),
       "the entry " + main + " is damaged (its checksum does not match)"},
      {"deflated bytes that are no deflate stream", ArchiveBytes({.entries = {Main({.deflated = "\xFF\xFF\xFF\xFF"})}}), "the entry " + main + " is damaged"},
      {"fewer bytes than its size", ArchiveBytes({.entries = {Main({.deflated = StoredBlock(kText), .size = kText.size() + 100})}}),
       "the entry " + main + " is damaged"},
      {"more bytes than its size (a zip bomb)", ArchiveBytes({.entries = {Main({.deflated = StoredBlock(kText), .size = kText.size() - 100})}}),
       "the entry " + main + " is damaged"},
      {"more entries than allowed", ArchiveBytes({.entries = {kMain, {.name = "a", .bytes = "a"}, {.name = "b", .bytes = "b"}}}),
       "the archive holds more than 2 entries", {.mostEntries = 2}},
      {"an entry larger than allowed", valid, "the entry " + main + " is too large (more than 100 bytes inflated)", {.largestEntry = 100}},
      {"entries larger together than allowed", ArchiveBytes({.entries = {kMain, {.name = "a", .bytes = kText}}}),
       "the archive is too large (more than 4000 bytes inflated)", {.largestTotal = 4000}},
      {"a file larger than allowed", valid, "the archive is too large (a file of more than 100 bytes)", {.largestArchive = 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ziptest::ScratchFolder folder;
    const std::string path = folder.Write("in.zip", c.bytes);
    try {
      ReadWhole(path, c.limits);
      ADD_FAILURE() << "read";
    } catch (const ziparchive::ZipError& error) {
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.NotAnArchive(), c.message == "not a zip archive");
    }
  }
}

}  // namespace
