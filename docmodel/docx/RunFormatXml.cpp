#include "docmodel/docx/RunFormatXml.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "docmodel/docx/FieldBits.h"
#include "docmodel/text/Properties.h"
#include "unicode/Quoted.h"
#include "unicode/Utf.h"

namespace docmodel::docx {
namespace {

using F = FontValues;

// Word's underline numbers and the file's names for them.
constexpr std::array<std::pair<int, std::string_view>, 18> kUnderlines = {{
    {0, "none"},          {1, "single"},         {2, "words"},          {3, "double"},
    {4, "dotted"},        {6, "thick"},          {7, "dash"},           {9, "dotDash"},
    {10, "dotDotDash"},   {11, "wave"},          {20, "dottedHeavy"},   {23, "dashedHeavy"},
    {25, "dashDotHeavy"}, {26, "dashDotDotHeavy"}, {27, "wavyHeavy"},   {39, "dashLong"},
    {43, "wavyDouble"},   {55, "dashLongHeavy"},
}};

// Word's animation numbers are the positions in this list.
constexpr std::array<std::string_view, 7> kEffects = {"none", "lights", "blinkBackground", "sparkle", "antsBlack", "antsRed", "shimmer"};

// The flags: element name and field, in the schema's order.
struct FontFlag {
  const char* element;
  int F::*field;
};
constexpr std::array<FontFlag, 7> kFlagsBeforeColor = {{
    {"w:caps", &F::allCaps}, {"w:smallCaps", &F::smallCaps}, {"w:strike", &F::strikeThrough},
    {"w:dstrike", &F::doubleStrikeThrough}, {"w:outline", &F::outline}, {"w:shadow", &F::shadow},
    {"w:emboss", &F::emboss},
}};

// Elements that change nothing docmodel shows (complex-script twins, proofing, language).
constexpr std::array<std::string_view, 12> kQuietRunElements = {"w:rStyle", "w:fitText", "w:bCs",  "w:iCs",      "w:szCs",    "w:lang",
                                                     "w:noProof", "w:webHidden", "w:specVanish", "w:cs", "w:rPrChange", "w:oMath"};

template <class Member> std::uint32_t FontBitOf(Member member) { return FieldBit<FontFields>(member); }

template <class Member, class Value> void Set(FontOverride& font, Member member, Value value) {
  font.values.*member = value;
  font.mask |= FontBitOf(member);
}

// Most runs set nothing: their empty mask answers without a look for the bit.
template <class Member> bool Has(const FontOverride& font, Member member) { return font.mask != 0 && (font.mask & FontBitOf(member)) != 0; }

int TruthOf(bool on) { return on ? -1 : 0; }

// One font slot: its theme reference, which wins over the name beside it, else the name.
// The name and theme attributes of one font slot, and its bit in FontOverride::themed.
struct FontSlot {
  const char* name;
  const char* theme;
  std::uint8_t themed;
};
constexpr FontSlot kEastAsiaSlot{"w:eastAsia", "w:eastAsiaTheme", kThemedEastAsia};
constexpr FontSlot kAsciiSlot{"w:ascii", "w:asciiTheme", kThemedAscii};
constexpr FontSlot kHAnsiSlot{"w:hAnsi", "w:hAnsiTheme", kThemedHAnsi};

// One font slot: its theme reference, which wins over the name beside it, else the name.
void ReadFontSlot(pugi::xml_node rFonts, const FontSlot& slot, std::u16string F::*field, FontOverride& font, Notes& notes, const ThemeFonts& theme) {
  if (auto reference = TextAttribute(rFonts, slot.theme)) {
    if (auto face = ThemeFontOf(theme, *reference)) {
      Set(font, field, std::move(*face));
      font.themed |= slot.themed;
      return;
    }
    notes.insert("theme fonts the theme does not name (the named fonts are kept)");
  }
  if (auto name = TextAttribute(rFonts, slot.name)) {
    Set(font, field, unicode::FromUtf8(*name));
    font.themed &= static_cast<std::uint8_t>(~slot.themed);
  }
}

// Writes one slot's face: as its theme reference when the name came from the theme and still is
// the theme's, else by name.
void WriteFontSlot(pugi::xml_node rFonts, const FontSlot& slot, const std::u16string& face, const FontOverride& font, const ThemeFonts& theme) {
  if (font.themed & slot.themed)
    if (auto reference = ThemeReferenceOf(theme, slot.themed == kThemedEastAsia, face)) {
      rFonts.append_attribute(slot.theme).set_value(std::string(*reference).c_str());
      return;
    }
  rFonts.append_attribute(slot.name).set_value(unicode::ToUtf8(face).c_str());
}

void ReadFonts(pugi::xml_node rFonts, FontOverride& font, Notes& notes, const ThemeFonts& theme) {
  if (!rFonts) return;
  ReadFontSlot(rFonts, kEastAsiaSlot, &F::nameFarEast, font, notes, theme);
  ReadFontSlot(rFonts, kAsciiSlot, &F::nameAscii, font, notes, theme);
  ReadFontSlot(rFonts, kHAnsiSlot, &F::name, font, notes, theme);
}

void ReadUnderline(pugi::xml_node u, FontOverride& font, Notes& notes) {
  if (!u) return;
  const std::string kind = TextAttribute(u, "w:val").value_or("single");
  int code = -1;
  for (const auto& [number, name] : kUnderlines)
    if (name == kind) code = number;
  if (code < 0) {
    notes.insert("underline style " + unicode::Quoted(kind) + " (kept as a single line)");
    code = 1;
  }
  Set(font, &F::underline, code);
  if (auto color = TextAttribute(u, "w:color")) Set(font, &F::underlineColor, ColorOfText(*color));
}

void ReadEffects(pugi::xml_node rPr, FontOverride& font, Notes& notes) {
  if (auto effect = TextAttribute(rPr.child("w:effect"), "w:val")) {
    for (std::size_t i = 0; i < kEffects.size(); ++i)
      if (kEffects[i] == *effect) Set(font, &F::animation, static_cast<int>(i));
  }
  if (auto position = TextAttribute(rPr.child("w:vertAlign"), "w:val")) {
    if (*position == "superscript") notes.insert("superscript");
    Set(font, &F::subscript, TruthOf(*position == "subscript"));
  }
}

bool KnownRunElement(std::string_view name) {
  static constexpr std::array<std::string_view, 20> modelled = {
      "w:rFonts", "w:b",     "w:i",    "w:caps",  "w:smallCaps", "w:strike", "w:dstrike", "w:outline", "w:shadow", "w:emboss",
      "w:imprint", "w:vanish", "w:color", "w:spacing", "w:w",       "w:kern",   "w:sz",      "w:u",       "w:effect", "w:vertAlign"};
  for (auto m : modelled)
    if (m == name) return true;
  for (auto q : kQuietRunElements)
    if (q == name) return true;
  return false;
}

std::string Points(float points, double unitsPerPoint) { return Decimal(std::lround(points * unitsPerPoint)); }

}  // namespace

void ReadRunProperties(pugi::xml_node rPr, FontOverride& font, Notes& notes, const ThemeFonts& theme) {
  if (!rPr) return;
  ReadFonts(rPr.child("w:rFonts"), font, notes, theme);
  if (auto on = OnOff(rPr, "w:b")) Set(font, &F::bold, TruthOf(*on));
  if (auto on = OnOff(rPr, "w:i")) Set(font, &F::italic, TruthOf(*on));
  for (const auto& flag : kFlagsBeforeColor)
    if (auto on = OnOff(rPr, flag.element)) Set(font, flag.field, TruthOf(*on));
  if (auto on = OnOff(rPr, "w:imprint")) Set(font, &F::engrave, TruthOf(*on));
  if (auto on = OnOff(rPr, "w:vanish")) Set(font, &F::hidden, TruthOf(*on));
  if (auto color = TextAttribute(rPr.child("w:color"), "w:val")) Set(font, &F::color, ColorOfText(*color));
  if (auto spacing = IntAttribute(rPr.child("w:spacing"), "w:val")) Set(font, &F::spacing, PointsOfTwips(*spacing));
  if (auto scaling = IntAttribute(rPr.child("w:w"), "w:val")) Set(font, &F::scaling, *scaling);
  if (auto kern = IntAttribute(rPr.child("w:kern"), "w:val")) Set(font, &F::kerning, *kern / 2.0f);
  if (auto size = IntAttribute(rPr.child("w:sz"), "w:val")) Set(font, &F::size, *size / 2.0f);
  ReadUnderline(rPr.child("w:u"), font, notes);
  ReadEffects(rPr, font, notes);
  for (pugi::xml_node child : rPr.children())
    if (!KnownRunElement(child.name()) && !SaysNothing(child)) notes.insert(std::string("character formatting <") + child.name() + ">");
}

void WriteRunProperties(pugi::xml_node rPr, const FontOverride& font, const ThemeFonts& theme, std::optional<FitText> fit) {
  const F& v = font.values;
  if (Has(font, &F::nameFarEast) || Has(font, &F::nameAscii) || Has(font, &F::name)) {
    // Word picks the slot by character (ascii for ASCII, hAnsi for other Latin, eastAsia for
    // Asian text): a Latin name set in one slot only is written in both Latin slots, so that no
    // slot falls back to the style's font.
    pugi::xml_node rFonts = rPr.append_child("w:rFonts");
    const bool ascii = Has(font, &F::nameAscii), hAnsi = Has(font, &F::name);
    if (ascii || hAnsi) WriteFontSlot(rFonts, kAsciiSlot, ascii ? v.nameAscii : v.name, font, theme);
    if (Has(font, &F::nameFarEast)) WriteFontSlot(rFonts, kEastAsiaSlot, v.nameFarEast, font, theme);
    if (ascii || hAnsi) WriteFontSlot(rFonts, kHAnsiSlot, hAnsi ? v.name : v.nameAscii, font, theme);
  }
  if (Has(font, &F::bold)) AddFlag(rPr, "w:b", v.bold != 0);
  if (Has(font, &F::italic)) AddFlag(rPr, "w:i", v.italic != 0);
  for (const auto& flag : kFlagsBeforeColor)
    if (Has(font, flag.field)) AddFlag(rPr, flag.element, v.*flag.field != 0);
  if (Has(font, &F::engrave)) AddFlag(rPr, "w:imprint", v.engrave != 0);
  if (Has(font, &F::hidden)) AddFlag(rPr, "w:vanish", v.hidden != 0);
  if (Has(font, &F::color)) AddValue(rPr, "w:color", ColorText(v.color));
  if (Has(font, &F::spacing)) AddValue(rPr, "w:spacing", Points(v.spacing, 20));
  if (Has(font, &F::scaling)) AddValue(rPr, "w:w", Decimal(v.scaling));
  if (Has(font, &F::kerning)) AddValue(rPr, "w:kern", Points(v.kerning, 2));
  if (Has(font, &F::size)) {
    AddValue(rPr, "w:sz", Points(v.size, 2));
    AddValue(rPr, "w:szCs", Points(v.size, 2));
  }
  if (Has(font, &F::underline) || Has(font, &F::underlineColor)) {
    std::string_view kind = "single";
    for (const auto& [number, name] : kUnderlines)
      if (number == v.underline) kind = name;
    pugi::xml_node u = AddValue(rPr, "w:u", kind);
    if (Has(font, &F::underlineColor)) u.append_attribute("w:color").set_value(ColorText(v.underlineColor).c_str());
  }
  if (Has(font, &F::animation) && v.animation >= 0 && v.animation < static_cast<int>(kEffects.size()))
    AddValue(rPr, "w:effect", kEffects[static_cast<std::size_t>(v.animation)]);
  if (fit) {
    pugi::xml_node fitText = AddValue(rPr, "w:fitText", Decimal(fit->twips));
    fitText.append_attribute("w:id").set_value(Decimal(fit->id).c_str());
  }
  if (Has(font, &F::subscript)) AddValue(rPr, "w:vertAlign", v.subscript != 0 ? "subscript" : "baseline");
}

}  // namespace docmodel::docx
