#include "docmodel/docx/ParagraphFormatXml.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "docmodel/docx/FieldBits.h"
#include "docmodel/text/Properties.h"

namespace docmodel::docx {
namespace {

using P = ParagraphFormatValues;

constexpr std::array<std::pair<int, std::string_view>, 5> kAlignments = {
    {{0, "left"}, {1, "center"}, {2, "right"}, {3, "both"}, {4, "distribute"}}};
// Word's border line styles 1 to 8 and the file's names for them.
constexpr std::array<std::string_view, 9> kLines = {"nil", "single", "dotted", "dashSmallGap", "dashed", "dotDash", "dotDotDash", "double", "triple"};
constexpr std::array<const char*, 4> kBorderSides = {"w:top", "w:left", "w:bottom", "w:right"};  // slots of BorderValues

struct Flag {
  const char* element;
  int P::*field;
};
constexpr std::array<Flag, 3> kFlagsFirst = {{{"w:keepNext", &P::keepWithNext}, {"w:keepLines", &P::keepTogether}, {"w:pageBreakBefore", &P::pageBreakBefore}}};

// The East Asian typography switches docmodel lays out, in the schema's order (between w:pBdr and
// w:spacing). w:snapToGrid is the opposite of Word's DisableLineHeightGrid.
struct Typography {
  const char* element;
  int P::*field;
  bool inverted;
};
constexpr std::array<Typography, 5> kTypography = {{{"w:kinsoku", &P::farEastLineBreakControl, false},
                                                    {"w:overflowPunct", &P::hangingPunctuation, false},
                                                    {"w:autoSpaceDE", &P::addSpaceBetweenFarEastAndAlpha, false},
                                                    {"w:autoSpaceDN", &P::addSpaceBetweenFarEastAndDigit, false},
                                                    {"w:snapToGrid", &P::disableLineHeightGrid, true}}};

// East Asian typography switches and bookkeeping that change nothing docmodel lays out.
constexpr std::array<std::string_view, 9> kQuiet = {"w:pStyle", "w:rPr", "w:framePr", "w:numPr", "w:sectPr",
                                                    "w:wordWrap", "w:topLinePunct", "w:adjustRightInd", "w:pPrChange"};

template <class Member> std::uint32_t BitOf(Member member) { return FieldBit<FormatFields>(member); }
std::uint32_t BorderBitOf(std::size_t slot) { return 1u << BorderBit(-static_cast<int>(slot) - 1); }

template <class Member, class Value> void Set(FormatOverride& format, Member member, Value value) {
  format.values.*member = value;
  format.mask |= BitOf(member);
}
template <class Member> bool Has(const FormatOverride& format, Member member) { return format.mask != 0 && (format.mask & BitOf(member)) != 0; }

int Truth(bool on) { return on ? -1 : 0; }
float Hundredths(int value) { return value / 100.0f; }
std::string Twentieths(float points) { return Decimal(Twips(points)); }
std::string InHundredths(float units) { return Decimal(std::lround(units * 100.0)); }

void ReadIndents(XmlNode ind, FormatOverride& format) {
  if (!ind) return;
  const auto chars = [&](const char* name, const char* other) {
    auto v = IntAttribute(ind, name);
    return v ? v : IntAttribute(ind, other);
  };
  const auto left = chars("w:leftChars", "w:startChars"), right = chars("w:rightChars", "w:endChars");
  const auto first = IntAttribute(ind, "w:firstLineChars"), hanging = IntAttribute(ind, "w:hangingChars");
  if (left) Set(format, &P::characterUnitLeftIndent, Hundredths(*left));
  if (right) Set(format, &P::characterUnitRightIndent, Hundredths(*right));
  if (first) Set(format, &P::characterUnitFirstLineIndent, Hundredths(*first));
  if (hanging) Set(format, &P::characterUnitFirstLineIndent, -Hundredths(*hanging));
  const auto zero = [](const std::optional<int>& v) { return !v || *v == 0; };
  if (zero(left))
    if (auto v = chars("w:left", "w:start")) Set(format, &P::leftIndent, PointsOfTwips(*v));
  if (zero(right))
    if (auto v = chars("w:right", "w:end")) Set(format, &P::rightIndent, PointsOfTwips(*v));
  if (zero(first) && zero(hanging)) {
    if (auto v = IntAttribute(ind, "w:firstLine")) Set(format, &P::firstLineIndent, PointsOfTwips(*v));
    if (auto v = IntAttribute(ind, "w:hanging")) Set(format, &P::firstLineIndent, -PointsOfTwips(*v));
  }
}

// Word's rules: 0 single, 1 one and a half, 2 double, 3 at least, 4 exactly, 5 multiple (points
// with 12 per line). The file holds auto lines in 240ths, the others in twips.
void ReadLineSpacing(XmlNode spacing, FormatOverride& format) {
  const auto line = IntAttribute(spacing, "w:line");
  if (!line) return;
  const std::string rule = TextAttribute(spacing, "w:lineRule").value_or("auto");
  int code = 5;
  float points = *line / 20.0f;
  if (rule == "exact") code = 4;
  else if (rule == "atLeast") code = 3;
  else if (*line == 240) code = 0;
  else if (*line == 360) code = 1;
  else if (*line == 480) code = 2;
  Set(format, &P::lineSpacingRule, code);
  Set(format, &P::lineSpacing, points);
}

void ReadSpacing(XmlNode spacing, FormatOverride& format) {
  if (!spacing) return;
  // Points beside non-zero line units are what the units amount to; layout takes the units, as Word does.
  if (auto v = IntAttribute(spacing, "w:before")) Set(format, &P::spaceBefore, PointsOfTwips(*v));
  if (auto v = IntAttribute(spacing, "w:after")) Set(format, &P::spaceAfter, PointsOfTwips(*v));
  if (auto v = IntAttribute(spacing, "w:beforeLines")) Set(format, &P::lineUnitBefore, Hundredths(*v));
  if (auto v = IntAttribute(spacing, "w:afterLines")) Set(format, &P::lineUnitAfter, Hundredths(*v));
  if (auto v = TextAttribute(spacing, "w:beforeAutospacing")) Set(format, &P::spaceBeforeAuto, Truth(*v == "1" || *v == "true" || *v == "on"));
  if (auto v = TextAttribute(spacing, "w:afterAutospacing")) Set(format, &P::spaceAfterAuto, Truth(*v == "1" || *v == "true" || *v == "on"));
  ReadLineSpacing(spacing, format);
}

void ReadBorders(XmlNode pBdr, FormatOverride& format) {
  if (!pBdr) return;
  for (std::size_t slot = 0; slot < kBorderSides.size(); ++slot) {
    const XmlNode side = pBdr.child(kBorderSides[slot]);
    if (!side) continue;
    const std::string line = TextAttribute(side, "w:val").value_or("nil");
    int code = line == "nil" || line == "none" ? 0 : 1;
    for (std::size_t i = 1; i < kLines.size(); ++i)
      if (kLines[i] == line) code = static_cast<int>(i);
    format.values.borders[slot] = code;
    format.mask |= BorderBitOf(slot);
  }
}

bool Known(std::string_view name) {
  static constexpr std::array<std::string_view, 10> modelled = {"w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:widowControl",
                                                                "w:suppressLineNumbers", "w:pBdr", "w:spacing", "w:ind", "w:jc",
                                                                "w:outlineLvl"};
  for (auto m : modelled)
    if (m == name) return true;
  for (const auto& t : kTypography)
    if (t.element == name) return true;
  for (auto q : kQuiet)
    if (q == name) return true;
  return false;
}

// Line units also get their points, `lineUnit` each, for programs that read only points
// (LibreOffice); Word takes the units.
void WriteSpacing(XmlNode pPr, const FormatOverride& format, float lineUnit) {
  const P& v = format.values;
  const bool line = Has(format, &P::lineSpacingRule) || Has(format, &P::lineSpacing);
  if (!(Has(format, &P::spaceBefore) || Has(format, &P::spaceAfter) || Has(format, &P::lineUnitBefore) ||
        Has(format, &P::lineUnitAfter) || Has(format, &P::spaceBeforeAuto) || Has(format, &P::spaceAfterAuto) || line))
    return;
  XmlNode spacing = pPr.append_child("w:spacing");
  const auto put = [&](const char* name, const std::string& value) { spacing.append_attribute(name).set_value(value.c_str()); };
  const auto points = [&](float units, float pts) { return units != 0 ? units * lineUnit : pts; };
  const bool before = Has(format, &P::spaceBefore) || (Has(format, &P::lineUnitBefore) && v.lineUnitBefore != 0);
  const bool after = Has(format, &P::spaceAfter) || (Has(format, &P::lineUnitAfter) && v.lineUnitAfter != 0);
  if (before) put("w:before", Twentieths(points(v.lineUnitBefore, v.spaceBefore)));
  if (Has(format, &P::lineUnitBefore)) put("w:beforeLines", InHundredths(v.lineUnitBefore));
  if (Has(format, &P::spaceBeforeAuto)) put("w:beforeAutospacing", v.spaceBeforeAuto != 0 ? "1" : "0");
  if (after) put("w:after", Twentieths(points(v.lineUnitAfter, v.spaceAfter)));
  if (Has(format, &P::lineUnitAfter)) put("w:afterLines", InHundredths(v.lineUnitAfter));
  if (Has(format, &P::spaceAfterAuto)) put("w:afterAutospacing", v.spaceAfterAuto != 0 ? "1" : "0");
  if (!line) return;
  switch (v.lineSpacingRule) {
    case 0: put("w:line", "240"); put("w:lineRule", "auto"); break;
    case 1: put("w:line", "360"); put("w:lineRule", "auto"); break;
    case 2: put("w:line", "480"); put("w:lineRule", "auto"); break;
    case 3: put("w:line", Twentieths(v.lineSpacing)); put("w:lineRule", "atLeast"); break;
    case 4: put("w:line", Twentieths(v.lineSpacing)); put("w:lineRule", "exact"); break;
    default: put("w:line", Twentieths(v.lineSpacing)); put("w:lineRule", "auto"); break;
  }
}

void WriteIndents(XmlNode pPr, const FormatOverride& format, float characterSize) {
  const P& v = format.values;
  const bool left = Has(format, &P::leftIndent) || Has(format, &P::characterUnitLeftIndent);
  const bool right = Has(format, &P::rightIndent) || Has(format, &P::characterUnitRightIndent);
  const bool first = Has(format, &P::firstLineIndent) || Has(format, &P::characterUnitFirstLineIndent);
  if (!(left || right || first)) return;
  XmlNode ind = pPr.append_child("w:ind");
  const auto put = [&](const char* name, const std::string& value) { ind.append_attribute(name).set_value(value.c_str()); };
  // The points an indent amounts to: its characters when they are set, else its points.
  const auto points = [&](float characters, float pts) { return characters != 0 ? characters * characterSize : pts; };
  if (Has(format, &P::characterUnitLeftIndent)) put("w:leftChars", InHundredths(v.characterUnitLeftIndent));
  if (left) put("w:left", Twentieths(points(v.characterUnitLeftIndent, v.leftIndent)));
  if (Has(format, &P::characterUnitRightIndent)) put("w:rightChars", InHundredths(v.characterUnitRightIndent));
  if (right) put("w:right", Twentieths(points(v.characterUnitRightIndent, v.rightIndent)));
  if (Has(format, &P::characterUnitFirstLineIndent)) {
    if (v.characterUnitFirstLineIndent < 0) put("w:hangingChars", InHundredths(-v.characterUnitFirstLineIndent));
    else put("w:firstLineChars", InHundredths(v.characterUnitFirstLineIndent));
  }
  if (first) {
    const float firstLine = points(v.characterUnitFirstLineIndent, v.firstLineIndent);
    if (firstLine < 0) put("w:hanging", Twentieths(-firstLine));
    else put("w:firstLine", Twentieths(firstLine));
  }
}

void WriteBorders(XmlNode pPr, const FormatOverride& format) {
  XmlNode pBdr;
  for (std::size_t slot = 0; slot < kBorderSides.size(); ++slot) {
    if (!(format.mask & BorderBitOf(slot))) continue;
    if (!pBdr) pBdr = pPr.append_child("w:pBdr");
    const int code = format.values.borders[slot];
    XmlNode side = AddValue(pBdr, kBorderSides[slot], code > 0 && code < static_cast<int>(kLines.size()) ? kLines[static_cast<std::size_t>(code)] : (code ? "single" : "nil"));
    if (code == 0) continue;
    side.append_attribute("w:sz").set_value("4");
    side.append_attribute("w:space").set_value("1");
    side.append_attribute("w:color").set_value("auto");
  }
}

}  // namespace

void ReadParagraphProperties(XmlNode pPr, FormatOverride& format, Notes& notes) {
  if (!pPr) return;
  for (const auto& flag : kFlagsFirst)
    if (auto on = OnOff(pPr, flag.element)) Set(format, flag.field, Truth(*on));
  if (auto on = OnOff(pPr, "w:widowControl")) Set(format, &P::widowControl, Truth(*on));
  if (auto on = OnOff(pPr, "w:suppressLineNumbers")) Set(format, &P::noLineNumber, Truth(*on));
  ReadBorders(pPr.child("w:pBdr"), format);
  for (const auto& t : kTypography)
    if (auto on = OnOff(pPr, t.element)) Set(format, t.field, Truth(*on != t.inverted));
  ReadSpacing(pPr.child("w:spacing"), format);
  ReadIndents(pPr.child("w:ind"), format);
  if (auto jc = TextAttribute(pPr.child("w:jc"), "w:val")) {
    int code = 0;
    for (const auto& [number, name] : kAlignments)
      if (name == *jc) code = number;
    if (*jc == "end") code = 2;
    Set(format, &P::alignment, code);
  }
  // The file counts outline levels from 0, with 9 for body text; Word's numbers run 1 to 9 and 10.
  if (auto level = IntAttribute(pPr.child("w:outlineLvl"), "w:val")) Set(format, &P::outlineLevel, *level >= 0 && *level < 9 ? *level + 1 : 10);
  for (XmlNode child : pPr.children())
    if (!Known(child.name()) && !SaysNothing(child)) notes.insert(std::string("paragraph formatting <") + child.name() + ">");
}

void WriteParagraphProperties(XmlNode pPr, const FormatOverride& format, float characterSize, float lineUnit) {
  const P& v = format.values;
  for (const auto& flag : kFlagsFirst)
    if (Has(format, flag.field)) AddFlag(pPr, flag.element, v.*flag.field != 0);
  if (Has(format, &P::widowControl)) AddFlag(pPr, "w:widowControl", v.widowControl != 0);
  if (Has(format, &P::noLineNumber)) AddFlag(pPr, "w:suppressLineNumbers", v.noLineNumber != 0);
  WriteBorders(pPr, format);
  for (const auto& t : kTypography)
    if (Has(format, t.field)) AddFlag(pPr, t.element, (v.*t.field != 0) != t.inverted);
  WriteSpacing(pPr, format, lineUnit);
  WriteIndents(pPr, format, characterSize);
  if (Has(format, &P::alignment)) {
    std::string_view jc = "left";
    for (const auto& [number, name] : kAlignments)
      if (number == v.alignment) jc = name;
    AddValue(pPr, "w:jc", jc);
  }
  if (Has(format, &P::outlineLevel))
    AddValue(pPr, "w:outlineLvl", Decimal(v.outlineLevel >= 1 && v.outlineLevel <= 9 ? v.outlineLevel - 1 : 9));
}

}  // namespace docmodel::docx
