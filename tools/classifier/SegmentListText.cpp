#include "tools/classifier/SegmentListText.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "params/TextConventions.h"
#include "tools/classifier/KindScores.h"
#include "tools/messages/Catalogue.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

void CheckCarriable(std::size_t position, std::u16string_view text) {
  // Each separator is one character, which std::find looks for faster than a string search.
  for (std::u16string_view separator : {params::RecordSeparator, params::FieldSeparator})
    if (std::find(text.begin(), text.end(), separator.front()) != text.end())
      throw UncarriableText(position + 1, unicode::ToUtf8(separator));
}

std::u16string Number(std::size_t value) {
  std::u16string text;
  for (char c : std::to_string(value)) text += static_cast<char16_t>(c);
  return text;
}

// Columns a character takes in a terminal: two for East Asian wide forms, one otherwise.
int Columns(char16_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                 (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                 (c >= 0xFFE0 && c <= 0xFFE6)
             ? 2
             : 1;
}

// Control characters (a picture's, a field's marks) shown as a box, which takes the columns it is given.
std::u16string Shortened(std::u16string_view text, int columns) {
  std::u16string result;
  int used = 0;
  for (char16_t c : text) {
    if (c < u' ') c = u'□';
    if (used + Columns(c) > columns - 1) return result + u"…";
    result += c;
    used += Columns(c);
  }
  return result;
}

std::u16string Padded(std::u16string_view text, std::size_t width, bool right = false) {
  std::u16string fill(width > text.size() ? width - text.size() : 0, u' ');
  return right ? fill + std::u16string(text) : std::u16string(text) + fill;
}

// Filled with spaces to `columns` terminal columns.
std::u16string PaddedColumns(std::u16string text, int columns) {
  int used = 0;
  for (char16_t c : text) used += Columns(c);
  return text.append(static_cast<std::size_t>(std::max(0, columns - used)), u' ');
}

std::u16string Signed(int value) { return (value > 0 ? u"+" : value < 0 ? u"-" : u"") + Number(static_cast<std::size_t>(value < 0 ? -value : value)); }

std::u16string Heading(const char* id, messages::Language language) {
  return unicode::FromUtf8(messages::Text(messages::Say(id), language));
}

// The text column: the target text, or what becomes of an empty one.
std::u16string Shown(const Segment& s, messages::Language language) {
  const bool kept = s.mark == u"t" || s.mark == u"p";
  return !s.targetText.empty() ? Shortened(s.targetText, 40) : Heading(kept ? "segments.kept" : "segments.blank", language);
}

}  // namespace

UncarriableText::UncarriableText(std::size_t paragraph, std::string separator)
    : std::invalid_argument("paragraph " + std::to_string(paragraph) + " holds \"" + separator +
                            "\", which a segment list cannot carry"),
      paragraph(paragraph),
      separator(std::move(separator)) {}

std::u16string BuildSegmentList(const std::vector<Segment>& segments) {
  // Reserved whole: a long document's list is large, and growing it would leave up to half again
  // unused while the run holds it.
  std::size_t size = 0;
  for (const Segment& s : segments)
    size += 20 + s.currentText.size() + s.kind.size() + s.targetText.size() + s.variant.size() + s.mark.size();
  std::u16string list;
  list.reserve(size);
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const Segment& s = segments[k];
    CheckCarriable(k, s.currentText);
    if (k > 0) list += params::RecordSeparator;
    const std::u16string index = Number(k);
    for (const std::u16string_view field : {std::u16string_view(index), s.currentText, s.kind, s.targetText, s.variant}) {
      list += field;
      list += params::FieldSeparator;
    }
    list += s.mark;
  }
  return list;
}

std::u16string ReasonText(const KindReason& reason, messages::Language language) {
  using messages::Say;
  auto words = [&](const messages::Said& said) { return messages::Text(said, language); };
  if (!reason.classified) return unicode::FromUtf8(words(Say("why.no-part")));
  const auto column = static_cast<std::size_t>(reason.column);
  std::string parts;
  auto add = [&](std::string_view label, int weight) {
    const std::string part = words(Say("why.weight", words(Say(std::string(label))), unicode::ToUtf8(Signed(weight))));
    parts = parts.empty() ? part : words(Say("why.and", parts, part));
  };
  for (const auto& [feature, weight] : reason.features) add(FeatureWeightTable()[static_cast<std::size_t>(feature)].label, weight);
  if (const int base = BaseWeights().weights[column]; base != 0) add(BaseWeights().label, base);
  std::string text = words(Say("why.reason", words(Say(std::string(KindColumns()[column].name))),
                               parts.empty() ? words(Say("why.no-features")) : parts));
  if (reason.byContext) text = words(Say("why.by-context", text));
  return unicode::FromUtf8(text);
}

std::u16string FormatSegmentTable(const std::vector<Segment>& segments, const std::vector<KindReason>* reasons,
                                  messages::Language language) {
  std::u16string table = u"     #  " + PaddedColumns(Heading("segments.kind", language), 13) +
                         PaddedColumns(Heading("segments.variant", language), 9) + PaddedColumns(Heading("segments.mark", language), 6);
  if (reasons) {
    const std::u16string score = Heading("why.score", language);
    int columns = 0;
    for (char16_t c : score) columns += Columns(c);
    table += PaddedColumns(Heading("segments.text", language), 40) + std::u16string(static_cast<std::size_t>(std::max(0, 6 - columns)), u' ') +
             score + u"  " + Heading("why.why", language);
  } else {
    table += Heading("segments.text", language);
  }
  table += u'\n';
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const Segment& s = segments[k];
    table += Padded(Number(k), 6, true) + u"  " + Padded(s.kind, 13) + Padded(s.variant, 9) + Padded(s.mark, 6);
    if (!reasons) {
      table += Shown(s, language) + u'\n';
      continue;
    }
    const KindReason& reason = reasons->at(k);
    table += PaddedColumns(Shown(s, language), 40) + Padded(reason.classified ? Signed(reason.score) : u"", 6, true) + u"  " +
             ReasonText(reason, language) + u'\n';
  }
  return table;
}

}  // namespace tools
