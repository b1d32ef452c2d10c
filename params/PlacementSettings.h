#pragma once
// The placement rules: page breaks, keep-together runs, the blank-page note and the fitting of
// the last page. Every rule names its paragraph by segment kind and position keyword.

#include <array>
#include <cstddef>
#include <deque>
#include <string>

namespace params {

// Position keywords of a rule.
inline constexpr std::u16string_view PositionFirst = u"First";
inline constexpr std::u16string_view PositionPrevious = u"Previous";
inline constexpr std::u16string_view PositionNext = u"Next";
inline constexpr std::u16string_view PositionLast = u"Last";

struct PlacementRule {
  std::u16string kind;
  std::u16string position;  // "First", "Previous", "Next", "Last"; anything else refers to nothing
  friend bool operator==(const PlacementRule&, const PlacementRule&) = default;
};

// Keep the paragraphs from `first` through `last` on one page.
struct KeepTogetherRule {
  PlacementRule first;
  PlacementRule last;
  friend bool operator==(const KeepTogetherRule&, const KeepTogetherRule&) = default;
};

// The note written on a page left without body text. An empty first kind switches it off.
struct BlankPageNote {
  std::u16string firstKind;       // target A
  std::u16string firstPosition;
  std::u16string secondKind;      // target B
  std::u16string secondPosition;
  std::u16string noteText;
};

// Limits and targets of the last-page tightening. An empty topMarginPair switches it off.
// A pair is "low_start", for instance "60_70.9".
struct FitSettings {
  std::u16string topMarginPair;        // 0
  std::u16string bottomMarginPair;     // 1
  std::u16string leftMarginPair;       // 2
  std::u16string rightMarginPair;      // 3
  std::u16string lineSpacingSegments;  // 4 text searched for in segment bookmark names
  std::u16string lineSpacingPair;      // 5
  std::u16string dateBlanksKept;       // 6 smallest number of empty paragraphs kept before the date
  std::u16string targetAKind;          // 7
  std::u16string targetAPosition;      // 8
  std::u16string targetBKind;          // 9
  std::u16string targetBPosition;      // 10

  static constexpr std::size_t kFieldCount = 11;
  // Field k by its position.
  std::u16string& Field(std::size_t k) { return this->*kFields[k]; }
  const std::u16string& Field(std::size_t k) const { return this->*kFields[k]; }

 private:
  static constexpr std::array<std::u16string FitSettings::*, kFieldCount> kFields = {
      &FitSettings::topMarginPair,   &FitSettings::bottomMarginPair,    &FitSettings::leftMarginPair,
      &FitSettings::rightMarginPair, &FitSettings::lineSpacingSegments, &FitSettings::lineSpacingPair,
      &FitSettings::dateBlanksKept,  &FitSettings::targetAKind,         &FitSettings::targetAPosition,
      &FitSettings::targetBKind,     &FitSettings::targetBPosition};
};

struct PlacementSettings {
  // Both lists hold their entries in reverse order of the string: each parsed entry goes to the
  // front, and the engine walks them front to back.
  std::deque<KeepTogetherRule> keepTogetherRules;
  std::deque<PlacementRule> pageBreakRules;
  BlankPageNote blankPageNote;
  FitSettings fitSettings;
};

}  // namespace params
