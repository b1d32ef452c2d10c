// The package of a Word file against an outside zip implementation, Python's zipfile: archives it
// writes read (stored, deflated, ZIP64, streamed with data descriptors, with a comment), what we
// write read by it, and the parts written back unchanged holding the compressed bytes they were
// read with. Damaged and hostile archives are tests/zip's.

#include "docmodel/docx/Package.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "WordFiles.h"
#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/WordFile.h"

namespace {

using docmodel::docx::DocxError;
using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

int Python(const ScratchFolder& folder, const std::string& script) {
  const std::string file = folder.Write("script.py", script);
  return std::system(("cd '" + folder.Path().string() + "' && python3 '" + file + "'").c_str());
}

const std::string kText = std::string(5000, 'x') + "中文 text";

TEST(Package, ReadsTheFormsOtherWritersUse) {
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

// A part of megabytes, deflated into many blocks.
std::string LargePart() {
  std::string part;
  for (int n = 0; part.size() < (5u << 19); ++n) part += "<w:p><w:t>第" + std::to_string(n * 7919 % 100003) + "段 本院认为</w:t></w:p>";
  return part;
}

TEST(Package, WhatItWritesAnOutsideReaderReads) {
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

TEST(Package, AFailedWriteLeavesNothingBehind) {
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

// Parts a Word file is written back with unchanged keep the compressed bytes and method of the
// file read (here another writer's: deflated at its highest level, one part stored); the parts
// written anew are deflated, and every entry is dated 1 January 1980.
TEST(Package, PartsWrittenBackUnchangedKeepTheirCompressedBytes) {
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
  folder.Write("theme.xml", theme);

  ASSERT_EQ(Python(folder, R"(
import struct, zipfile
def compressed(path):  # each entry's data as the archive holds them
    entries = {}
    with open(path, "rb") as f, zipfile.ZipFile(path) as z:
        for i in z.infolist():
            f.seek(i.header_offset + 26)
            name, extra = struct.unpack("<HH", f.read(4))
            f.seek(i.header_offset + 30 + name + extra)
            entries[i.filename] = f.read(i.compress_size)
    return entries
before, after = compressed("in.docx"), compressed("out.docx")
for kept in ["word/theme/theme1.xml", "customXml/item1.xml", "_rels/.rels"]:
    assert after[kept] == before[kept], kept
assert after["word/theme/theme1.xml"] == open("theme.xml", "rb").read()  # stored still
assert after["word/document.xml"] != before["word/document.xml"]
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

}  // namespace
