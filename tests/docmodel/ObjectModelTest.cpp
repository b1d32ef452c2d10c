// The object model's plumbing: dispatch by DISPID, names, errors, handles over the store.

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::InvokeKind;
using automation::Variant;
using docfixture::Doc;

TEST(ObjectModel, OpensDocumentAndReadsParagraphsThroughDispids) {
  Doc doc("第一段|第二段|");
  const auto paragraphs = doc.document.Get<AutomationObject>(0x10);
  EXPECT_EQ(paragraphs.Get<int>(0x02), 3);
  const auto second = paragraphs.Call<AutomationObject>(0, {Variant::ByRef(Variant::I4(2))}).Get<AutomationObject>(0);
  EXPECT_EQ(second.Get<std::u16string>(0x00), u"第二段\r");
  EXPECT_EQ(second.Get<int>(0x03), 4);
  EXPECT_EQ(second.Get<int>(0x04), 8);
  EXPECT_EQ(doc.View().Text(), u"第一段\r第二段\r\r");
  docfixture::ExpectInvariants(doc.View());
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
      {"unknown DISPID", 0x4242, InvokeKind::Get, {}, automation::status::kMemberNotFound, "Document has no member with DISPID 0x4242"},
      {"too many arguments", 0xFE, InvokeKind::Method, {Variant::I4(1)}, automation::status::kBadParamCount, "Document.UndoClear"},
      {"put on a read-only member", 0x10, InvokeKind::Put, {Variant::I4(1)}, automation::status::kMemberNotFound, "Document.Paragraphs"},
      {"argument of the wrong type", 0x7D0, InvokeKind::Method, {Variant::Text(u"x")}, automation::status::kTypeMismatch,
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
  const auto paragraphs = doc.document.Get<AutomationObject>(0x10);
  try {
    paragraphs.Call(0, {Variant::I4(2)});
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
  EXPECT_EQ(range.Get()->IdOfName(u"insertafter"), 0x68);
  EXPECT_EQ(range.Get()->IdOfName(u"ParagraphFormat"), 0x44E);
  EXPECT_EQ(range.Get()->IdOfName(u"NoSuchMember"), -1);
  EXPECT_EQ(doc.document.Get()->IdOfName(u"ComputeStatistics"), 0x76);
}

TEST(ObjectModel, ObjectsAreHandlesThatReleaseTheirReferences) {
  const long before = automation::Dispatch::LiveObjects();
  {
    Doc doc("a|b");
    const auto format = doc.ParagraphRange(2).Get<AutomationObject>(0x44E);
    format.Put(0x65, Variant::I4(1));
    EXPECT_EQ(doc.View().Paragraph(2).format.alignment, 1) << "a format object writes through to the paragraph";
    EXPECT_EQ(doc.View().Paragraph(1).format.alignment, 0);
  }
  EXPECT_EQ(automation::Dispatch::LiveObjects(), before);
}

}  // namespace
