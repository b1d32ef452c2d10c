// Definition of a segment style: every value of the record arriving in the created style, the
// variant's spacing and line units, the values left unwritten, and the two bindings' font writes.

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "EngineFixture.h"
#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "engine/DefineSegmentStyle.h"

namespace engine::test {
namespace {

using automation::DispId;
using automation::InvokeKind;
using docmodel::FontValues;
using docmodel::ParagraphFormatValues;

ENGINE_BOTH_BINDINGS(StyleDefinition);

constexpr double kUnwritten = std::numeric_limits<double>::quiet_NaN();  // the new style's own value stays

template <class Values>
using NumberMember = std::variant<float Values::*, int Values::*>;

template <class Values>
double Number(const Values& values, NumberMember<Values> member) {
  return std::visit([&](auto m) { return static_cast<double>(values.*m); }, member);
}

template <class Values>
struct NumberSlot {
  std::size_t slot;
  std::u16string text;
  NumberMember<Values> member;
  double primary;
  double fallback;
};

// A value per font slot that differs from every default, and where each binding puts it.
const NumberSlot<FontValues> kFontNumbers[] = {
    {3, u"22.5", &FontValues::size, 22.5, 22.5},
    {4, u"-1", &FontValues::italic, -1, -1},
    {5, u"-1", &FontValues::bold, -1, -1},
    {6, u"3", &FontValues::underline, 3, 3},
    {7, u"255", &FontValues::underlineColor, 255, 255},
    {8, u"-1", &FontValues::strikeThrough, -1, -1},
    {9, u"-1", &FontValues::doubleStrikeThrough, -1, -1},
    {10, u"-1", &FontValues::outline, -1, kUnwritten},
    {10, u"-1", &FontValues::wps68, kUnwritten, -1},
    {11, u"-1", &FontValues::emboss, -1, kUnwritten},
    {11, u"-1", &FontValues::wps69, kUnwritten, -1},
    {12, u"-1", &FontValues::shadow, -1, kUnwritten},
    {12, u"-1", &FontValues::wps6F, kUnwritten, -1},
    {13, u"-1", &FontValues::hidden, -1, -1},
    {14, u"-1", &FontValues::smallCaps, -1, -1},
    {15, u"-1", &FontValues::allCaps, -1, -1},
    {16, u"65280", &FontValues::color, 65280, kUnwritten},
    {16, u"65280", &FontValues::wpsColor, kUnwritten, 65280},
    {17, u"-1", &FontValues::engrave, -1, kUnwritten},
    {17, u"-1", &FontValues::wps6A, kUnwritten, -1},
    {18, u"-1", &FontValues::subscript, -1, -1},
    {19, u"80", &FontValues::scaling, 80, 80},
    {20, u"1.5", &FontValues::kerning, 1.5, 1.5},
    {21, u"2", &FontValues::animation, 2, kUnwritten},
    {22, u"1.5", &FontValues::spacing, 1.5, 1.0},  // Fallback reads whole points
};

const NumberSlot<ParagraphFormatValues> kParagraphNumbers[] = {
    {0, u"2", &ParagraphFormatValues::characterUnitFirstLineIndent, 2, 2},
    {1, u"3.5", &ParagraphFormatValues::leftIndent, 3.5, 3.5},
    {2, u"4.5", &ParagraphFormatValues::rightIndent, 4.5, 4.5},
    {3, u"6", &ParagraphFormatValues::spaceBefore, 6, 6},
    {4, u"-1", &ParagraphFormatValues::spaceBeforeAuto, -1, -1},
    {5, u"7", &ParagraphFormatValues::spaceAfter, 7, 7},
    {6, u"-1", &ParagraphFormatValues::spaceAfterAuto, -1, -1},
    {7, u"4", &ParagraphFormatValues::lineSpacingRule, 4, 4},
    {8, u"26", &ParagraphFormatValues::lineSpacing, 26, 26},
    {9, u"3", &ParagraphFormatValues::alignment, 3, 3},
    {10, u"0", &ParagraphFormatValues::widowControl, 0, 0},
    {11, u"-1", &ParagraphFormatValues::keepWithNext, -1, -1},
    {12, u"-1", &ParagraphFormatValues::keepTogether, -1, -1},
    {13, u"-1", &ParagraphFormatValues::pageBreakBefore, -1, -1},
    {14, u"-1", &ParagraphFormatValues::noLineNumber, -1, kUnwritten},
    {15, u"8", &ParagraphFormatValues::firstLineIndent, 8, 8},
    {16, u"2", &ParagraphFormatValues::outlineLevel, 2, 2},
    {17, u"1.5", &ParagraphFormatValues::characterUnitLeftIndent, 1.5, 1.5},
    {18, u"2.5", &ParagraphFormatValues::characterUnitRightIndent, 2.5, 2.5},
};

params::StyleRecord DistinctRecord() {
  auto record = PlainStyle(u"CourtName");
  record.fontPart[0] = u"方正小标宋简体";
  record.fontPart[1] = u"Arial";
  record.fontPart[2] = u"黑体";
  for (const auto& row : kFontNumbers) record.fontPart[row.slot] = row.text;
  for (const auto& row : kParagraphNumbers) record.paragraphPart[row.slot] = row.text;
  const char16_t* lineUnits[] = {u"0.5", u"1", u"1.25", u"0.75", u"2", u"3"};  // variants "0", "1", "2"
  for (std::size_t i = 0; i < 6; ++i) record.paragraphPart[19 + i] = lineUnits[i];
  record.paragraphPart[25] = u"2.5";
  const char16_t* spacing[] = {u"1", u"2", u"22", u"3", u"4", u"16", u"5", u"6", u"26"};  // variants "1", "0", "2"
  for (std::size_t i = 0; i < 9; ++i) record.spacingPart[i] = spacing[i];
  return record;
}

template <class Values, std::size_t N>
void ExpectSlots(const Values& actual, const NumberSlot<Values> (&rows)[N], HostKind host) {
  const Values untouched{};
  for (const auto& row : rows) {
    const double expected = host == HostKind::Primary ? row.primary : row.fallback;
    const double value = Number(actual, row.member);
    if (std::isnan(expected))
      EXPECT_EQ(value, Number(untouched, row.member)) << "slot " << row.slot << " was written";
    else
      EXPECT_FLOAT_EQ(value, expected) << "slot " << row.slot;
  }
}

docmodel::StyleSnapshot Defined(EngineFixture& fixture, const params::StyleRecord& record, const std::u16string& variant,
                                SegmentSpacing* spacing = nullptr) {
  const auto result = DefineSegmentStyle(fixture.host, fixture.document, record, u"quorinCourtName" + variant, variant);
  if (spacing) *spacing = result;
  const auto style = fixture.View().Style(u"quorinCourtName" + variant);
  EXPECT_TRUE(style.has_value());
  return style.value_or(docmodel::StyleSnapshot{});
}

TEST_P(StyleDefinition, EveryValueOfTheRecordArrivesInTheStyle) {
  EngineFixture fixture(GetParam(), "正文");
  const auto style = Defined(fixture, DistinctRecord(), u"1");

  EXPECT_EQ(style.type, 1);
  EXPECT_EQ(style.font.nameFarEast, u"方正小标宋简体");
  EXPECT_EQ(style.font.nameAscii, u"Arial");
  EXPECT_EQ(style.font.name, u"黑体");
  ExpectSlots(style.font, kFontNumbers, GetParam());
  ExpectSlots(style.format, kParagraphNumbers, GetParam());
}

TEST_P(StyleDefinition, TheVariantChoosesSpacingAndLineUnits) {
  struct Case {
    std::u16string variant;
    SegmentSpacing spacing;
    double lineUnitBefore, lineUnitAfter;
  };
  const Case cases[] = {
      {u"1", {1, 2, 22, 2.5f}, 1.25, 0.75},
      {u"0", {3, 4, 16, 2.5f}, 0.5, 1},
      {u"2", {5, 6, 26, 2.5f}, 2, 3},
      {u"3", {0, 0, 0, 2.5f}, kUnwritten, kUnwritten},
      {u"", {0, 0, 0, 2.5f}, kUnwritten, kUnwritten},
  };
  const ParagraphFormatValues untouched{};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("variant \"") + std::string(c.variant.begin(), c.variant.end()) + "\"");
    EngineFixture fixture(GetParam(), "正文");
    SegmentSpacing spacing;
    const auto style = Defined(fixture, DistinctRecord(), c.variant, &spacing);

