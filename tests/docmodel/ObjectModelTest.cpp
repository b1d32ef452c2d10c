// The object model's plumbing: dispatch by DISPID, names, errors, handles over the store.

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "docmodel/objects/DocumentImport.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::InvokeKind;
using automation::Variant;
using docfixture::Doc;
namespace disp = automation::disp;

TEST(ObjectModel, OpensDocumentAndReadsParagraphsThroughDispids) {
  Doc doc("第一段|第二段|");
  const auto paragraphs = doc.document.Get<AutomationObject>(disp::document::Paragraphs);
  EXPECT_EQ(paragraphs.Get<int>(disp::paragraphs::Count), 3);
  const auto second = paragraphs.Call<AutomationObject>(disp::paragraphs::Item, {Variant::ByRef(Variant::I4(2))})
                          .Get<AutomationObject>(disp::paragraph::Range);
  EXPECT_EQ(second.Get<std::u16string>(disp::range::Text), u"第二段\r");
  EXPECT_EQ(second.Get<int>(disp::range::Start), 4);
  EXPECT_EQ(second.Get<int>(disp::range::End), 8);
  EXPECT_EQ(doc.View().Text(), u"第一段\r第二段\r\r");
  docfixture::ExpectInvariants(doc.View());
}

// As in Word, the section break stands in place of the mark of the paragraph that ends a section:
// the text reads "\f" there, one position like any mark, so an empty line that ends a section does
// not read as an empty paragraph ("\r").
TEST(ObjectModel, AMarkThatEndsASectionReadsAsTheSectionBreak) {
  docmodel::DocumentContent content;
  content.paragraphs.resize(3);
  content.paragraphs[0].text = u"判决如下。";
  content.paragraphs[1].sectionEnd = std::make_shared<const docmodel::SectionBreak>();
  content.paragraphs[2].text = u"附件";
  content.lastSection = std::make_shared<const docmodel::SectionBreak>();
  docmodel::WordProcessor word;
  const auto document = docmodel::OpenContent(word, content);
  const auto paragraph = [&](int number) {
    return document.Get<AutomationObject>(disp::document::Paragraphs)
        .Call<AutomationObject>(disp::paragraphs::Item, {Variant::I4(number)})
        .Get<AutomationObject>(disp::paragraph::Range);
  };
  EXPECT_EQ(paragraph(2).Get<std::u16string>(disp::range::Text), u"\f");
  EXPECT_EQ(paragraph(2).Get<int>(disp::range::Start), 6);
  EXPECT_EQ(paragraph(2).Get<int>(disp::range::End), 7);
  EXPECT_EQ(document.Get<AutomationObject>(disp::document::Content).Get<std::u16string>(disp::range::Text), u"判决如下。\r\f附件\r");
  EXPECT_EQ(document.Call<int>(disp::document::ComputeStatistics, {Variant::I4(3)}), 7);  // the break is no character
  // Text typed at its start makes a paragraph before it; the break stays at the end.
  paragraph(2).Call(disp::range::InsertBefore, {Variant::Text(u"甲\r")});
  EXPECT_EQ(word.View(document).Text(), u"判决如下。\r甲\r\f附件\r");
}

TEST(ObjectModel, EmptyDocumentHasOneEmptyParagraph) {
  Doc doc;
  EXPECT_EQ(doc.View().ParagraphCount(), 1);
  EXPECT_EQ(doc.View().Text(), u"\r");
}

TEST(ObjectModel, RefusalsNameObjectMemberAndCount) {
  Doc doc("a");
  struct Case {
    const char* what;
    automation::DispId id;
    InvokeKind kind;
    std::vector<Variant> args;
    std::int32_t code;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"unknown DISPID",
       0x4242,
       InvokeKind::Get,
       {},
       automation::status::kMemberNotFound,
       "Document has no member with DISPID 0x4242"},
      {"too many arguments",
       disp::document::UndoClear,
       InvokeKind::Method,
       {Variant::I4(1)},
       automation::status::kBadParamCount,
       "Document.UndoClear"},
      {"put on a read-only member",
       disp::document::Paragraphs,
       InvokeKind::Put,
       {Variant::I4(1)},
       automation::status::kMemberNotFound,
       "Document.Paragraphs"},
      {"argument of the wrong type",
       disp::document::Range,
       InvokeKind::Method,
       {Variant::Text(u"x")},
       automation::status::kTypeMismatch,
       "Document.Range: cannot convert VT_BSTR"},
  };
  for (const auto& c : cases) {
    try {
      doc.document.Invoke(c.id, c.kind, c.args);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const AutomationError& error) {
      EXPECT_EQ(error.Code(), c.code) << c.what;
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
    }
  }
  const auto paragraphs = doc.document.Get<AutomationObject>(disp::document::Paragraphs);
  try {
    paragraphs.Call(disp::paragraphs::Item, {Variant::I4(2)});
    ADD_FAILURE() << "Paragraphs.Item(2) of one paragraph";
  } catch (const AutomationError& error) {
    EXPECT_EQ(static_cast<std::uint32_t>(error.Code()), 0x800A1735u);
    EXPECT_STREQ(error.what(), "The requested member of the collection does not exist.");
  }
}

TEST(ObjectModel, NamesResolveCaseInsensitivelyAndTypesAreNamed) {
  Doc doc("a");
  const auto range = doc.Range(0, 1);
  EXPECT_EQ(range.Get()->TypeName(), u"Range");
  EXPECT_EQ(range.Get()->IdOfName(u"insertafter"), disp::range::InsertAfter);
  EXPECT_EQ(range.Get()->IdOfName(u"ParagraphFormat"), disp::range::ParagraphFormat);
  EXPECT_EQ(range.Get()->IdOfName(u"NoSuchMember"), -1);
  EXPECT_EQ(doc.document.Get()->IdOfName(u"ComputeStatistics"), disp::document::ComputeStatistics);
}

TEST(ObjectModel, ObjectsAreHandlesThatReleaseTheirReferences) {
  const long before = automation::Dispatch::LiveObjects();
  {
    Doc doc("a|b");
    const auto format = doc.ParagraphRange(2).Get<AutomationObject>(disp::range::ParagraphFormat);
    format.Put(disp::paragraphFormat::Alignment, Variant::I4(1));
    EXPECT_EQ(doc.View().Paragraph(2).format.alignment, 1) << "a format object writes through to the paragraph";
    EXPECT_EQ(doc.View().Paragraph(1).format.alignment, 0);
  }
  EXPECT_EQ(automation::Dispatch::LiveObjects(), before);
}

}  // namespace
