#include "docmodel/layout/LineBreakRules.h"

#include <algorithm>
#include <iterator>

namespace docmodel {

namespace {

struct EdgeClass {
  char16_t c;
  int flags;
};

constexpr int S = kNotAtLineStart, E = kNotAtLineEnd, H = kMayHang;

// Word's default lists for Simplified Chinese of the characters that may not start or end a
// line, in code point order. The pause and stop marks 、。，．：；！？ hang past the right indent;
// other closing marks move to the next line with the character before them.
constexpr EdgeClass kEdges[] = {
    {u'!', S}, {u'$', E}, {u'%', S}, {u'(', E}, {u')', S}, {u',', S},
    {u'.', S}, {u':', S}, {u';', S}, {u'>', S}, {u'?', S}, {u'[', E},
    {u']', S}, {u'{', E}, {u'}', S}, {u'\u00A2', S}, {u'\u00A3', E}, {u'\u00A5', E},
    {u'\u00A8', S}, {u'\u00B0', S}, {u'\u00B7', S | E}, {u'\u02C7', S}, {u'\u02C9', S}, {u'\u2015', S},
    {u'\u2016', S}, {u'\u2018', E}, {u'\u2019', S}, {u'\u201C', E}, {u'\u201D', S}, {u'\u2026', S},
    {u'\u2030', S}, {u'\u2032', S}, {u'\u2033', S}, {u'\u203A', S}, {u'\u2103', S}, {u'\u2236', S},
    {u'\u3001', S | H}, {u'\u3002', S | H}, {u'\u3003', S}, {u'\u3008', E}, {u'\u3009', S}, {u'\u300A', E},
    {u'\u300B', S}, {u'\u300C', E}, {u'\u300D', S}, {u'\u300E', E}, {u'\u300F', S}, {u'\u3010', E},
    {u'\u3011', S}, {u'\u3014', E}, {u'\u3015', S}, {u'\u3016', E}, {u'\u3017', S}, {u'\u301D', E},
    {u'\u301E', S}, {u'\uFE36', S}, {u'\uFE3A', S}, {u'\uFE3E', S}, {u'\uFE40', S}, {u'\uFE44', S},
    {u'\uFE59', E}, {u'\uFE5A', S}, {u'\uFE5B', E}, {u'\uFE5C', S}, {u'\uFE5D', E}, {u'\uFE5E', S},
    {u'\uFF01', S | H}, {u'\uFF02', S}, {u'\uFF04', E}, {u'\uFF05', S}, {u'\uFF07', S}, {u'\uFF08', E},
    {u'\uFF09', S}, {u'\uFF0C', S | H}, {u'\uFF0E', S | E | H}, {u'\uFF1A', S | H}, {u'\uFF1B', S | H}, {u'\uFF1F', S | H},
    {u'\uFF3B', E}, {u'\uFF3D', S}, {u'\uFF40', S}, {u'\uFF5B', E}, {u'\uFF5C', S}, {u'\uFF5D', S},
    {u'\uFF5E', S}, {u'\uFFE0', S}, {u'\uFFE1', E}, {u'\uFFE5', E},
};

}  // namespace

int LineEdgeFlags(char16_t c) {
  // Ideographs, the bulk of a judgment's text, lie between the table's two blocks.
  if (c > u'\u301E' && c < u'\uFE36') return 0;
  const auto* at = std::lower_bound(std::begin(kEdges), std::end(kEdges), c, [](const EdgeClass& e, char16_t v) { return e.c < v; });
  return at != std::end(kEdges) && at->c == c ? at->flags : 0;
}

SpacingScript SpacingScriptOf(char16_t c) {
  if (c >= u'0' && c <= u'9') return SpacingScript::Digit;
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return SpacingScript::Letter;
  if (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) return SpacingScript::Letter;  // Latin letters with diacritics
  if (c >= 0x0370 && c <= 0x04FF) return SpacingScript::Letter;                                 // Greek, Cyrillic
  // Ideographs, kana and hangul; punctuation and fullwidth forms are not Asian text here.
  if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xD840 && c <= 0xD8BF) || (c >= 0xF900 && c <= 0xFAFF))
    return SpacingScript::Asian;
  return SpacingScript::Other;
}

}  // namespace docmodel
