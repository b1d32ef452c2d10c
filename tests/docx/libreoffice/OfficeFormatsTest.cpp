// Other office formats in and PDF out, through LibreOffice: a .doc, .rtf or .odt judgment formats
// like the Word file it was saved from; -o x.pdf writes docmodel's pages; without LibreOffice, or
// when it fails or hangs, the tool says so and writes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "OfficeCommands.h"
#include "ToolRunner.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/OfficeConversion.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/Utf.h"

namespace {

using tools::testing::Example;
using tools::testing::ReadFile;
using tools::testing::ScratchFolder;
using docxtest::FakeOffice;
using docxtest::ScopedEnvironment;

bool HaveOffice() { return std::system("command -v soffice >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0; }

std::vector<std::u16string> ParagraphsOf(const std::string& path) {
  std::vector<std::u16string> texts;
  for (const auto& paragraph : tools::ReadDocument(path).content.paragraphs) texts.push_back(paragraph.text);
  return texts;
}

TEST(OfficeFormats, DocRtfAndOdtFormatLikeTheWordFileTheyWereSavedFrom) {
  if (!HaveOffice()) GTEST_SKIP() << "soffice or pdfinfo is not installed (Debian: libreoffice-writer-nogui, poppler-utils)";
  ScratchFolder folder;
  ASSERT_EQ(folder.Run({Example("civil-judgment.txt"), "-o", "judgment.docx"}).status, 0);
  const auto expected = ParagraphsOf(folder / "judgment.docx");
  // The three conversions at once, each with a profile of its own.
  std::string command = "cd '" + folder.Path().string() + "' && (";
  for (const char* format : {"doc", "rtf", "odt"})
    command += std::string("timeout 120 soffice -env:UserInstallation=file://") + (folder / ("profile-" + std::string(format))) +
               " --headless --convert-to " + format + " judgment.docx >/dev/null 2>&1 & ";
  ASSERT_EQ(std::system((command + "wait)").c_str()), 0);

  for (const char* format : {"doc", "rtf", "odt"}) {
    SCOPED_TRACE(format);
    const std::string input = "judgment." + std::string(format);
    ASSERT_TRUE(std::filesystem::exists(folder / input));
    const auto run = folder.Run({input, "-o", "formatted-" + std::string(format) + ".docx"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("UTF-8"), std::string::npos) << run.err;
    EXPECT_EQ(ParagraphsOf(folder / ("formatted-" + std::string(format) + ".docx")), expected);
  }
}

TEST(OfficeFormats, PdfOutputHasDocmodelsPages) {
  if (!HaveOffice()) GTEST_SKIP() << "soffice or pdfinfo is not installed (Debian: libreoffice-writer-nogui, poppler-utils)";
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "out");
  const auto run = folder.Run({Example("civil-judgment.txt"), "-o", "out/judgment.pdf"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("on 8 pages"), std::string::npos) << run.err;
  ASSERT_EQ(std::system(("pdfinfo '" + folder / "out/judgment.pdf" + "' | grep -q '^Pages: *8$'").c_str()), 0);
  EXPECT_EQ(folder.Files("out"), std::vector<std::string>{"judgment.pdf"});
}

// Every failure exits 2 with a line naming the cause, and leaves no output behind.
TEST(OfficeFormats, FailuresNameTheCauseAndWriteNothing) {
  ScratchFolder folder;
  folder.Write("judgment.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + "not really a document");
  folder.Write("judgment.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  const std::string missing = (folder / "none");
  const std::string silent = FakeOffice(folder, "exit 0");
  const std::string failing = FakeOffice(folder, "echo 'Error: source file could not be loaded' >&2; exit 1");
  struct Case {
    const char* what;
    std::string office;  // QUORIN_SOFFICE
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {"no LibreOffice for input", missing, {"judgment.doc", "-o", "out.docx"}, "reading judgment.doc needs LibreOffice"},
      {"no LibreOffice for PDF", missing, {Example("ruling.txt"), "-o", "out.pdf"}, "writing out.pdf needs LibreOffice"},
      {"LibreOffice writes nothing", silent, {"judgment.doc", "-o", "out.docx"}, "LibreOffice could not convert"},
      {"LibreOffice fails", failing, {"judgment.doc", "-o", "out.docx"}, "(it said: Error: source file could not be loaded)"},
      {"WPS output", silent, {Example("ruling.txt"), "-o", "out.wps"}, "the tool does not write .wps files"},
      {"PDF input", silent, {"judgment.pdf", "-o", "out.docx"}, "a PDF is output only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScopedEnvironment office("QUORIN_SOFFICE", c.office);
    const auto run = folder.Run(c.arguments);
    EXPECT_EQ(run.status, tools::kExitBadInput);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.docx") || std::filesystem::exists(folder / "out.pdf"));
  }
}

TEST(OfficeFormats, AConversionThatHangsIsStoppedWithItsChildren) {
  ScratchFolder folder;
  const std::string input = folder.Write("judgment.rtf", "{\\rtf1 x}");
  // The script and the child it starts both outlive the limit unless the whole group is killed.
  const ScopedEnvironment office("QUORIN_SOFFICE", FakeOffice(folder, "sleep 60 & echo $! > '" + folder / "child" + "'; wait"));
  try {
    tools::ConvertWithOffice(input, "docx", folder.Path(), std::chrono::seconds(1));
    FAIL() << "a hanging conversion returned";
  } catch (const tools::BadInput& error) {
    EXPECT_NE(std::string(error.what()).find("did not convert " + input + " within 1 s"), std::string::npos) << error.what();
  }
  const std::string child = ReadFile(folder / "child");
  ASSERT_FALSE(child.empty());
  // Gone, or a zombie where no init process reaps orphans (some containers).
  EXPECT_NE(std::system(("ps -o stat= -p " + child + " | grep -q '^[^Z]'").c_str()), 0) << "the conversion's child still runs";
}

}  // namespace
