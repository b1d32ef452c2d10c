#include "params/ParseStyleList.h"

#include "params/RequiredValue.h"
#include "params/TextConventions.h"
#include "unicode/Quoted.h"

namespace params {
namespace {

constexpr std::size_t kStyleFieldCount = 4;
constexpr std::size_t kFontValues = 23;
constexpr std::size_t kParagraphValues = 26;  // position 26, the fit width, is optional
constexpr std::size_t kSpacingValues = 9;
constexpr std::u16string_view kDefaultFitWidth = u"0.0";

// Paragraph-list position of each ParagraphPart slot 0..24: position 19 (the first-line indent
// in characters) leads, position 0 is never read.
constexpr std::size_t ParagraphPosition(std::size_t slot) {
  if (slot == 0) return 19;
  return slot <= 18 ? slot : slot + 1;
}

// The values of one style record; `record` names it in a failure.
StyleRecord ReadStyleValues(const std::vector<std::u16string>& fields, const std::string& record) {
  const auto list = [&](std::size_t field) {
    const auto where = [&] { return record + ": field list"; };
    return SplitText(RequiredValue(fields, field, kStyleFieldCount, where, "field"), ValueSeparator);
  };
  const auto named = [&record](std::string_view name) {
    return [&record, name] { return record + ": " + std::string(name); };
  };

  StyleRecord style;
  const std::vector<std::u16string> font = list(1);
  for (std::size_t slot = 0; slot < kFontValues; ++slot)
    style.fontPart[slot] = RequiredValue(font, slot, kFontValues, named("font list"));

  const std::vector<std::u16string> paragraph = list(2);
  for (std::size_t slot = 0; slot + 1 < style.paragraphPart.size(); ++slot)
    style.paragraphPart[slot] =
        RequiredValue(paragraph, ParagraphPosition(slot), kParagraphValues, named("paragraph list"));
  style.paragraphPart[25] =
      paragraph.size() > kParagraphValues ? paragraph[kParagraphValues] : std::u16string(kDefaultFitWidth);

  const std::vector<std::u16string> spacing = list(3);
  for (std::size_t slot = 0; slot < kSpacingValues; ++slot)
    style.spacingPart[slot] = RequiredValue(spacing, slot, kSpacingValues, named("spacing list"));
  return style;
}

}  // namespace

void ParseStyleList(std::u16string_view styleinfo, StyleTable& table) {
  table.Clear();
  const std::vector<std::u16string> records = SplitText(styleinfo, RecordSeparator);
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::vector<std::u16string> fields = SplitText(records[k], FieldSeparator);
    StyleRecord style =
        ReadStyleValues(fields, "styleinfo: record " + std::to_string(k) + " (kinds " + unicode::Quoted(fields[0]) + ")");
    // Every kind of the record gets the same values, so they are read once.
    for (std::u16string& kind : SplitText(fields[0], ValueSeparator)) {
      style.kind = std::move(kind);
      table.Store(style);
    }
  }
}

}  // namespace params
