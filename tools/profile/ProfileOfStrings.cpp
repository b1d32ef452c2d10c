// A profile from the three strings: each position under its key, a number as the string spells it.
#include "tools/profile/CourtProfile.h"

#include <charconv>
#include <tuple>
#include <vector>

#include "params/TextConventions.h"
#include "tools/profile/ProfileKeys.h"
#include "tools/profile/ProfileStrings.h"

namespace profile {
namespace {

// A number as the string spells it: a whole number, or a real one when it has a point or an
// exponent ("." whatever the locale); null for an empty value; the text itself when it is no
// number (compiling refuses it).
Json NumberOf(const std::string& text) {
  if (text.empty()) return nullptr;
  const char* const end = text.data() + text.size();
  if (text.find_first_of(".eE") != std::string::npos) {
    double value = 0;
    const auto read = std::from_chars(text.data(), end, value);
    return read.ec == std::errc() && read.ptr == end ? Json(value) : Json(text);
  }
  long long value = 0;
  const auto read = std::from_chars(text.data(), end, value);
  return read.ec == std::errc() && read.ptr == end ? Json(value) : Json(text);
}

Json ValueOf(const Key& key, const std::string& text) {
  switch (key.kind) {
    case ValueKind::Text: return text;
    case ValueKind::Number:
    case ValueKind::Whole: return NumberOf(text);
    case ValueKind::Flag:
      return key.trueOnlyIfExact ? text == key.trueText : !text.empty() && text != key.falseText;
    case ValueKind::Alignment: {
      const Json code = NumberOf(text);
      const std::string_view name = code.is_number_integer() ? AlignmentName(code.get<int>()) : "";
      return name.empty() ? Json(text) : Json(std::string(name));
    }
    case ValueKind::Position: return text;
  }
  return text;
}

// `json[a][b]` for the key "a.b".
Json& Place(Json& json, std::string_view name) {
  Json* at = &json;
  for (std::size_t dot; (dot = name.find('.')) != std::string_view::npos; name.remove_prefix(dot + 1))
    at = &(*at)[std::string(name.substr(0, dot))];
  return (*at)[std::string(name)];
}

Json KindOf(const std::vector<std::string>& fields) {
  Json kind = Json::object();
  const auto font = Split(At(fields, 1), params::ValueSeparator);
  for (std::size_t i = 0; i < FontKeys().size(); ++i) kind["font"][std::string(FontKeys()[i].name)] = ValueOf(FontKeys()[i], At(font, i));
  const auto paragraph = Split(At(fields, 2), params::ValueSeparator);
  Json& format = kind["paragraph"];
  format["first_line_indent_chars"] = NumberOf(At(paragraph, 19));
  for (std::size_t i = 0; i < ParagraphKeys().size(); ++i)
    format[std::string(ParagraphKeys()[i].name)] = ValueOf(ParagraphKeys()[i], At(paragraph, i + 1));
  format["fit_width_chars"] = paragraph.size() > 26 ? NumberOf(paragraph[26]) : Json(nullptr);
  const auto spacing = Split(At(fields, 3), params::ValueSeparator);
  // Line units run variant 0, 1, 2 from position 20; the empty paragraphs run variant 1, 0, 2.
  for (const auto& [variant, lines, blanks] : {std::tuple{"variant_0", 20, 3}, {"variant_1", 22, 0}, {"variant_2", 24, 6}}) {
    Json& v = kind[variant];
    v["lines_before"] = NumberOf(At(paragraph, lines));
    v["lines_after"] = NumberOf(At(paragraph, lines + 1));
    v["blank_before"] = NumberOf(At(spacing, blanks));
    v["blank_after"] = NumberOf(At(spacing, blanks + 1));
    v["blank_size_pt"] = NumberOf(At(spacing, blanks + 2));
  }
  return kind;
}

Json Reference(const std::string& entry) {
  const auto values = Split(entry, params::ValueSeparator);
  return {{"kind", At(values, 0)}, {"position", At(values, 1)}};
}

Json PairOf(const std::string& text) {
  const auto values = Split(text, u"_");
  return {{"least", NumberOf(At(values, 0))}, {"start", NumberOf(At(values, 1))}};
}

Json PlacementOf(const std::string& otherinfo) {
  const auto sections = Split(otherinfo, params::RecordSeparator);
  Json placement = {{"page_breaks", Json::array()}, {"keep_together", Json::array()}};
  for (const auto& entry : Split(At(sections, 0), params::ListSeparator)) placement["page_breaks"].push_back(Reference(entry));
  if (!At(sections, 1).empty())
    for (const auto& entry : Split(At(sections, 1), params::FieldSeparator)) {
      const auto ends = Split(entry, params::ListSeparator);
      placement["keep_together"].push_back({{"from", Reference(At(ends, 0))}, {"to", Reference(At(ends, 1))}});
    }
  const auto note = Split(At(sections, 2), params::ListSeparator);
  placement["blank_page_note"] = note.size() == 3 ? Json{{"first", Reference(note[0])}, {"second", Reference(note[1])}, {"text", note[2]}}
                                                  : Json(nullptr);
  const auto fit = Split(At(sections, 3), params::ListSeparator);
  if (fit.size() >= 3) {
    const auto values = Split(fit[0], params::ValueSeparator);
    placement["fitting"] = {{"top_margin_pt", PairOf(At(values, 0))},     {"bottom_margin_pt", PairOf(At(values, 1))},
                            {"left_margin_pt", PairOf(At(values, 2))},    {"right_margin_pt", PairOf(At(values, 3))},
                            {"segments_containing", At(values, 4)},        {"line_spacing_pt", PairOf(At(values, 5))},
                            {"least_blank_before_date", NumberOf(At(values, 6))}, {"target_a", Reference(fit[1])},
                            {"target_b", Reference(fit[2])}};
  } else {
    placement["fitting"] = nullptr;
  }
  return placement;
}

}  // namespace

Json ProfileOfStrings(const Strings& strings) {
  Json profile = {{"format", kFormatVersion}, {"kinds", Json::object()}};
  for (const auto& record : Split(Utf8(strings.styleinfo), params::RecordSeparator)) {
    const auto fields = Split(record, params::FieldSeparator);
    for (const auto& kind : Split(At(fields, 0), params::ValueSeparator)) profile["kinds"][kind] = KindOf(fields);
  }
  const auto parts = Split(Utf8(strings.pageinfo), params::FieldSeparator);
  const auto a = Split(At(parts, 0), params::ValueSeparator), b = Split(At(parts, 1), params::ValueSeparator);
  for (std::size_t i = 0; i < PageKeys().size(); ++i) {
    const Key& key = PageKeys()[i];
    Place(profile["page"], key.name) = ValueOf(key, i < kPagePartA ? At(a, i) : At(b, i - kPagePartA));
  }
  profile["placement"] = PlacementOf(Utf8(strings.otherinfo));
  return profile;
}


}  // namespace profile
