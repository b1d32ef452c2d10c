// The zip layer under Word files: archives of other writers read (Python's zipfile makes them:
// stored, deflated, ZIP64, streamed with data descriptors, with a comment), what we write read by
// Python as an outside reader, and damaged or hostile archives refused with the reason.

#include "docmodel/docx/ZipArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "WordFiles.h"
#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/Package.h"
#include "docmodel/docx/WordFile.h"

namespace {

using docmodel::docx::DocxError;
using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

int Python(const ScratchFolder& folder, const std::string& script) {
  const std::string file = folder.Write("script.py", script);
  return std::system(("cd '" + folder.Path().string() + "' && python3 '" + file + "'").c_str());
}

std::string ReadError(const std::string& path) {
  try {
    docmodel::docx::ReadPackage(path);
  } catch (const DocxError& error) {
    return error.what();
  }
  return "";
}

const std::string kText = std::string(5000, 'x') + "中文 text";

TEST(ZipArchive, ReadsTheFormsOtherWritersUse) {
  ScratchFolder folder;
  ASSERT_EQ(Python(folder, R"(
import io, zipfile
text = ("x" * 5000 + "中文 text").encode()
with zipfile.ZipFile("stored.zip", "w", zipfile.ZIP_STORED) as z:
    z.writestr("word/document.xml", text); z.writestr("empty", b""); z.writestr("folder/", b"")
with zipfile.ZipFile("deflated.zip", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    z.writestr("word/document.xml", text); z.writestr("empty", b""); z.comment = b"a comment"
limits = zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT
zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT = 4, 1  # ZIP64 records for small sizes and offsets
with zipfile.ZipFile("zip64.zip", "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("word/document.xml", text); z.writestr("empty", b"")
zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT = limits
class Stream(io.RawIOBase):  # not seekable: sizes follow each entry in a data descriptor
    def __init__(self): self.out = open("streamed.zip", "wb")
    def writable(self): return True
    def write(self, b): return self.out.write(b)
with zipfile.ZipFile(Stream(), "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("word/document.xml", text); z.writestr("empty", b"")
)"),
            0);
  for (const char* name : {"stored.zip", "deflated.zip", "zip64.zip", "streamed.zip"}) {
    SCOPED_TRACE(name);
    const Parts parts = docmodel::docx::ReadPackage(folder / name);
    EXPECT_EQ(parts, (Parts{{"word/document.xml", kText}, {"empty", ""}}));
  }
}

// A part large enough to be deflated in pieces, whose matches reach across the pieces' ends.
std::string LargePart() {
  std::string part;
  for (int n = 0; part.size() < (5u << 19); ++n) part += "<w:p><w:t>第" + std::to_string(n * 7919 % 100003) + "段 本院认为</w:t></w:p>";
  return part;
}

TEST(ZipArchive, WhatItWritesAnOutsideReaderReads) {
  ScratchFolder folder;
  const Parts parts = {{"[Content_Types].xml", "<Types/>"}, {"a/b.xml", kText}, {"empty", ""}, {"large.xml", LargePart()}, {"名字.xml", "x"}};
  docmodel::docx::WritePackage(folder / "out.docx", parts);
  ASSERT_EQ(Python(folder, R"(
import sys, zipfile
z = zipfile.ZipFile("out.docx")
assert z.testzip() is None
assert z.namelist() == ["[Content_Types].xml", "a/b.xml", "empty", "large.xml", "名字.xml"], z.namelist()
assert all(i.compress_type == zipfile.ZIP_DEFLATED for i in z.infolist())
assert z.read("a/b.xml") == ("x" * 5000 + "中文 text").encode()
)"),
            0);
  EXPECT_EQ(docmodel::docx::ReadPackage(folder / "out.docx"), parts);
  // Written again over itself: replaced whole, nothing left beside it.
  docmodel::docx::WritePackage(folder / "out.docx", {{"only", "y"}});
  EXPECT_EQ(docmodel::docx::ReadPackage(folder / "out.docx"), (Parts{{"only", "y"}}));
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"out.docx", "script.py"}));
}

TEST(ZipArchive, AFailedWriteLeavesNothingBehind) {
  ScratchFolder folder;
  const std::string path = folder / "missing/out.docx";
  try {
    docmodel::docx::WritePackage(path, {{"a", "b"}});
    ADD_FAILURE() << "written into a missing folder";
  } catch (const DocxError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot write " + path + ": the folder " + folder / "missing" + " does not exist");
  }
  EXPECT_TRUE(folder.Files().empty());
}

// The compressed data of each entry, by name.
std::map<std::string, std::string> CompressedEntries(const std::string& path) {
  docmodel::docx::ZipReader archive(path);
  std::map<std::string, std::string> entries;
  for (const auto& entry : archive.Entries()) entries[entry.name] = archive.Compressed(entry);
  return entries;
}

// Parts a Word file is written back with unchanged keep the compressed bytes and method of the
// file read (here another writer's: deflated at its highest level, one part stored); the parts
// written anew are deflated, and every entry is dated 1 January 1980.
TEST(ZipArchive, PartsWrittenBackUnchangedKeepTheirCompressedBytes) {
  ScratchFolder folder;
  const std::string theme = "<a:theme xmlns:a=\"urn:theme\">" + std::string(3000, ' ') + "</a:theme>";
  const std::string item = "<b:sources xmlns:b=\"urn:item\">" + kText + "</b:sources>";
  docxtest::Save(folder, "ours.docx",
                 docxtest::Package("<w:p><w:r><w:t>本院认为</w:t></w:r></w:p>", "",
                                   {{"word/theme/theme1.xml", theme}, {"customXml/item1.xml", item}}));
  ASSERT_EQ(Python(folder, R"(
import zipfile
with zipfile.ZipFile("ours.docx") as source, zipfile.ZipFile("in.docx", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for name in source.namelist():
        z.writestr(name, source.read(name), zipfile.ZIP_STORED if name.startswith("word/theme/") else None)
)"),
            0);
  const auto file = docmodel::docx::ReadWordFile(folder / "in.docx");
  docmodel::docx::WriteWordFile(folder / "out.docx", file.content, &file);

  const auto before = CompressedEntries(folder / "in.docx"), after = CompressedEntries(folder / "out.docx");
  for (const char* kept : {"word/theme/theme1.xml", "customXml/item1.xml", "_rels/.rels"}) EXPECT_EQ(after.at(kept), before.at(kept)) << kept;
  EXPECT_EQ(after.at("word/theme/theme1.xml"), theme);  // stored still
  EXPECT_NE(after.at("word/document.xml"), before.at("word/document.xml"));
  ASSERT_EQ(Python(folder, R"(
import zipfile
z = zipfile.ZipFile("out.docx")
assert z.testzip() is None
assert all(i.date_time == (1980, 1, 1, 0, 0, 0) for i in z.infolist()), [i.date_time for i in z.infolist()]
assert z.getinfo("word/theme/theme1.xml").compress_type == zipfile.ZIP_STORED
assert z.getinfo("word/document.xml").compress_type == zipfile.ZIP_DEFLATED
)"),
            0);
  const auto saved = docmodel::docx::ReadPackage(folder / "out.docx");
  EXPECT_EQ(saved.at("word/theme/theme1.xml"), theme);
  EXPECT_EQ(saved.at("customXml/item1.xml"), item);
}

// A valid archive of one deflated entry, then one field of it changed.
std::string Patched(const ScratchFolder& folder, std::size_t (*at)(const std::string&), const std::string& bytes) {
  docmodel::docx::WritePackage(folder / "in.docx", {{"word/document.xml", kText}});
  std::string archive = tools::testing::ReadFile(folder / "in.docx");
  archive.replace(at(archive), bytes.size(), bytes);
  return folder.Write("in.docx", archive);
}
std::size_t Central(const std::string& archive) { return archive.find("PK\x01\x02"); }
std::size_t Data(const std::string&) { return 30 + 17; }

TEST(ZipArchive, DamagedOrHostileArchivesAreRefusedWithTheReason) {
  const struct {
    const char* name;
    std::size_t (*at)(const std::string&);
    std::string bytes;
    const char* message;
  } cases[] = {
      {"a checksum that does not match", [](const std::string& a) { return Central(a) + 16; }, "\x01\x02\x03\x04",
       "the part word/document.xml is damaged (its checksum does not match)"},
      {"deflated bytes that are no deflate stream", Data, "\xFF\xFF\xFF\xFF", "the part word/document.xml is damaged"},
      {"a size larger than the bytes inflate to", [](const std::string& a) { return Central(a) + 24; }, std::string("\x00\x00\x01\x00", 4),
       "the part word/document.xml is damaged"},
      {"a size beyond any part (a zip bomb)", [](const std::string& a) { return Central(a) + 24; }, std::string("\x00\x00\x00\x7F", 4),
       "the part word/document.xml is too large"},
      {"a method Word files do not use", [](const std::string& a) { return Central(a) + 10; }, std::string("\x0C\x00", 2),
       "the part word/document.xml is compressed by method 12, which Word files do not use"},
      {"an encrypted part", [](const std::string& a) { return Central(a) + 8; }, std::string("\x01\x00", 2),
       "the part word/document.xml is encrypted"},
      {"a directory pointing past the file", [](const std::string& a) { return a.find("PK\x05\x06") + 16; }, "\xFF\xFF\xFF\x7F",
       "the package's table of contents is damaged"},
      {"an end record cut short", [](const std::string& a) { return a.find("PK\x05\x06"); }, "PK\x05\x07",
       "not a Word document (.docx): the file is not a zip package"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string path = Patched(folder, c.at, c.bytes);
    EXPECT_EQ(ReadError(path), path + ": " + c.message);
  }
}

}  // namespace
