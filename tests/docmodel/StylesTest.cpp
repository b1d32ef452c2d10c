// Styles: the built-in Normal style, adding and deleting styles, style fonts and formats, and
// applying styles to ranges.

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;
namespace disp = automation::disp;

AutomationObject Styles(const Doc& doc) { return doc.document.Get<AutomationObject>(disp::document::Styles); }

AutomationObject AddStyle(const Doc& doc, std::u16string name) {
  return Styles(doc).Call<AutomationObject>(disp::styles::Add, {Variant::Text(std::move(name)), Variant::ByRef(Variant::Int(1))});
}

TEST(Styles, NormalIsItemMinusOneNamedZhengwen) {
  Doc doc("a");
  for (const auto& index : {Variant::ByRef(Variant::Int(-1)), Variant::I4(-1), Variant::Text(u"正文")}) {
    const auto normal = Styles(doc).Call<AutomationObject>(disp::styles::Item, {index});
    EXPECT_EQ(normal.Get<std::u16string>(disp::style::NameLocal), u"正文") << index.TypeName();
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
  ASSERT_EQ(static_cast<int>(names.size()), Styles(doc).Get<int>(disp::styles::Count));
  for (int i = 1; i <= static_cast<int>(names.size()); ++i)
    EXPECT_EQ(
        Styles(doc).Call<AutomationObject>(disp::styles::Item, {Variant::I4(i)}).Get<std::u16string>(disp::style::NameLocal),
        names[static_cast<std::size_t>(i - 1)]);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(Styles, DeletingAUserStyleReturnsItsParagraphsToNormal) {
  Doc doc("a|b");
  AddStyle(doc, u"quorinJudge0");
  doc.ParagraphRange(2).Put(disp::range::Style, Variant::ByRef(Variant::Text(u"quorinJudge0")));
  ASSERT_EQ(doc.View().Paragraph(2).style, u"quorinJudge0");
  Styles(doc).Call<AutomationObject>(disp::styles::Item, {Variant::Text(u"quorinJudge0")}).Call(disp::style::Delete);
  EXPECT_EQ(doc.View().Paragraph(2).style, u"正文");
  EXPECT_FALSE(doc.View().Style(u"quorinJudge0"));
  EXPECT_THROW(Styles(doc).Call<AutomationObject>(disp::styles::Item, {Variant::I4(-1)}).Call(disp::style::Delete),
               AutomationError)
      << "built-in styles stay";
}

TEST(Styles, StyleFontPutAcceptsItsOwnFontAndAnotherStylesFont) {
  Doc doc("a");
  const auto first = AddStyle(doc, u"first");
  const auto font = first.Get<AutomationObject>(disp::style::Font);
  font.Put(disp::font::Size, Variant::Float(22));
  font.Put(disp::font::NameFarEast, Variant::Text(u"黑体"));
  first.Put(disp::style::Font, font.AsArgument());
  EXPECT_EQ(doc.View().Style(u"first")->font.size, 22);
  const auto second = AddStyle(doc, u"second");
  second.Put(disp::style::Font, first.Get<AutomationObject>(disp::style::Font).AsArgument());
  EXPECT_EQ(doc.View().Style(u"second")->font.nameFarEast, u"黑体");
  EXPECT_EQ(doc.View().Style(u"正文")->font.size, 10.5f) << "the Normal style is not touched";
}

TEST(Styles, RangeStyleResetsDirectFormattingToTheStyles) {
  Doc doc("ab|cd");
  const auto style = AddStyle(doc, u"big");
  style.Get<AutomationObject>(disp::style::Font).Put(disp::font::Size, Variant::Float(16));
  style.Get<AutomationObject>(disp::style::ParagraphFormat).Put(disp::paragraphFormat::Alignment, Variant::I4(1));
  const auto range = doc.ParagraphRange(1);
  range.Get<AutomationObject>(disp::range::Font).Put(disp::font::Bold, Variant::I4(1));
  range.Get<AutomationObject>(disp::range::ParagraphFormat).Put(disp::paragraphFormat::PageBreakBefore, Variant::I4(-1));
  range.Put(disp::range::Style, Variant::Text(u"big"));
  const auto p = doc.View().Paragraph(1);
  EXPECT_EQ(p.style, u"big");
  EXPECT_EQ(p.font.size, 16);
  EXPECT_EQ(p.font.bold, 0);
  EXPECT_EQ(p.format.alignment, 1);
  EXPECT_EQ(p.format.pageBreakBefore, 0);
  EXPECT_EQ(doc.View().Paragraph(2).style, u"正文");
  EXPECT_THROW(range.Put(disp::range::Style, Variant::Text(u"missing")), AutomationError);
}

TEST(Styles, RangeFormatWritesThroughAndReadsUndefinedWhenMixed) {
  Doc doc("a|b|c");
  doc.ParagraphRange(2)
      .Get<AutomationObject>(disp::range::ParagraphFormat)
      .Put(disp::paragraphFormat::KeepWithNext, Variant::I4(-1));
  const auto all = doc.Range(0, 6).Get<AutomationObject>(disp::range::ParagraphFormat);
  EXPECT_EQ(all.Get<int>(disp::paragraphFormat::KeepWithNext), 9999999);
  all.Put(disp::paragraphFormat::KeepWithNext, Variant::I4(-1));
  EXPECT_EQ(all.Get<int>(disp::paragraphFormat::KeepWithNext), -1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(doc.View().Paragraph(i).format.keepWithNext, -1);
  all.Call(disp::paragraphFormat::Reset);  // Reset
  EXPECT_EQ(doc.View().Paragraph(2).format.keepWithNext, 0);
  EXPECT_EQ(doc.Range(0, 4).Get<AutomationObject>(disp::range::Font).Get<float>(disp::font::Size), 10.5f);
}

TEST(Styles, BordersOfAParagraphFormat) {
  Doc doc("a");
  const auto borders = doc.ParagraphRange(1)
                           .Get<AutomationObject>(disp::range::ParagraphFormat)
                           .Get<AutomationObject>(disp::paragraphFormat::Borders);
  borders.Call<AutomationObject>(disp::borders::Item, {Variant::I4(-3)}).Put(disp::border::LineStyle, Variant::I4(1));
  EXPECT_EQ(doc.View().Paragraph(1).format.borders, (docmodel::BorderValues{0, 0, 1, 0}));
  EXPECT_THROW(borders.Call(disp::borders::Item, {Variant::I4(-5)}), AutomationError);
}

}  // namespace