    EXPECT_EQ(spacing.blankBefore, c.spacing.blankBefore);
    EXPECT_EQ(spacing.blankAfter, c.spacing.blankAfter);
    EXPECT_FLOAT_EQ(spacing.blankFontSize, c.spacing.blankFontSize);
    EXPECT_FLOAT_EQ(spacing.fitWidth, c.spacing.fitWidth);
    EXPECT_FLOAT_EQ(style.format.lineUnitBefore, std::isnan(c.lineUnitBefore) ? untouched.lineUnitBefore : c.lineUnitBefore);
    EXPECT_FLOAT_EQ(style.format.lineUnitAfter, std::isnan(c.lineUnitAfter) ? untouched.lineUnitAfter : c.lineUnitAfter);
    EXPECT_EQ(style.format.alignment, 3) << "the other values are written whatever the variant";
  }
}

TEST_P(StyleDefinition, EmptySpacingAndLineSpacingAreNotWritten) {
  EngineFixture fixture(GetParam(), "正文");
  auto record = DistinctRecord();
  record.fontPart[22] = u"";
  record.paragraphPart[8] = u"";
  fixture.Journal().Clear();

  const auto style = Defined(fixture, record, u"1");

  const auto fontPuts = IdsOf(fixture.Journal(), u"Font", InvokeKind::Put);
  const auto formatPuts = IdsOf(fixture.Journal(), u"ParagraphFormat", InvokeKind::Put);
  EXPECT_EQ(std::count(fontPuts.begin(), fontPuts.end(), automation::disp::font::Spacing), 0);
  EXPECT_EQ(std::count(formatPuts.begin(), formatPuts.end(), automation::disp::paragraphFormat::LineSpacing), 0);
  EXPECT_EQ(style.format.lineSpacingRule, 4) << "the rule is written all the same";
}

