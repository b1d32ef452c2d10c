// The zip writer: what it writes reads back as given, in order, the same bytes every time; entries
// copied raw keep their compressed bytes; names the reader would refuse are never written; and a
// write that does not finish leaves the target as it was and nothing beside it.

#include "zip/Writer.h"

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "ScratchFolder.h"
#include "files/FileError.h"
#include "zip/ZipError.h"

namespace {

using Written = std::vector<std::pair<std::string, std::string>>;  // name, bytes, in order

constexpr int kLevel = 3;

std::string LargeText() {
  std::string text;
  for (int n = 0; text.size() < (3u << 20); ++n) text += "<w:p><w:t>第" + std::to_string(n * 7919 % 100003) + "段 本院认为</w:t></w:p>";
  return text;
}

void WriteArchive(const std::string& path, const Written& entries) {
  ziparchive::Writer writer(path, kLevel);
  for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
  writer.Commit();
}

Written ReadArchive(const std::string& path) {
  ziparchive::Reader reader(path);
  Written entries;
  for (const auto& entry : reader.Entries()) {
    EXPECT_EQ(entry.deflated, true) << entry.name;
    entries.emplace_back(entry.name, reader.Read(entry));
  }
  return entries;
}

TEST(ZipWriter, WhatItWritesReadsBackInOrderTheSameEveryTime) {
  const std::string large = LargeText();
  const struct {
    const char* name;
    Written entries;
  } cases[] = {
      {"no entries", {}},
      {"one", {{"only", "y"}}},
      {"names out of order, an empty entry, a large one, names in UTF-8 and in other bytes",
       {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", large}, {"a/b.xml", "中文 text"}, {"empty", ""}, {"名字.xml", "x"}, {"na\x81me", "z"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ziptest::ScratchFolder folder;
    WriteArchive(folder.Path("one.zip"), c.entries);
    WriteArchive(folder.Path("two.zip"), c.entries);
    EXPECT_EQ(ReadArchive(folder.Path("one.zip")), c.entries);
    EXPECT_EQ(folder.Read("one.zip"), folder.Read("two.zip"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"one.zip", "two.zip"}));
  }
}

// The MS-DOS time and date of every local and central header: 00:00, 1 January 1980.
TEST(ZipWriter, EveryEntryIsDatedTheFirstOfJanuary1980) {
  ziptest::ScratchFolder folder;
  WriteArchive(folder.Path("out.zip"), {{"a", "x"}, {"b", std::string(1000, 'y')}});
  const std::string bytes = folder.Read("out.zip");
  int headers = 0;
  for (const auto& [signature, at] : {std::pair{std::string("PK\x03\x04"), 10}, std::pair{std::string("PK\x01\x02"), 12}})
    for (auto found = bytes.find(signature); found != std::string::npos; found = bytes.find(signature, found + 1), ++headers)
      EXPECT_EQ(bytes.substr(found + at, 4), std::string("\x00\x00\x21\x00", 4)) << signature.substr(2) << " at " << found;
  EXPECT_EQ(headers, 4);
}

TEST(ZipWriter, EntriesCopiedRawKeepTheirCompressedBytesAndMethod) {
  ziptest::ScratchFolder folder;
  const std::string text = std::string(2000, 'a') + "本院认为";
  const std::string block = ziptest::StoredBlock(text);  // deflated again, it would shrink to a few bytes
  const std::string source = folder.Write(
      "in.zip", ziptest::ArchiveBytes({.entries = {{.name = "kept.xml", .bytes = text, .deflated = block}, {.name = "stored.bin", .bytes = text}}}));
  {
    ziparchive::Reader reader(source);
    ziparchive::Writer writer(folder.Path("out.zip"), kLevel);
    writer.Add("new.xml", text);
    for (const auto& entry : reader.Entries()) writer.Copy(reader, entry);
    writer.Commit();
  }
  EXPECT_NE(folder.Read("out.zip").find(block), std::string::npos);
  ziparchive::Reader copy(folder.Path("out.zip"));
  const auto& entries = copy.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].name, "kept.xml");
  EXPECT_TRUE(entries[1].deflated);
  EXPECT_EQ(entries[1].compressedSize, block.size());
  EXPECT_EQ(entries[2].name, "stored.bin");
  EXPECT_FALSE(entries[2].deflated);
  EXPECT_LT(entries[0].compressedSize, 100u);  // written anew: deflated
  for (const auto& entry : entries) EXPECT_EQ(copy.Read(entry), text) << entry.name;
}

TEST(ZipWriter, RefusesNamesTheReaderWouldRefuse) {
  const struct {
    const char* name;
    std::string entry;
    std::string message;
  } cases[] = {
      {"no name", "", "an entry needs a name"},
      {"a NUL byte", std::string("a\0b", 3), "an entry name cannot hold a NUL byte"},
      {"longer than a zip holds", std::string(0x10000, 'n'), "the entry name \"" + std::string(40, 'n') + "\u2026\" is longer than a zip holds (65535 bytes)"},
      {"given before", "word/document.xml", "the archive would hold two entries named \"word/document.xml\" (or differing only in case)"},
      {"given before in another case", "Word/Document.XML", "the archive would hold two entries named \"Word/Document.XML\" (or differing only in case)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ziptest::ScratchFolder folder;
    ziparchive::Writer writer(folder.Path("out.zip"), kLevel);
    writer.Add("word/document.xml", "x");
    try {
      writer.Add(c.entry, "y");
      ADD_FAILURE() << "added";
    } catch (const ziparchive::ZipError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(ZipWriter, AWriteThatDoesNotFinishLeavesTheTargetAndNothingElse) {
  ziptest::ScratchFolder folder;
  const std::string target = folder.Write("out.zip", "earlier");
  // A stored entry's checksum is checked as it is copied: this one fails once the archive is under way.
  const std::string damaged = folder.Write("damaged.zip", ziptest::ArchiveBytes({.entries = {{.name = "a", .bytes = "text", .crc = 1}}}));
  const struct {
    const char* name;
    void (*write)(const std::string& target, const std::string& damaged);
  } cases[] = {
      {"given up before Commit", [](const std::string& target, const std::string&) { ziparchive::Writer(target, kLevel).Add("a", "new"); }},
      {"failing in Commit",
       [](const std::string& target, const std::string& damaged) {
         ziparchive::Reader source(damaged);
         const std::string large(100000, 'b');
         ziparchive::Writer writer(target, kLevel);
         writer.Add("b", large);
         writer.Copy(source, source.Entries()[0]);
         EXPECT_THROW(writer.Commit(), ziparchive::ZipError);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.write(target, damaged);
    EXPECT_EQ(folder.Read("out.zip"), "earlier");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"damaged.zip", "out.zip"}));
  }
}

TEST(ZipWriter, AMissingFolderIsNamedAndNothingIsWritten) {
  ziptest::ScratchFolder folder;
  try {
    ziparchive::Writer(folder.Path("missing/out.zip"), kLevel);
    ADD_FAILURE() << "written into a missing folder";
  } catch (const files::FileError& error) {
    EXPECT_EQ(error.what(), "cannot write " + folder.Path("missing/out.zip") + ": the folder " + folder.Path("missing") + " does not exist");
  }
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
