// A court's Word file with a seal or signature picture in or beside the signature lines, a seal
// anchored at the date and a field in the clerk's line: the segment list the tool builds from it
// keeps the judge, date and clerk lines what they are.

#include <gtest/gtest.h>

#include "WordFiles.h"
#include "tools/classifier/ClassifySegments.h"
#include "tools/quorin-format/ParagraphTexts.h"
#include "unicode/Utf.h"

namespace {

using tools::testing::ScratchFolder;

constexpr char kInlinePicture[] =
    "<w:r><w:drawing><wp:inline distT=\"0\"><wp:extent cx=\"360000\" cy=\"360000\"/><a:graphic/></wp:inline></w:drawing></w:r>";
constexpr char kAnchoredSeal[] =
    "<w:r><w:drawing><wp:anchor behindDoc=\"0\" allowOverlap=\"1\"><wp:positionH relativeFrom=\"column\"><wp:posOffset>2000000"
    "</wp:posOffset></wp:positionH><wp:extent cx=\"1440000\" cy=\"1440000\"/><wp:wrapNone/><a:graphic/></wp:anchor></w:drawing></w:r>";

std::string TextRun(const char* text) { return std::string("<w:r><w:t xml:space=\"preserve\">") + text + "</w:t></w:r>"; }
std::string ParagraphOf(const std::string& runs) { return "<w:p>" + runs + "</w:p>"; }

TEST(SignaturePicturesFile, KeepTheSignatureLinesTheirKinds) {
  const std::string field = "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> AUTHOR </w:instrText></w:r>"
                            "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" + TextRun("乙某") +
                            "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
  const std::string body = ParagraphOf(TextRun("民事判决书")) + ParagraphOf(TextRun("本院认为，原告的请求成立。")) +
                           ParagraphOf(TextRun("审判员　甲某") + kInlinePicture) + ParagraphOf(kInlinePicture) +
                           ParagraphOf(kAnchoredSeal + TextRun("二〇二五年三月五日")) + ParagraphOf(TextRun("书记员　") + field);
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", docxtest::Package(body)));
  const auto paragraphs = tools::ParagraphTexts(file.content);
  const auto segments = tools::ClassifySegments(paragraphs);
  const char* expected[] = {"WritName", "WritContent", "Judge", "Other", "Date", "Clerk"};
  ASSERT_EQ(segments.size(), std::size(expected));
  for (std::size_t k = 0; k < segments.size(); ++k)
    EXPECT_EQ(unicode::ToUtf8(segments[k].kind), expected[k]) << k + 1 << ": " << unicode::ToUtf8(paragraphs[k]);
  EXPECT_EQ(unicode::ToUtf8(segments[3].mark), "t") << "the picture's own paragraph is kept as it stands";
  EXPECT_EQ(segments[2].targetText, paragraphs[2]) << "the target text keeps the picture";
}

}  // namespace
