#include "docmodel/objects/FormatAccess.h"

#include "docmodel/text/WordErrors.h"
#include "unicode/Utf.h"

namespace docmodel {
namespace {

constexpr std::uint32_t kAllBits = 0xFFFFFFFFu;

[[noreturn]] void Needs(std::string_view member, const char* what) {
  throw automation::AutomationError(automation::status::kTypeMismatch, u"docmodel",
                                    unicode::FromUtf8("docmodel: " + std::string(member) + " needs a " + what + " object"));
}

automation::Variant Undefined(const automation::Variant& sample) {
  if (sample.Type() == automation::VariantType::Text) return automation::Variant::Text({});
  if (sample.Type() == automation::VariantType::Float) return automation::Variant::Float(static_cast<float>(kUndefined));
  return automation::Variant::I4(kUndefined);
}

// Calls `visit` with the effective font of every run of characters in the target's range (the
// character at the start for a collapsed range); stops when it returns false.
template <class Visit> void ForEachFont(const FormatTarget& target, Visit visit) {
  const Anchor& range = *target.range;
  const Story& story = range.Text();
  const int start = std::min(range.Start(), story.Length() - 1);
  const int end = std::max(range.End(), start + 1);
  for (int i = story.ParagraphIndexAt(start); i < story.ParagraphCount(); ++i) {
    const int pStart = story.ParagraphStart(i);
    if (pStart >= end) break;
    const auto& p = story.Paragraph(i);
    const StyleRecord* style = target.store->FindStyle(p.props.style);
    int position = pStart;
    for (const auto& run : p.runs) {
      const int runEnd = position + run.length;
      if (runEnd > start && position < end) {
        const FontOverride& direct = story.Fonts().Get(run.font);
        if (!visit(Overlay(FontFields(), style ? style->font : FontValues{}, direct.mask, direct.values))) return;
      }
      position = runEnd;
    }
  }
}

// The values a paragraph's format field `bit` is read from: its direct formatting where that sets
// the field, else its style's. Its effective format in that field, without overlaying the others.
const ParagraphFormatValues& FieldSource(const DocumentStore& store, const Story& story, int paragraph, std::size_t bit) {
  static const ParagraphFormatValues kDefaults;
  const ParagraphProperties& props = story.Paragraph(paragraph).props;
  const FormatOverride& direct = story.Formats().Get(props.format);
  if (direct.mask & (1u << bit)) return direct.values;
  const StyleRecord* style = store.FindStyle(props.style);
  return style ? style->format : kDefaults;
}

template <class Change> void ChangeDirectFonts(const FormatTarget& target, Change change) {
  const Anchor& range = *target.range;
  Story& story = range.Text();
  FontTable& fonts = story.Fonts();
  story.ChangeFonts(range.Start(), range.End(), [&](int id) {
    FontOverride next = fonts.Get(id);
    change(next);
    return fonts.Intern(next);
  });
  target.store->Changed();
}

template <class Change> void ChangeDirectFormats(const FormatTarget& target, Change change) {
  const Anchor& range = *target.range;
  Story& story = range.Text();
  const auto [first, last] = range.Paragraphs();
  FormatTable& formats = story.Formats();
  for (int i = first; i <= last; ++i) {
    int& id = story.Paragraph(i).props.format;
    FormatOverride next = formats.Get(id);
    change(next);
    id = formats.Intern(next);
  }
  target.store->Changed();
}

}  // namespace

StyleRecord& TargetStyle(const FormatTarget& target) {
  StyleRecord* style = target.store->FindStyle(target.style);
  if (!style) throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
  return *style;
}

automation::Variant ReadFont(const FormatTarget& target, const FontField& field) {
  if (!target.range) return ReadField(field, TargetStyle(target).font);
  std::optional<FontValues> first;
  bool mixed = false;
  ForEachFont(target, [&](const FontValues& font) {
    if (!first) first = font;
    else mixed = !SameField(field, *first, font);
    return !mixed;
  });
  const auto value = ReadField(field, first.value_or(FontValues{}));
  return mixed ? Undefined(value) : value;
}

FontValues FirstFont(const FormatTarget& target) {
  if (!target.range) return TargetStyle(target).font;
  FontValues result;
  ForEachFont(target, [&](const FontValues& font) {
    result = font;
    return false;
  });
  return result;
}

void WriteFont(const FormatTarget& target, int fieldIndex, const automation::Variant& value) {
  WriteFont(target, std::initializer_list<int>{fieldIndex}, value);
}

void WriteFont(const FormatTarget& target, std::initializer_list<int> fieldIndexes, const automation::Variant& value) {
  const auto field = [](int index) -> const FontField& { return FontFields()[static_cast<std::size_t>(index)]; };
  if (!target.range) {
    FontValues& font = TargetStyle(target).font;
    for (int index : fieldIndexes) WriteField(field(index), font, value);
    target.store->Changed();
    return;
  }
  FontValues converted;
  for (int index : fieldIndexes) WriteField(field(index), converted, value);
  ChangeDirectFonts(target, [&](FontOverride& o) {
    for (int index : fieldIndexes) {
      o.mask |= 1u << index;
      CopyField(field(index), o.values, converted);
    }
  });
}

void ApplyFont(const FormatTarget& target, const FontValues& values) {
  if (!target.range) {
    TargetStyle(target).font = values;
    target.store->Changed();
    return;
  }
  ChangeDirectFonts(target, [&](FontOverride& o) {
    o.mask = kAllBits;
    o.values = values;
  });
}

automation::Variant ReadFormat(const FormatTarget& target, const FormatField& field) {
  if (!target.range) return ReadField(field, TargetStyle(target).format);
  const Anchor& range = *target.range;
  const Story& story = range.Text();
  const auto bit = static_cast<std::size_t>(&field - FormatFields().data());
  const auto [first, last] = range.Paragraphs();
  const ParagraphFormatValues& head = FieldSource(*target.store, story, first, bit);
  const auto value = ReadField(field, head);
  for (int i = first + 1; i <= last; ++i)
    if (!SameField(field, head, FieldSource(*target.store, story, i, bit))) return Undefined(value);
  return value;
}

ParagraphFormatValues FirstFormat(const FormatTarget& target) {
  if (!target.range) return TargetStyle(target).format;
  const Anchor& range = *target.range;
  return target.store->EffectiveFormat(range.Text(), range.Paragraphs().first);
}

void WriteFormat(const FormatTarget& target, int fieldIndex, const automation::Variant& value) {
  const FormatField& field = FormatFields()[static_cast<std::size_t>(fieldIndex)];
  if (!target.range) {
    WriteField(field, TargetStyle(target).format, value);
    target.store->Changed();
    return;
  }
  ParagraphFormatValues converted;
  WriteField(field, converted, value);
  ChangeDirectFormats(target, [&](FormatOverride& o) {
    o.mask |= 1u << fieldIndex;
    CopyField(field, o.values, converted);
  });
}

void ApplyFormat(const FormatTarget& target, const ParagraphFormatValues& values) {
  if (!target.range) {
    TargetStyle(target).format = values;
    target.store->Changed();
    return;
  }
  ChangeDirectFormats(target, [&](FormatOverride& o) {
    o.mask = kAllBits;
    o.values = values;
  });
}

void ResetFormat(const FormatTarget& target) {
  if (!target.range) {
    TargetStyle(target).format = ParagraphFormatValues{};
    target.store->Changed();
    return;
  }
  ChangeDirectFormats(target, [](FormatOverride& o) { o = FormatOverride{}; });
}

int ReadBorder(const FormatTarget& target, int borderIndex) {
  const auto slot = static_cast<std::size_t>(BorderSlot(borderIndex));
  BorderBit(borderIndex);  // validates the index
  if (!target.range) return TargetStyle(target).format.borders[slot];
  const Anchor& range = *target.range;
  const auto [first, last] = range.Paragraphs();
  const int head = target.store->EffectiveFormat(range.Text(), first).borders[slot];
  for (int i = first + 1; i <= last; ++i)
    if (target.store->EffectiveFormat(range.Text(), i).borders[slot] != head) return kUndefined;
  return head;
}

void WriteBorder(const FormatTarget& target, int borderIndex, int lineStyle) {
  const int bit = BorderBit(borderIndex);
  const auto slot = static_cast<std::size_t>(BorderSlot(borderIndex));
  if (!target.range) {
    TargetStyle(target).format.borders[slot] = lineStyle;
    target.store->Changed();
    return;
  }
  ChangeDirectFormats(target, [&](FormatOverride& o) {
    o.mask |= 1u << bit;
    o.values.borders[slot] = lineStyle;
  });
}

void CopyFontFrom(const FormatTarget& target, const automation::Variant& font, std::string_view member) {
  const auto values = FontValuesOf(font.ToObject().Get());
  if (!values) Needs(member, "Font");
  ApplyFont(target, *values);
}

void CopyFormatFrom(const FormatTarget& target, const automation::Variant& format, std::string_view member) {
  const auto values = FormatValuesOf(format.ToObject().Get());
  if (!values) Needs(member, "ParagraphFormat");
  ApplyFormat(target, *values);
}

}  // namespace docmodel
