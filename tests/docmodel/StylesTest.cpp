// Styles: the built-in Normal style, adding and deleting styles, style fonts and formats, and
// applying styles to ranges.

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;

AutomationObject Styles(const Doc& doc) { return doc.document.Get<AutomationObject>(0x16); }

AutomationObject AddStyle(const Doc& doc, std::u16string name) {
  return Styles(doc).Call<AutomationObject>(0x64, {Variant::Text(std::move(name)), Variant::ByRef(Variant::Int(1))});
}

TEST(Styles, NormalIsItemMinusOneNamedZhengwen) {
  Doc doc("a");
  for (const auto& index : {Variant::ByRef(Variant::Int(-1)), Variant::I4(-1), Variant::Text(u"正文")}) {
    const auto normal = Styles(doc).Call<AutomationObject>(0, {index});
    EXPECT_EQ(normal.Get<std::u16string>(0x00), u"正文") << index.TypeName();
  }
  EXPECT_EQ(doc.View().Paragraph(1).style, u"正文");
}

TEST(Styles, AddRefusesExistingNames) {
  Doc doc("a");
  AddStyle(doc, u"quorinJudge1");
  for (const auto& name : {u"quorinJudge1", u"正文"}) {
    try {
      AddStyle(doc, name);
      ADD_FAILURE() << "added twice";
    } catch (const AutomationError& error) {
      EXPECT_EQ(static_cast<std::uint32_t>(error.Code()), 0x800A1435u);
      EXPECT_STREQ(error.what(), "This style name already exists or is reserved for a built-in style.");
    }
  }
}

TEST(Styles, NumericItemsFollowTheAlphabeticalOrderAndSurviveDeletionsBehindThem) {
  Doc doc("a");
  AddStyle(doc, u"quorinB0");
  AddStyle(doc, u"quorinA0");
  const auto names = doc.View().StyleNames();
  ASSERT_EQ(static_cast<int>(names.size()), Styles(doc).Get<int>(0x01));
  for (int i = 1; i <= static_cast<int>(names.size()); ++i)
    EXPECT_EQ(Styles(doc).Call<AutomationObject>(0, {Variant::I4(i)}).Get<std::u16string>(0), names[static_cast<std::size_t>(i - 1)]);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(Styles, DeletingAUserStyleReturnsItsParagraphsToNormal) {
  Doc doc("a|b");
  AddStyle(doc, u"quorinJudge0");
  doc.ParagraphRange(2).Put(0x97, Variant::ByRef(Variant::Text(u"quorinJudge0")));
  ASSERT_EQ(doc.View().Paragraph(2).style, u"quorinJudge0");
  Styles(doc).Call<AutomationObject>(0, {Variant::Text(u"quorinJudge0")}).Call(0x64);
  EXPECT_EQ(doc.View().Paragraph(2).style, u"正文");
  EXPECT_FALSE(doc.View().Style(u"quorinJudge0"));
  EXPECT_THROW(Styles(doc).Call<AutomationObject>(0, {Variant::I4(-1)}).Call(0x64), AutomationError) << "built-in styles stay";
}

TEST(Styles, StyleFontPutAcceptsItsOwnFontAndAnotherStylesFont) {
  Doc doc("a");
  const auto first = AddStyle(doc, u"first");
  const auto font = first.Get<AutomationObject>(0x0A);
  font.Put(0x8D, Variant::Float(22));
  font.Put(0x9C, Variant::Text(u"黑体"));
  first.Put(0x0A, font.AsArgument());
  EXPECT_EQ(doc.View().Style(u"first")->font.size, 22);
  const auto second = AddStyle(doc, u"second");
  second.Put(0x0A, first.Get<AutomationObject>(0x0A).AsArgument());
  EXPECT_EQ(doc.View().Style(u"second")->font.nameFarEast, u"黑体");
  EXPECT_EQ(doc.View().Style(u"正文")->font.size, 10.5f) << "the Normal style is not touched";
}

TEST(Styles, RangeStyleResetsDirectFormattingToTheStyles) {
  Doc doc("ab|cd");
  const auto style = AddStyle(doc, u"big");
  style.Get<AutomationObject>(0x0A).Put(0x8D, Variant::Float(16));
  style.Get<AutomationObject>(0x09).Put(0x65, Variant::I4(1));
  const auto range = doc.ParagraphRange(1);
  range.Get<AutomationObject>(0x05).Put(0x82, Variant::I4(1));
  range.Get<AutomationObject>(0x44E).Put(0x68, Variant::I4(-1));
  range.Put(0x97, Variant::Text(u"big"));
  const auto p = doc.View().Paragraph(1);
  EXPECT_EQ(p.style, u"big");
  EXPECT_EQ(p.font.size, 16);
  EXPECT_EQ(p.font.bold, 0);
  EXPECT_EQ(p.format.alignment, 1);
  EXPECT_EQ(p.format.pageBreakBefore, 0);
  EXPECT_EQ(doc.View().Paragraph(2).style, u"正文");
  EXPECT_THROW(range.Put(0x97, Variant::Text(u"missing")), AutomationError);
}

TEST(Styles, RangeFormatWritesThroughAndReadsUndefinedWhenMixed) {
  Doc doc("a|b|c");
  doc.ParagraphRange(2).Get<AutomationObject>(0x44E).Put(0x67, Variant::I4(-1));
  const auto all = doc.Range(0, 6).Get<AutomationObject>(0x44E);
  EXPECT_EQ(all.Get<int>(0x67), 9999999);
  all.Put(0x67, Variant::I4(-1));
  EXPECT_EQ(all.Get<int>(0x67), -1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(doc.View().Paragraph(i).format.keepWithNext, -1);
  all.Call(0x138);  // Reset
  EXPECT_EQ(doc.View().Paragraph(2).format.keepWithNext, 0);
  EXPECT_EQ(doc.Range(0, 4).Get<AutomationObject>(0x05).Get<float>(0x8D), 10.5f);
}

TEST(Styles, BordersOfAParagraphFormat) {
  Doc doc("a");
  const auto borders = doc.ParagraphRange(1).Get<AutomationObject>(0x44E).Get<AutomationObject>(0x44C);
  borders.Call<AutomationObject>(0, {Variant::I4(-3)}).Put(0x03, Variant::I4(1));
  EXPECT_EQ(doc.View().Paragraph(1).format.borders, (docmodel::BorderValues{0, 0, 1, 0}));
  EXPECT_THROW(borders.Call(0, {Variant::I4(-5)}), AutomationError);
}

}  // namespace
