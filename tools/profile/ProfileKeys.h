#pragma once
// Every key of a court profile, once: its name (with its unit: _pt points, _cm centimetres,
// _chars characters, _lines lines, _percent), the kind of value it takes and how that value is
// written as text in the parameter string. The tables run in the strings' positions, so that
// compiling writes them in order and reading a string takes them back in the same order.

#include <span>
#include <string>
#include <string_view>

namespace profile {

enum class ValueKind {
  Text,       // a string, written as it is
  Number,     // a number, written as the file spells it (16, 16.0, 841.995021629334)
  Whole,      // a whole number
  Flag,       // true or false, written as the key's true and false texts
  Alignment,  // "left", "centre", "right", "justify": 0 to 3
  Position,   // "First", "Previous", "Next", "Last"
};

struct Key {
  std::string_view name;
  ValueKind kind;
  bool mayBeEmpty = false;           // null stands for an empty value (not applied, or read as 0)
  std::string_view trueText = "-1";  // a flag's texts; a text other than both reads as true,
  std::string_view falseText = "0";  // unless `trueOnlyIfExact`
  bool trueOnlyIfExact = false;
};

// The font list of a kind, positions 0 to 22 (section "font").
std::span<const Key> FontKeys();
// The paragraph list, positions 1 to 18 (section "paragraph"); position 19, the first-line indent
// in characters, is also written at position 0; the line units are the variants' keys.
std::span<const Key> ParagraphKeys();
// One variant's line units and empty paragraphs around it (sections "variant_0", "variant_1",
// "variant_2").
std::span<const Key> VariantKeys();
// The page list: part A then part B, each key named "section.key".
std::span<const Key> PageKeys();
inline constexpr std::size_t kPagePartA = 8;

// "left" for 0 … "justify" for 3; empty for another code.
std::string_view AlignmentName(int code);

}  // namespace profile
