#include "docmodel/LineBreakRules.h"

#include <algorithm>
#include <iterator>

namespace docmodel {

namespace {

struct EdgeClass {
  char16_t c;
  int flags;
};

constexpr int S = kNotAtLineStart, E = kNotAtLineEnd, H = kMayHang;

// Word's default lists for Simplified Chinese (the kinsoku element of the Office Open XML
// standard), in code point order. The punctuation among the marks that may not start a line may
// hang; signs such as ％ ℃ ‰, and the two marks on both lists (· ．), do not.
constexpr EdgeClass kEdges[] = {
    {u'!', S | H}, {u'$', E}, {u'%', S}, {u'(', E}, {u')', S | H}, {u',', S | H},
    {u'.', S | H}, {u':', S | H}, {u';', S | H}, {u'>', S | H}, {u'?', S | H}, {u'[', E},
    {u']', S | H}, {u'{', E}, {u'}', S | H}, {u'\u00A2', S}, {u'\u00A3', E}, {u'\u00A5', E},
    {u'\u00A8', S}, {u'\u00B0', S}, {u'\u00B7', S | E}, {u'\u02C7', S}, {u'\u02C9', S}, {u'\u2015', S},
    {u'\u2016', S}, {u'\u2018', E}, {u'\u2019', S | H}, {u'\u201C', E}, {u'\u201D', S | H}, {u'\u2026', S | H},
    {u'\u2030', S}, {u'\u2032', S}, {u'\u2033', S}, {u'\u203A', S | H}, {u'\u2103', S}, {u'\u2236', S | H},
    {u'\u3001', S | H}, {u'\u3002', S | H}, {u'\u3003', S}, {u'\u3008', E}, {u'\u3009', S | H}, {u'\u300A', E},
    {u'\u300B', S | H}, {u'\u300C', E}, {u'\u300D', S | H}, {u'\u300E', E}, {u'\u300F', S | H}, {u'\u3010', E},
    {u'\u3011', S | H}, {u'\u3014', E}, {u'\u3015', S | H}, {u'\u3016', E}, {u'\u3017', S | H}, {u'\u301D', E},
    {u'\u301E', S | H}, {u'\uFE36', S | H}, {u'\uFE3A', S | H}, {u'\uFE3E', S | H}, {u'\uFE40', S | H}, {u'\uFE44', S | H},
    {u'\uFE59', E}, {u'\uFE5A', S | H}, {u'\uFE5B', E}, {u'\uFE5C', S | H}, {u'\uFE5D', E}, {u'\uFE5E', S | H},
    {u'\uFF01', S | H}, {u'\uFF02', S | H}, {u'\uFF04', E}, {u'\uFF05', S}, {u'\uFF07', S | H}, {u'\uFF08', E},
    {u'\uFF09', S | H}, {u'\uFF0C', S | H}, {u'\uFF0E', S | E}, {u'\uFF1A', S | H}, {u'\uFF1B', S | H}, {u'\uFF1F', S | H},
    {u'\uFF3B', E}, {u'\uFF3D', S | H}, {u'\uFF40', S | H}, {u'\uFF5B', E}, {u'\uFF5C', S}, {u'\uFF5D', S | H},
    {u'\uFF5E', S}, {u'\uFFE0', S}, {u'\uFFE1', E}, {u'\uFFE5', E},
};

}  // namespace

int LineEdgeFlags(char16_t c) {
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
