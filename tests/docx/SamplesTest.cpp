// The bundled samples as Word files: a formatted sample saved and formatted again is the same
// document, and the tool formats a Word file with every option.

#include <gtest/gtest.h>

#include "WordFiles.h"
#include "docmodel/store/DocumentStore.h"
#include "tools/quorin-format/DocumentFiles.h"

namespace {

using tools::testing::ScratchFolder;

TEST(WordSamples, FormattingASavedSampleAgainChangesNothing) {
  for (const char* sample : docxtest::kSamples) {
    SCOPED_TRACE(sample);
    ScratchFolder folder;
    const auto text = tools::ReadDocument(tools::testing::Example(std::string(sample) + ".txt"));
    const auto first = docxtest::FormatSample(text);
    tools::SaveDocument(folder / "formatted.docx", *first.wordProcessor, first.document, &text);
    const auto saved = tools::ReadDocument(folder / "formatted.docx");
    EXPECT_TRUE(saved.notes.empty()) << *saved.notes.begin();
    const auto second = docxtest::FormatSample(saved);
    EXPECT_EQ(second.wordProcessor->Dump(second.document), first.wordProcessor->Dump(first.document));
  }
}

TEST(WordSamples, TheToolFormatsAWordFileWithEveryOption) {
  ScratchFolder folder;
  const auto text = tools::ReadDocument(tools::testing::Example("ruling.txt"));
  docmodel::WordProcessor word;
  tools::SaveDocument(folder / "judgment.docx", word, docmodel::OpenContent(word, text.content));
  std::filesystem::create_directory(folder / "out");
  for (const char* host : {"word", "wps"}) {
    SCOPED_TRACE(host);
    const auto result = folder.Run({"judgment.docx", "-o", "out/formatted.docx", "--dump", "--show-segments", "--preview", "preview",
                                    "--host", host});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("seginfo:"), std::string::npos);
    EXPECT_NE(result.out.find("paragraphs: "), std::string::npos);
    EXPECT_NE(result.err.find("wrote out/formatted.docx"), std::string::npos);
    const auto formatted = tools::ReadDocument(folder / "out/formatted.docx");
    // The run adds its empty paragraphs; the saved file holds what the run reports.
    EXPECT_NE(result.err.find("formatted " + std::to_string(formatted.content.paragraphs.size()) + " paragraphs"), std::string::npos)
        << result.err;
    EXPECT_NE(formatted.content.paragraphs[0].style, docmodel::kNormalStyle);  // the run's styles
    EXPECT_TRUE(formatted.content.footers[0].pageNumbers.present);
    EXPECT_FALSE(folder.Files("preview").empty());
  }
}

TEST(WordSamples, TheToolRefusesWhatItCannotKeepAndNotesWhatItDrops) {
  ScratchFolder folder;
  folder.Write("broken.docx", "民事判决书");
  const auto refused = folder.Run({"broken.docx", "-o", "out.docx"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "quorin-format: broken.docx: not a Word document (.docx): the file is not a zip package\n");
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"broken.docx"});

  docxtest::Save(folder, "marked.docx", docxtest::Package("<w:p><w:r><w:rPr><w:highlight w:val=\"red\"/></w:rPr><w:t>判决书</w:t></w:r></w:p>"));
  // A note in a clerk's words by default; the file's own terms with --verbose.
  const auto noted = folder.Run({"marked.docx", "-o", "out.docx"});
  EXPECT_EQ(noted.status, 0) << noted.err;
  EXPECT_NE(noted.err.find("quorin-format: note: the characters' setting \"highlight\" was not kept; text that had it may look "
                           "slightly different: check it\n"),
            std::string::npos)
      << noted.err;
  const auto verbose = folder.Run({"marked.docx", "-o", "out.docx", "--verbose"});
  EXPECT_NE(verbose.err.find("quorin-format: marked.docx: not kept: character formatting <w:highlight>\n"), std::string::npos) << verbose.err;
}

}  // namespace
