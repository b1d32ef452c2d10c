#include "docmodel/text/PageSetupLimits.h"

#include <cmath>

#include "automation/WordDispIds.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

namespace g = automation::disp::pageSetup;

constexpr float kMaxLength = 1584.0f;       // 22 inches
constexpr float kMinPageSide = 7.2f;        // 0.1 inch
constexpr float kMinLinePitch = 1.36f;      // times the Normal size
constexpr float kMinCharacterPitch = 0.5f;  // times the Normal size: a half-width character
constexpr int kGutterTop = 1;               // gutter positions: left 0, top 1, right 2

void Require(bool accepted) {
  if (!accepted) throw WordError(kErrorValueOutOfRange, u"Value out of range");
}

bool Within(float value, float low, float high) { return value >= low && value <= high; }

float TextWidth(const PageSetupValues& s) {
  return s.pageWidth - s.leftMargin - s.rightMargin - (s.gutterPosition == kGutterTop ? 0 : s.gutter);
}

// Negative top and bottom margins are Word's "exactly" margins: they take as much room as positive ones.
float TextHeight(const PageSetupValues& s) {
  return s.pageHeight - std::fabs(s.topMargin) - std::fabs(s.bottomMargin) - (s.gutterPosition == kGutterTop ? s.gutter : 0);
}

}  // namespace

void RequireAcceptedPageSetup(const PageSetupValues& s, automation::DispId changed, float normalFontSize) {
  Require(Within(s.pageWidth, kMinPageSide, kMaxLength) && Within(s.pageHeight, kMinPageSide, kMaxLength));
  Require(Within(s.topMargin, -kMaxLength, kMaxLength) && Within(s.bottomMargin, -kMaxLength, kMaxLength));
  for (float length : {s.leftMargin, s.rightMargin, s.gutter, s.headerDistance, s.footerDistance})
    Require(Within(length, 0, kMaxLength));
  Require(TextWidth(s) > 0 && TextHeight(s) > 0);
  Require(Within(static_cast<float>(s.layoutMode), 0, 3) && Within(static_cast<float>(s.gutterPosition), 0, 2));
  // The grid's counts are checked when written: a later margin makes Word narrow the grid, not fail.
  if (changed == g::LinesPage) Require(s.linesPage >= 1 && s.linesPage * kMinLinePitch * normalFontSize <= TextHeight(s));
  if (changed == g::CharsLine) Require(s.charsLine >= 1 && s.charsLine * kMinCharacterPitch * normalFontSize <= TextWidth(s));
}

}  // namespace docmodel
