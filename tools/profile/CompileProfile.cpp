// The three strings of a complete profile, every key checked by name and kind of value.
#include "tools/profile/CourtProfile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "params/TextConventions.h"
#include "tools/profile/ProfileKeys.h"
#include "tools/profile/ProfileStrings.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/NearestName.h"
#include "unicode/Utf.h"

namespace profile {
namespace {

using tools::BadInput;

constexpr std::string_view kPositions[] = {"First", "Previous", "Next", "Last"};

// The known key a mistyped one meant: the nearest by spelling, or the one it names without its
// unit ("top" for "top_pt").
std::optional<std::string> Meant(const std::string& typed, const std::vector<std::string>& known) {
  if (auto nearest = unicode::NearestName(typed, known)) return nearest;
  for (const auto& name : known)
    if (name.starts_with(typed + "_")) return name;
  return std::nullopt;
}

class Compiler {
 public:
  explicit Compiler(std::string source) : source_(std::move(source)) {}

  // The object at `path` with only the keys `known`: an unknown key is refused with the nearest.
  const Json& Table(const Json& parent, const std::string& name, const std::string& path, const std::vector<std::string>& known) {
    const Json& table = Member(parent, name, path);
    if (!table.is_object()) throw BadInput(messages::Say("profile.not-a-table", source_, path, Shown(table)));
    for (const auto& [key, value] : table.items()) {
      if (std::find(known.begin(), known.end(), key) != known.end()) continue;
      if (const auto meant = Meant(key, known))
        throw BadInput(messages::Say("profile.unknown-key-did-you-mean", source_, Joined(path, key), Joined(path, *meant)));
      throw BadInput(messages::Say("profile.unknown-key", source_, Joined(path, key)));
    }
    return table;
  }

  const Json& Member(const Json& parent, const std::string& name, const std::string& path) {
    if (!parent.contains(name)) throw BadInput(messages::Say("profile.missing", source_, path));
    return parent.at(name);
  }

  // The key's value as the string writes it.
  std::string Text(const Json& table, const Key& key, const std::string& path) {
    const std::string name = std::string(key.name.substr(key.name.rfind('.') + 1));
    const std::string where = Joined(path, name);
    const Json& value = Member(table, name, where);
    if (value.is_null() && key.mayBeEmpty) return "";
    switch (key.kind) {
      case ValueKind::Text:
        if (value.is_string()) return Carried(where, value.get<std::string>(), "|");
        return Wrong(where, value, "profile.takes-text");
      case ValueKind::Number:
        if (value.is_number_float()) return Shown(value);
        if (value.is_number_integer()) return std::to_string(value.get<long long>());
        return Wrong(where, value, "profile.takes-number");
      case ValueKind::Whole:
        if (value.is_number_integer()) return std::to_string(value.get<long long>());
        return Wrong(where, value, "profile.takes-whole-number");
      case ValueKind::Flag:
        if (value.is_boolean()) return std::string(value.get<bool>() ? key.trueText : key.falseText);
        return Wrong(where, value, "profile.takes-flag");
      case ValueKind::Alignment:
        for (int code = 0; code < 4; ++code)
          if (value.is_string() && value.get<std::string>() == AlignmentName(code)) return std::to_string(code);
        return WrongChoice(where, value, "left, centre, right, justify");
      case ValueKind::Position:
        for (const auto position : kPositions)
          if (value.is_string() && value.get<std::string>() == position) return std::string(position);
        return WrongChoice(where, value, "First, Previous, Next, Last");
    }
    return "";
  }

  std::string Text(const Json& table, std::string_view name, ValueKind kind, const std::string& path, bool mayBeEmpty = false) {
    return Text(table, Key{name, kind, mayBeEmpty}, path);
  }

  const std::string& Source() const { return source_; }

  // The note's text, which may hold "|": the last entry of its section is taken whole.
  std::string NoteText(const Json& note, const std::string& where) {
    const Json& value = Member(note, "text", where);
    if (!value.is_string()) Wrong(where, value, "profile.takes-text");
    return Carried(where, value.get<std::string>(), "");
  }

  // `text` as a value of a string, refused when it holds a separator the string cannot carry
  // there: ▲, ▼, ";" and, unless `bar` is empty, "|".
  std::string Carried(const std::string& where, const std::string& text, const std::string& bar) {
    for (const std::string& separator : {std::string("▲"), std::string("▼"), std::string(";"), bar})
      if (!separator.empty() && text.find(separator) != std::string::npos)
        throw BadInput(messages::Say("profile.separator", source_, where, text, separator));
    return text;
  }

