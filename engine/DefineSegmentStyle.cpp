#include "engine/DefineSegmentStyle.h"

#include <array>
#include <span>

#include "automation/AutomationError.h"
#include "automation/NarrowToFloat.h"
#include "automation/WordDispIds.h"
#include "params/TextConventions.h"

namespace engine {
namespace {

using automation::DispId;
using automation::Variant;

// How a stored text value becomes the written argument.
enum class Conversion {
  Text,         // as it is
  Integer,      // ReadInteger, a 32-bit integer
  Real,         // ReadReal narrowed to a 32-bit float
  WholeAsReal,  // ReadInteger passed as a 32-bit float ("1.5" writes 1.0)
};

// When a write is made.
enum class Condition {
  Always,
  NotEmpty,     // an empty value leaves the property as the word processor has it
  PrimaryOnly,  // the Fallback binding does not write it
};

// One property write: slot of the record part, property, conversion, condition.
struct ValueWrite {
  std::size_t slot;
  DispId id;
  Conversion conversion;
  Condition condition = Condition::Always;
};

Variant Convert(const std::u16string& text, Conversion conversion) {
  switch (conversion) {
    case Conversion::Text: return Variant::Text(text);
    case Conversion::Integer: return Variant::I4(params::ReadInteger(text));
    case Conversion::Real: return Variant::Float(automation::NarrowToFloat(params::ReadReal(text)));
    case Conversion::WholeAsReal: return Variant::Float(static_cast<float>(params::ReadInteger(text)));
  }
  return {};
}

void WriteValues(HostKind kind, const AutomationObject& target, std::span<const std::u16string> values,
                 std::span<const ValueWrite> writes) {
  for (const auto& write : writes) {
    const auto& text = values[write.slot];
    if (write.condition == Condition::NotEmpty && text.empty()) continue;
    if (write.condition == Condition::PrimaryOnly && kind != HostKind::Primary) continue;
    target.Put(write.id, Convert(text, write.conversion));
  }
}

namespace fontId = automation::disp::font;
using enum Conversion;
using enum Condition;

// Font writes, Primary order.
constexpr std::array<ValueWrite, 23> kPrimaryFontWrites{{
    {0, fontId::NameFarEast, Text},       {2, fontId::Name, Text},
    {1, fontId::NameAscii, Text},         {3, fontId::Size, Real},
    {4, fontId::Italic, Integer},         {5, fontId::Bold, Integer},
    {6, fontId::Underline, Integer},      {7, fontId::UnderlineColor, Integer},
    {8, fontId::StrikeThrough, Integer},  {9, fontId::DoubleStrikeThrough, Integer},
    {10, fontId::Outline, Integer},       {11, fontId::Emboss, Integer},
    {12, fontId::Shadow, Integer},        {13, fontId::Hidden, Integer},
    {14, fontId::SmallCaps, Integer},     {15, fontId::AllCaps, Integer},
    {16, fontId::Color, Integer},         {17, fontId::Engrave, Integer},
    {18, fontId::Subscript, Integer},     {19, fontId::Scaling, Integer},
    {20, fontId::Kerning, Real},          {21, fontId::Animation, Integer},
    {22, fontId::Spacing, Real, NotEmpty},
}};

// Font writes, Fallback order: the plain members first (no animation), ...
constexpr std::array<ValueWrite, 13> kFallbackFontWrites{{
    {0, fontId::NameFarEast, Text},      {2, fontId::Name, Text},
    {1, fontId::NameAscii, Text},        {3, fontId::Size, Real},
    {4, fontId::Italic, Integer},        {5, fontId::Bold, Integer},
    {6, fontId::Underline, Integer},     {7, fontId::UnderlineColor, Integer},
    {8, fontId::StrikeThrough, Integer}, {9, fontId::DoubleStrikeThrough, Integer},
    {16, fontId::FallbackColor, Integer}, {19, fontId::Scaling, Integer},
    {20, fontId::Kerning, Real},
}};
// ... then the effects as one group that stops at its first refused write, ...
constexpr std::array<ValueWrite, 8> kFallbackGuardedFontWrites{{
    {10, fontId::Fallback68, Integer}, {11, fontId::Fallback69, Integer},
    {12, fontId::Fallback6F, Integer}, {13, fontId::Hidden, Integer},
    {14, fontId::SmallCaps, Integer},  {15, fontId::AllCaps, Integer},
    {17, fontId::Fallback6A, Integer}, {18, fontId::Subscript, Integer},
}};
// ... then the character spacing in whole points.
constexpr std::array<ValueWrite, 1> kFallbackFontSpacing{{{22, fontId::Spacing, WholeAsReal, NotEmpty}}};

namespace formatId = automation::disp::paragraphFormat;

// Paragraph writes, both bindings.
constexpr std::array<ValueWrite, 19> kParagraphWrites{{
    {0, formatId::CharacterUnitFirstLineIndent, Real},
    {1, formatId::LeftIndent, Real},
    {2, formatId::RightIndent, Real},
    {3, formatId::SpaceBefore, Real},
    {4, formatId::SpaceBeforeAuto, Integer},
    {5, formatId::SpaceAfter, Real},
    {6, formatId::SpaceAfterAuto, Integer},
    {7, formatId::LineSpacingRule, Integer},
    {8, formatId::LineSpacing, Real, NotEmpty},
    {9, formatId::Alignment, Integer},
    {10, formatId::WidowControl, Integer},
    {11, formatId::KeepWithNext, Integer},
    {12, formatId::KeepTogether, Integer},
    {13, formatId::PageBreakBefore, Integer},
    {14, formatId::NoLineNumber, Integer, PrimaryOnly},
    {15, formatId::FirstLineIndent, Real},
    {16, formatId::OutlineLevel, Integer},
    {17, formatId::CharacterUnitLeftIndent, Real},
    {18, formatId::CharacterUnitRightIndent, Real},
}};

// Where a variant's values sit: its spacing triple and its line-unit pair.
struct VariantSlots {
  std::u16string_view variant;
  std::size_t spacing;   // blank before; then blank after, blank font size
  std::size_t lineUnit;  // line unit before; then line unit after
};
constexpr std::array<VariantSlots, 3> kVariantSlots{{{u"1", 0, 21}, {u"0", 3, 19}, {u"2", 6, 23}}};

void WriteFont(HostKind kind, const AutomationObject& font, const params::StyleRecord& record) {
  if (kind == HostKind::Primary) {
    WriteValues(kind, font, record.fontPart, kPrimaryFontWrites);
  } else {
    WriteValues(kind, font, record.fontPart, kFallbackFontWrites);
    try {
      WriteValues(kind, font, record.fontPart, kFallbackGuardedFontWrites);
    } catch (const automation::AutomationError&) {
      // Not every Fallback host has these members; the rest of the group is skipped unreported.
    }
    WriteValues(kind, font, record.fontPart, kFallbackFontSpacing);
  }
}

// Fills the spacing of the variant and writes its line units; other variants leave both alone.
void ApplyVariant(const AutomationObject& format, const params::StyleRecord& record, const std::u16string& variant,
                  SegmentSpacing& spacing) {
  for (const auto& slots : kVariantSlots) {
    if (variant != slots.variant) continue;
    spacing.blankBefore = params::ReadInteger(record.spacingPart[slots.spacing]);
    spacing.blankAfter = params::ReadInteger(record.spacingPart[slots.spacing + 1]);
    spacing.blankFontSize = automation::NarrowToFloat(params::ReadReal(record.spacingPart[slots.spacing + 2]));
    format.Put(formatId::LineUnitBefore, Convert(record.paragraphPart[slots.lineUnit], Real));
    format.Put(formatId::LineUnitAfter, Convert(record.paragraphPart[slots.lineUnit + 1], Real));
    return;
  }
}

}  // namespace

SegmentSpacing DefineSegmentStyle(HostKind kind, AutomationObject document, params::StyleRecord record,
                                  std::u16string styleName, std::u16string variant) {
  constexpr std::int32_t kParagraphStyle = 1;
  const auto styles = document.Get<AutomationObject>(automation::disp::document::Styles);
  const auto type = automation::IntegerArgument(kind, kParagraphStyle, automation::VariantType::Int);
  const auto style = styles.Call<AutomationObject>(automation::disp::styles::Add, {Variant::Text(std::move(styleName)), type});

  const auto font = style.Get<AutomationObject>(automation::disp::style::Font);
  WriteFont(kind, font, record);
  style.Put(automation::disp::style::Font, font.AsArgument());

  const auto format = style.Get<AutomationObject>(automation::disp::style::ParagraphFormat);
  WriteValues(kind, format, record.paragraphPart, kParagraphWrites);
  SegmentSpacing spacing;
  spacing.fitWidth = automation::NarrowToFloat(params::ReadReal(record.paragraphPart[25]));
  ApplyVariant(format, record, variant, spacing);
  style.Put(automation::disp::style::ParagraphFormat, format.AsArgument());
  return spacing;
}

}  // namespace engine