TEST_P(StyleDefinition, WritesTheFontInTheBindingsOrderAndForm) {
  EngineFixture fixture(GetParam(), "正文");
  fixture.Journal().Clear();

  Defined(fixture, DistinctRecord(), u"1");

  namespace f = automation::disp::font;
  const std::vector<DispId> primary = {f::NameFarEast, f::Name,      f::NameAscii, f::Size,      f::Italic,
                                       f::Bold,        f::Underline, f::UnderlineColor, f::StrikeThrough,
                                       f::DoubleStrikeThrough, f::Outline, f::Emboss, f::Shadow, f::Hidden,
                                       f::SmallCaps,   f::AllCaps,   f::Color,     f::Engrave,   f::Subscript,
                                       f::Scaling,     f::Kerning,   f::Animation, f::Spacing};
  const std::vector<DispId> fallback = {f::NameFarEast, f::Name,   f::NameAscii,  f::Size,   f::Italic,
                                        f::Bold,        f::Underline, f::UnderlineColor, f::StrikeThrough,
                                        f::DoubleStrikeThrough, f::FallbackColor, f::Scaling, f::Kerning,
                                        f::Fallback68,  f::Fallback69, f::Fallback6F, f::Hidden, f::SmallCaps,
                                        f::AllCaps,     f::Fallback6A, f::Subscript, f::Spacing};
  const bool isPrimary = GetParam() == HostKind::Primary;
  EXPECT_EQ(IdsOf(fixture.Journal(), u"Font", InvokeKind::Put), isPrimary ? primary : fallback);

  const auto adds = fixture.Journal().Of(u"Styles", u"Add");
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(adds[0].argumentTypes,
            (std::vector<std::string>{"VT_BSTR", isPrimary ? "VT_BYREF|VT_INT" : "VT_I4"}));
}

TEST(StyleDefinitionFallback, ARefusedEffectSkipsTheRestOfItsGroupOnly) {
  EngineFixture fixture(HostKind::Fallback, "正文");
  fixture.processor.Faults().FailMember(u"Font", u"#0x68");  // a host without this effect member

  docmodel::StyleSnapshot style;
  ASSERT_NO_THROW(style = Defined(fixture, DistinctRecord(), u"1"));

  const FontValues untouched{};
  EXPECT_EQ(style.font.wps68, untouched.wps68);
  EXPECT_EQ(style.font.wps69, untouched.wps69);
  EXPECT_EQ(style.font.hidden, untouched.hidden);
  EXPECT_EQ(style.font.subscript, untouched.subscript);
  EXPECT_FLOAT_EQ(style.font.kerning, 1.5f) << "writes before the group stay";
  EXPECT_FLOAT_EQ(style.font.spacing, 1.0f) << "the spacing after the group is still written";
  ExpectSlots(style.format, kParagraphNumbers, HostKind::Fallback);
}

TEST(StyleDefinitionFailures, OnlyTheFallbackEffectGroupIsGuarded) {
  struct Case {
    HostKind host;
    std::u16string member;
  };
  const Case refused[] = {{HostKind::Primary, u"Outline"}, {HostKind::Fallback, u"Size"}, {HostKind::Fallback, u"Scaling"}};
  for (const auto& c : refused) {
    EngineFixture fixture(c.host, "正文");
    fixture.processor.Faults().FailMember(u"Font", c.member);
    EXPECT_THROW(DefineSegmentStyle(c.host, fixture.document, DistinctRecord(), u"quorinCourtName1", u"1"),
                 automation::AutomationError)
        << automation::HostKindName(c.host) << " " << std::string(c.member.begin(), c.member.end());
  }
}

TEST_P(StyleDefinition, AnExistingStyleNameFails) {
  EngineFixture fixture(GetParam(), "正文");
  fixture.AddStyle(u"quorinCourtName1");

  EXPECT_THROW(DefineSegmentStyle(GetParam(), fixture.document, DistinctRecord(), u"quorinCourtName1", u"1"),
               automation::AutomationError);
}

}  // namespace
}  // namespace engine::test