  static std::string Joined(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

 private:
  [[noreturn]] std::string Wrong(const std::string& where, const Json& value, const char* takes) {
    throw BadInput(messages::Say("profile.wrong-value", source_, where, Shown(value), messages::Text(messages::Say(takes))));
  }
  [[noreturn]] std::string WrongChoice(const std::string& where, const Json& value, const std::string& choices) {
    throw BadInput(messages::Say("profile.wrong-value", source_, where, Shown(value),
                                 messages::Text(messages::Say("profile.takes-one-of", choices))));
  }

  std::string source_;
};

std::vector<std::string> NamesOf(std::span<const Key> keys, std::string_view section = "") {
  std::vector<std::string> names;
  for (const Key& key : keys) {
    const std::string_view name = key.name;
    const auto dot = name.find('.');
    if (section.empty() && dot == std::string_view::npos) names.emplace_back(name);
    if (!section.empty() && name.substr(0, dot) == section) names.emplace_back(name.substr(dot + 1));
  }
  return names;
}

std::vector<std::string> With(std::vector<std::string> names, std::initializer_list<const char*> more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

std::string Joined(const std::vector<std::string>& values, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) text += (i ? std::string(separator) : "") + values[i];
  return text;
}

const std::string kValue = Utf8(params::ValueSeparator), kField = Utf8(params::FieldSeparator),
                  kRecord = Utf8(params::RecordSeparator), kList = Utf8(params::ListSeparator);

std::string StyleRecordOf(Compiler& c, const Json& kinds, const std::string& kind) {
  const std::string path = "kinds." + kind;
  c.Carried(path, kind, "|");
  const Json& record = c.Table(kinds, kind, path, {"font", "paragraph", "variant_0", "variant_1", "variant_2"});
  std::vector<std::string> font;
  const Json& fontTable = c.Table(record, "font", path + ".font", NamesOf(FontKeys()));
  for (const Key& key : FontKeys()) font.push_back(c.Text(fontTable, key, path + ".font"));
  const Json& format =
      c.Table(record, "paragraph", path + ".paragraph", With(NamesOf(ParagraphKeys()), {"first_line_indent_chars", "fit_width_chars"}));
  const std::string firstLine = c.Text(format, "first_line_indent_chars", ValueKind::Number, path + ".paragraph");
  std::vector<std::string> paragraph = {firstLine};
  for (const Key& key : ParagraphKeys()) paragraph.push_back(c.Text(format, key, path + ".paragraph"));
  paragraph.push_back(firstLine);
  std::vector<std::string> spacing(9);
  for (const auto& [variant, blanks] : {std::pair{"variant_0", 3}, {"variant_1", 0}, {"variant_2", 6}}) {
    const std::string where = path + "." + variant;
    const Json& v = c.Table(record, variant, where, NamesOf(VariantKeys()));
    paragraph.push_back(c.Text(v, VariantKeys()[0], where));
    paragraph.push_back(c.Text(v, VariantKeys()[1], where));
    for (int i = 0; i < 3; ++i) spacing[blanks + i] = c.Text(v, VariantKeys()[2 + i], where);
  }
  // The line units come in variant order 0, 1, 2: the loop above ran them so.
  const std::string fit = c.Text(format, "fit_width_chars", ValueKind::Number, path + ".paragraph", true);
  if (!fit.empty()) paragraph.push_back(fit);
  return kind + kField + Joined(font, kValue) + kField + Joined(paragraph, kValue) + kField + Joined(spacing, kValue) + kField;
}

std::string PageListOf(Compiler& c, const Json& profile) {
  std::vector<std::string> sections;
  for (const Key& key : PageKeys()) {
    const std::string section(key.name.substr(0, key.name.find('.')));
    if (std::find(sections.begin(), sections.end(), section) == sections.end()) sections.push_back(section);
  }
  const Json& page = c.Table(profile, "page", "page", sections);
  std::vector<std::string> a, b;
  for (std::size_t i = 0; i < PageKeys().size(); ++i) {
    const Key& key = PageKeys()[i];
    const std::string section(key.name.substr(0, key.name.find('.')));
    const Json& table = c.Table(page, section, "page." + section, NamesOf(PageKeys(), section));
    (i < kPagePartA ? a : b).push_back(c.Text(table, key, "page." + section));
  }
  return Joined(a, kValue) + kField + Joined(b, kValue);
}

std::string ReferenceOf(Compiler& c, const Json& parent, const std::string& name, const std::string& path) {
  const Json& reference = c.Table(parent, name, path, {"kind", "position"});
  return c.Text(reference, "kind", ValueKind::Text, path) + kValue + c.Text(reference, "position", ValueKind::Position, path);
}

std::string PairOf(Compiler& c, const Json& parent, const std::string& name, const std::string& path) {
  const Json& pair = c.Table(parent, name, path, {"least", "start"});
  return c.Text(pair, "least", ValueKind::Number, path) + "_" + c.Text(pair, "start", ValueKind::Number, path);
}

const Json& Listed(Compiler& c, const Json& parent, const std::string& name, const std::string& path) {
  const Json& list = c.Member(parent, name, path);
  if (!list.is_array()) throw BadInput(messages::Say("profile.not-a-list", c.Source(), path, Shown(list)));
  return list;
}

std::string PlacementRulesOf(Compiler& c, const Json& profile) {
  const Json& placement = c.Table(profile, "placement", "placement", {"page_breaks", "keep_together", "blank_page_note", "fitting"});
  std::vector<std::string> breaks, together;
  const Json& breakList = Listed(c, placement, "page_breaks", "placement.page_breaks");
  for (std::size_t i = 0; i < breakList.size(); ++i) {
    const Json holder = {{"entry", breakList[i]}};
    breaks.push_back(ReferenceOf(c, holder, "entry", "placement.page_breaks[" + std::to_string(i) + "]"));
  }
  const Json& togetherList = Listed(c, placement, "keep_together", "placement.keep_together");
  for (std::size_t i = 0; i < togetherList.size(); ++i) {
    const std::string where = "placement.keep_together[" + std::to_string(i) + "]";
    const Json holder = {{"entry", togetherList[i]}};
    const Json& entry = c.Table(holder, "entry", where, {"from", "to"});
    together.push_back(ReferenceOf(c, entry, "from", where + ".from") + kList + ReferenceOf(c, entry, "to", where + ".to"));
  }
  std::string rules = Joined(breaks, kList) + kRecord + Joined(together, kField) + kRecord;
  const Json& note = c.Member(placement, "blank_page_note", "placement.blank_page_note");
  if (!note.is_null()) {
    const Json& n = c.Table(placement, "blank_page_note", "placement.blank_page_note", {"first", "second", "text"});
    rules += ReferenceOf(c, n, "first", "placement.blank_page_note.first") + kList +
             ReferenceOf(c, n, "second", "placement.blank_page_note.second") + kList +
             c.NoteText(n, "placement.blank_page_note.text");
  }
  const Json& fitting = c.Member(placement, "fitting", "placement.fitting");
  if (fitting.is_null()) return rules;
  const std::string path = "placement.fitting";
  const Json& f = c.Table(placement, "fitting", path,
                          {"top_margin_pt", "bottom_margin_pt", "left_margin_pt", "right_margin_pt", "segments_containing",
                           "line_spacing_pt", "least_blank_before_date", "target_a", "target_b"});
  const std::vector<std::string> values = {
      PairOf(c, f, "top_margin_pt", path + ".top_margin_pt"),     PairOf(c, f, "bottom_margin_pt", path + ".bottom_margin_pt"),
      PairOf(c, f, "left_margin_pt", path + ".left_margin_pt"),   PairOf(c, f, "right_margin_pt", path + ".right_margin_pt"),
      c.Text(f, "segments_containing", ValueKind::Text, path),      PairOf(c, f, "line_spacing_pt", path + ".line_spacing_pt"),
      c.Text(f, "least_blank_before_date", ValueKind::Whole, path)};
  return rules + kRecord + Joined(values, kValue) + kList + ReferenceOf(c, f, "target_a", path + ".target_a") + kList +
         ReferenceOf(c, f, "target_b", path + ".target_b");
}

}  // namespace

Strings CompileProfile(const Json& profile, const std::string& source) {
  Compiler c(source);
  const Json root = {{"profile", profile}};
  const Json& top = c.Table(root, "profile", "", {"format", "base", "description", "kinds", "page", "placement"});
  const Json& kinds = c.Member(top, "kinds", "kinds");
  if (!kinds.is_object()) throw BadInput(messages::Say("profile.not-a-table", source, "kinds", Shown(kinds)));
  std::vector<std::string> records;
  for (const auto& [kind, record] : kinds.items()) records.push_back(StyleRecordOf(c, kinds, kind));
  return {unicode::FromUtf8(Joined(records, kRecord)), unicode::FromUtf8(PageListOf(c, top)),
          unicode::FromUtf8(PlacementRulesOf(c, top))};
}


}  // namespace profile
