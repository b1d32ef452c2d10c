#pragma once
// Value properties declared once as data (name, DISPID, field): the Font, ParagraphFormat and
// PageSetup objects, direct-formatting overlays and the dump are all driven by these tables.

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "automation/Dispatch.h"
#include "automation/Variant.h"
#include "docmodel/text/Values.h"

namespace docmodel {

// The value a property reads when a range holds several different values.
constexpr int kUndefined = 9999999;

// The member types a record's fields have: only fonts hold texts.
template <class Record> struct FieldMember { using type = std::variant<float Record::*, int Record::*>; };
template <> struct FieldMember<FontValues> {
  using type = std::variant<float FontValues::*, int FontValues::*, std::u16string FontValues::*>;
};

template <class Record>
struct Field {
  std::u16string_view name;  // empty: the member has no Word name (WPS-only identifiers)
  automation::DispId id;
  typename FieldMember<Record>::type member;
  bool wpsOnly = false;
};

using FontField = Field<FontValues>;
using FormatField = Field<ParagraphFormatValues>;
using PageField = Field<PageSetupValues>;

std::span<const FontField> FontFields();
std::span<const FormatField> FormatFields();
std::span<const PageField> PageFields();

// Index of the field with this DISPID in its table, -1 if none.
template <class Record> int FieldIndex(std::span<const Field<Record>> fields, automation::DispId id) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].id == id) return static_cast<int>(i);
  return -1;
}

template <class Record> automation::Variant ReadField(const Field<Record>& field, const Record& record) {
  return std::visit(
      [&](auto member) -> automation::Variant {
        const auto& value = record.*member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, float>) return automation::Variant::Float(value);
        else if constexpr (std::is_same_v<T, int>) return automation::Variant::I4(value);
        else return automation::Variant::Text(value);
      },
      field.member);
}

// Converts `value` to the field's type (raising AutomationError on a failed conversion) and stores it.
template <class Record> void WriteField(const Field<Record>& field, Record& record, const automation::Variant& value) {
  std::visit(
      [&](auto member) {
        auto& target = record.*member;
        using T = std::decay_t<decltype(target)>;
        if constexpr (std::is_same_v<T, float>) target = value.ToFloat();
        else if constexpr (std::is_same_v<T, int>) target = value.ToInt32();
        else target = value.ToText();
      },
      field.member);
}

template <class Record> bool SameField(const Field<Record>& field, const Record& a, const Record& b) {
  return std::visit([&](auto member) { return a.*member == b.*member; }, field.member);
}

template <class Record> void CopyField(const Field<Record>& field, Record& target, const Record& source) {
  std::visit([&](auto member) { target.*member = source.*member; }, field.member);
}

// `base` with every field whose bit is set in `mask` taken from `direct`.
template <class Record> Record Overlay(std::span<const Field<Record>> fields, Record base, std::uint32_t mask, const Record& direct) {
  for (std::size_t i = 0; mask != 0 && i < fields.size(); ++i)
    if (mask & (1u << i)) CopyField(fields[i], base, direct);
  return base;
}

// Paragraph borders take the bits after the format fields: top, left, bottom, right.
int BorderBit(int borderIndex);  // borderIndex -1 .. -4; throws AutomationError otherwise
inline int BorderSlot(int borderIndex) { return -borderIndex - 1; }
ParagraphFormatValues OverlayFormat(ParagraphFormatValues base, std::uint32_t mask, const ParagraphFormatValues& direct);

}  // namespace docmodel
