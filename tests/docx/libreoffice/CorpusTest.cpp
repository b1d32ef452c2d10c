// Word files written by other programs (python-docx, the npm package docx, LibreOffice) format and
// save; the result reads back, every part the run did not rewrite is the input's byte for byte,
// and LibreOffice opens it with the input's text in order and as many sections, tables, pictures
// and notes.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "ToolRunner.h"
#include "docmodel/docx/Package.h"
#include "docmodel/docx/WordFile.h"

namespace {

using tools::testing::ScratchFolder;

// The parts a run writes anew (headers and footers aside); every other part goes through as read.
const std::set<std::string> kRewritten = {"[Content_Types].xml", "word/_rels/document.xml.rels", "word/document.xml", "word/styles.xml",
                                          "word/settings.xml"};

bool RewrittenStory(const std::string& part) {
  return part.starts_with("word/header") || part.starts_with("word/footer") || part.starts_with("word/_rels/header") ||
         part.starts_with("word/_rels/footer");
}

// What LibreOffice made of a file: its paragraphs with text, in order, and what it counts.
struct Reading {
  std::vector<std::string> texts;
  std::size_t sections = 0, tables = 0, pictures = 0, notes = 0;
};

Reading ReadingOf(const std::string& path) {
  pugi::xml_document document;
  document.load_string(docmodel::docx::ReadPackage(path).at("word/document.xml").c_str());
  Reading reading;
  for (const auto& p : document.select_nodes("//w:body//w:p")) {
    std::string text;
    for (const auto& t : p.node().select_nodes(".//w:t")) text += t.node().text().get();
    if (!text.empty()) reading.texts.push_back(text);
  }
  reading.sections = document.select_nodes("//w:sectPr").size();
  reading.tables = document.select_nodes("//w:tbl").size();
  reading.pictures = document.select_nodes("//pic:pic").size();
  reading.notes = document.select_nodes("//w:footnoteReference").size() + document.select_nodes("//w:endnoteReference").size();
  return reading;
}

TEST(Corpus, FilesOfOtherProgramsFormatAndLibreOfficeReadsThemAlike) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice is not installed (Debian: libreoffice-writer-nogui)";
  if (std::system("/usr/bin/python3 -c 'import docx' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python-docx is not installed (Debian: python3-docx)";
  ScratchFolder folder;
  const std::filesystem::path corpus = QUORIN_CORPUS_DIR;
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + (corpus / "make-python-docx.py").string() + "' '" + folder.Path().string() + "'").c_str()), 0);
  for (const char* fixture : {"npm-docx-judgment.docx", "libreoffice-judgment.docx"})
    std::filesystem::copy_file(corpus / fixture, folder / fixture);
  const std::vector<std::string> files = {"python-docx-judgment", "python-docx-sections", "npm-docx-judgment", "libreoffice-judgment"};

  std::string inputs;
  for (const auto& name : files) {
    SCOPED_TRACE(name);
    const auto run = folder.Run({name + ".docx", "-o", name + ".formatted.docx"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NO_THROW(docmodel::docx::ReadWordFile(folder / (name + ".formatted.docx")));
    const auto before = docmodel::docx::ReadPackage(folder / (name + ".docx"));
    const auto after = docmodel::docx::ReadPackage(folder / (name + ".formatted.docx"));
    for (const auto& [part, bytes] : before) {
      if (kRewritten.count(part) || RewrittenStory(part)) continue;
      ASSERT_TRUE(after.count(part)) << part;
      EXPECT_EQ(after.at(part), bytes) << part;
    }
    inputs += " " + name + ".docx " + name + ".formatted.docx";
  }
  // One LibreOffice run opens them all and saves what it read.
  ASSERT_EQ(std::system(("cd '" + folder.Path().string() + "' && timeout 120 soffice -env:UserInstallation=file://" + (folder / "profile") +
                         " --headless --convert-to 'docx:MS Word 2007 XML' --outdir read" + inputs + " >/dev/null 2>&1")
                            .c_str()),
            0);
  for (const auto& name : files) {
    SCOPED_TRACE(name);
    const Reading input = ReadingOf(folder / ("read/" + name + ".docx"));
    const Reading output = ReadingOf(folder / ("read/" + name + ".formatted.docx"));
    EXPECT_EQ(output.texts, input.texts);
    EXPECT_EQ(output.sections, input.sections);
    if (name.ends_with("sections")) {
      EXPECT_EQ(input.sections, 2u);
    }
    EXPECT_EQ(output.tables, input.tables);
    EXPECT_EQ(output.pictures, input.pictures);
    if (name.ends_with("judgment")) {
      EXPECT_GT(input.tables, 0u);
      EXPECT_GT(input.pictures, 0u);
    }
    EXPECT_EQ(output.notes, input.notes);
    if (name == "npm-docx-judgment") {
      EXPECT_EQ(input.notes, 1u);  // the one writer here with footnotes
    }
  }
}

}  // namespace
