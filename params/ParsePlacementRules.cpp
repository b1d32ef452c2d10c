#include "params/ParsePlacementRules.h"

#include "params/RequiredValue.h"
#include "params/TextConventions.h"

namespace params {
namespace {

constexpr std::size_t kRequiredSections = 3;
constexpr std::size_t kRuleValues = 2;       // kind|position
constexpr std::size_t kNoteEntries = 3;
constexpr std::size_t kFitEntries = 3;
constexpr std::size_t kFitLimitValues = 7;   // fit fields 0..6

std::vector<std::u16string> Values(std::u16string_view text) { return SplitText(text, ValueSeparator); }

std::string Entry(const char* section, std::size_t k) {
  return std::string("otherinfo: ") + section + " entry " + std::to_string(k);
}

// Kind and position of a "kind|position" reference; both required.
template <class Where>
PlacementRule RequiredRule(const std::vector<std::u16string>& values, const Where& where) {
  return {RequiredValue(values, 0, kRuleValues, where), RequiredValue(values, 1, kRuleValues, where)};
}

void ParsePageBreakRules(std::u16string_view section, PlacementSettings& settings) {
  settings.pageBreakRules.clear();
  const std::vector<std::u16string> entries = SplitText(section, ListSeparator);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const auto where = [k] { return Entry("section 0 (page breaks)", k) + ": rule"; };
    settings.pageBreakRules.push_front(RequiredRule(Values(entries[k]), where));
  }
}

// False when an entry is malformed, which ends the whole parse without a failure.
bool ParseKeepTogetherRules(std::u16string_view section, PlacementSettings& settings) {
  settings.keepTogetherRules.clear();
  if (section.empty()) return true;
  for (const std::u16string& entry : SplitText(section, FieldSeparator)) {
    const std::vector<std::u16string> ends = SplitText(entry, ListSeparator);
    if (ends.size() != 2) return false;
    const std::vector<std::u16string> first = Values(ends[0]);
    const std::vector<std::u16string> last = Values(ends[1]);
    if (first.size() != kRuleValues || last.size() != kRuleValues) return false;
    settings.keepTogetherRules.push_front({{first[0], first[1]}, {last[0], last[1]}});
  }
  return true;
}

void ParseBlankPageNote(std::u16string_view section, BlankPageNote& note) {
  if (section.empty()) {
    note.firstKind.clear();
    return;
  }
  const std::vector<std::u16string> entries = SplitText(section, ListSeparator);
  if (entries.size() != kNoteEntries) return;
  // Field by field, so that what precedes a missing value stays stored.
  const std::vector<std::u16string> first = Values(entries[0]);
  const auto whereFirst = [] { return Entry("section 2 (blank-page note)", 0) + ": reference"; };
  note.firstKind = RequiredValue(first, 0, kRuleValues, whereFirst);
  note.firstPosition = RequiredValue(first, 1, kRuleValues, whereFirst);
  const std::vector<std::u16string> second = Values(entries[1]);
  const auto whereSecond = [] { return Entry("section 2 (blank-page note)", 1) + ": reference"; };
  note.secondKind = RequiredValue(second, 0, kRuleValues, whereSecond);
  note.secondPosition = RequiredValue(second, 1, kRuleValues, whereSecond);
  note.noteText = entries[2];
}

void ParseFitSettings(std::u16string_view section, FitSettings& fit) {
  const std::vector<std::u16string> entries = SplitText(section, ListSeparator);
  const auto whereEntries = [] { return std::string("otherinfo: section 3 (fit settings): entry list"); };
  // Entry 0 gives fields 0..6, entries 1 and 2 the two targets (fields 7, 8 and 9, 10).
  std::size_t field = 0;
  for (std::size_t k = 0; k < kFitEntries; ++k) {
    const std::vector<std::u16string> values = Values(RequiredValue(entries, k, kFitEntries, whereEntries, "entry"));
    const std::size_t required = k == 0 ? kFitLimitValues : kRuleValues;
    const auto where = [k] { return Entry("section 3 (fit settings)", k) + ": value list"; };
    for (std::size_t v = 0; v < required; ++v) fit.Field(field++) = RequiredValue(values, v, required, where);
  }
}

}  // namespace

void ParsePlacementRules(std::u16string_view otherinfo, PlacementSettings& settings) {
  const std::vector<std::u16string> sections = SplitText(otherinfo, RecordSeparator);
  if (sections.size() < kRequiredSections) return;
  ParsePageBreakRules(sections[0], settings);
  if (!ParseKeepTogetherRules(sections[1], settings)) return;
  ParseBlankPageNote(sections[2], settings.blankPageNote);
  if (sections.size() > kRequiredSections && !sections[3].empty()) {
    ParseFitSettings(sections[3], settings.fitSettings);
  } else {
    settings.fitSettings.topMarginPair.clear();
  }
}

}  // namespace params
