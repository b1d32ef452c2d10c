#include "docmodel/docx/SectionXml.h"

#include <algorithm>
#include <array>
#include <string>
#include <cmath>
#include <string_view>
#include <utility>

namespace docmodel::docx {
namespace {

// Word's page-number styles and the file's names for them.
constexpr std::array<std::pair<int, std::string_view>, 12> kNumberStyles = {{
    {0, "decimal"}, {1, "upperRoman"}, {2, "lowerRoman"}, {3, "upperLetter"}, {4, "lowerLetter"},
    {14, "decimalFullWidth"}, {18, "decimalEnclosedCircle"}, {22, "decimalZero"}, {37, "chineseCounting"},
    {38, "chineseLegalSimplified"}, {39, "chineseCountingThousand"}, {57, "numberInDash"},
}};
// Document grid: Word's layout modes 0 to 3.
constexpr std::array<std::string_view, 4> kGridTypes = {"default", "linesAndChars", "lines", "snapToChars"};

// Children of w:sectPr in the schema's order; those docmodel does not model are copied as they were.
constexpr std::array<std::string_view, 18> kOrder = {"w:footnotePr", "w:endnotePr", "w:type",  "w:pgSz",      "w:pgMar",
                                                     "w:paperSrc",   "w:pgBorders", "w:lnNumType", "w:pgNumType", "w:cols",
                                                     "w:formProt",   "w:vAlign",    "w:noEndnote", "w:titlePg", "w:textDirection",
                                                     "w:bidi",       "w:rtlGutter", "w:docGrid"};
// Word offers at most 45 text columns.
constexpr int kMaxColumns = 45;
constexpr std::array<std::string_view, 6> kModelled = {"w:pgSz", "w:pgMar", "w:pgNumType", "w:titlePg", "w:rtlGutter", "w:docGrid"};

float UsableWidth(const PageSetupValues& page) {
  return page.pageWidth - page.leftMargin - page.rightMargin - (page.gutterPosition == 1 ? 0 : page.gutter);
}
float UsableHeight(const PageSetupValues& page) {
  return page.pageHeight - page.topMargin - page.bottomMargin - (page.gutterPosition == 1 ? page.gutter : 0);
}
// A count derived from a pitch in whole twips: the whole number it was meant to be when close.
float Count(double value) {
  const double whole = std::round(value);
  return static_cast<float>(std::abs(value - whole) < 0.1 ? whole : std::round(value * 100.0) / 100.0);
}

void ReadMargins(pugi::xml_node pgMar, PageSetupValues& page) {
  const auto read = [&](const char* name, float& field) {
    if (auto v = IntAttribute(pgMar, name)) field = PointsOfTwips(*v);
  };
  read("w:top", page.topMargin);
  read("w:bottom", page.bottomMargin);
  read("w:left", page.leftMargin);
  read("w:right", page.rightMargin);
  read("w:header", page.headerDistance);
  read("w:footer", page.footerDistance);
  read("w:gutter", page.gutter);
}

void ReadGrid(pugi::xml_node docGrid, float normalSize, PageSetupValues& page) {
  if (!docGrid) return;
  const std::string type = TextAttribute(docGrid, "w:type").value_or("default");
  page.layoutMode = 0;
  for (std::size_t i = 0; i < kGridTypes.size(); ++i)
    if (kGridTypes[i] == type) page.layoutMode = static_cast<int>(i);
  if (auto pitch = IntAttribute(docGrid, "w:linePitch"); pitch && *pitch > 0)
    page.linesPage = Count(UsableHeight(page) / PointsOfTwips(*pitch));
  const double charPitch = normalSize + IntAttribute(docGrid, "w:charSpace").value_or(0) / 4096.0;
  if (charPitch > 0) page.charsLine = Count(UsableWidth(page) / charPitch);
}

// w:num columns w:space apart; with w:equalWidth off, each w:col's own width and space after it.
void ReadColumns(pugi::xml_node cols, TextColumns& columns) {
  columns = {};
  if (!cols) return;
  columns.count = std::clamp(IntAttribute(cols, "w:num").value_or(1), 1, kMaxColumns);
  if (auto space = IntAttribute(cols, "w:space"); space && *space >= 0) columns.spacing = PointsOfTwips(*space);
  const std::string equal = TextAttribute(cols, "w:equalWidth").value_or("1");
  if (equal != "0" && equal != "false" && equal != "off") return;
  for (pugi::xml_node col = cols.child("w:col"); col; col = col.next_sibling("w:col")) {
    columns.widths.push_back(PointsOfTwips(std::max(0, IntAttribute(col, "w:w").value_or(0))));
    columns.spaces.push_back(PointsOfTwips(std::max(0, IntAttribute(col, "w:space").value_or(0))));
  }
  if (columns.widths.empty()) return;
  columns.count = std::min(static_cast<int>(columns.widths.size()), kMaxColumns);
  columns.widths.resize(static_cast<std::size_t>(columns.count));
  columns.spaces.resize(static_cast<std::size_t>(columns.count));
}

void ReadNumbering(pugi::xml_node pgNumType, PageNumberValues& numbering) {
  numbering.restartNumberingAtSection = false;
  numbering.startingNumber = 1;
  numbering.numberStyle = 0;
  if (!pgNumType) return;
  if (auto start = IntAttribute(pgNumType, "w:start")) {
    numbering.restartNumberingAtSection = true;
    numbering.startingNumber = *start;
  }
  if (auto format = TextAttribute(pgNumType, "w:fmt"))
    for (const auto& [number, name] : kNumberStyles)
      if (name == *format) numbering.numberStyle = number;
}

void Put(pugi::xml_node node, const char* name, long value) { node.append_attribute(name).set_value(Decimal(value).c_str()); }

void WriteModelled(pugi::xml_node sectPr, std::string_view name, const PageSetupValues& page, const PageNumberValues& numbering,
                   float normalSize) {
  if (name == "w:pgSz") {
    pugi::xml_node pgSz = sectPr.append_child("w:pgSz");
    Put(pgSz, "w:w", Twips(page.pageWidth));
    Put(pgSz, "w:h", Twips(page.pageHeight));
    if (page.pageWidth > page.pageHeight) pgSz.append_attribute("w:orient").set_value("landscape");
  } else if (name == "w:pgMar") {
    pugi::xml_node pgMar = sectPr.append_child("w:pgMar");
    Put(pgMar, "w:top", Twips(page.topMargin));
    Put(pgMar, "w:right", Twips(page.rightMargin));
    Put(pgMar, "w:bottom", Twips(page.bottomMargin));
    Put(pgMar, "w:left", Twips(page.leftMargin));
    Put(pgMar, "w:header", Twips(page.headerDistance));
    Put(pgMar, "w:footer", Twips(page.footerDistance));
    Put(pgMar, "w:gutter", Twips(page.gutter));
  } else if (name == "w:pgNumType") {
    pugi::xml_node pgNumType = sectPr.append_child("w:pgNumType");
    std::string_view format = "decimal";
    for (const auto& [number, text] : kNumberStyles)
      if (number == numbering.numberStyle) format = text;
    pgNumType.append_attribute("w:fmt").set_value(std::string(format).c_str());
    // docmodel numbers pages from the starting number whether or not numbering restarts.
    if (numbering.restartNumberingAtSection || numbering.startingNumber != 1) Put(pgNumType, "w:start", numbering.startingNumber);
  } else if (name == "w:titlePg") {
    if (page.differentFirstPageHeaderFooter != 0) sectPr.append_child("w:titlePg");
  } else if (name == "w:rtlGutter") {
    if (page.gutterPosition == 2) sectPr.append_child("w:rtlGutter");
  } else if (name == "w:docGrid") {
    pugi::xml_node docGrid = sectPr.append_child("w:docGrid");
    const int mode = page.layoutMode >= 0 && page.layoutMode < 4 ? page.layoutMode : 0;
    if (mode != 0) docGrid.append_attribute("w:type").set_value(std::string(kGridTypes[static_cast<std::size_t>(mode)]).c_str());
    if (page.linesPage > 0) Put(docGrid, "w:linePitch", Twips(UsableHeight(page) / page.linesPage));
    if (page.charsLine > 0) Put(docGrid, "w:charSpace", std::lround((UsableWidth(page) / page.charsLine - normalSize) * 4096.0));
  }
}

}  // namespace

void ReadSection(pugi::xml_node sectPr, float normalSize, PageSetupValues& page, PageNumberValues& numbering) {
  if (!sectPr) return;
  if (const pugi::xml_node pgSz = sectPr.child("w:pgSz")) {
    if (auto w = IntAttribute(pgSz, "w:w")) page.pageWidth = PointsOfTwips(*w);
    if (auto h = IntAttribute(pgSz, "w:h")) page.pageHeight = PointsOfTwips(*h);
  }
  ReadMargins(sectPr.child("w:pgMar"), page);
  page.differentFirstPageHeaderFooter = OnOff(sectPr, "w:titlePg").value_or(false) ? -1 : 0;
  if (OnOff(sectPr, "w:rtlGutter").value_or(false)) page.gutterPosition = 2;
  ReadGrid(sectPr.child("w:docGrid"), normalSize, page);
  ReadNumbering(sectPr.child("w:pgNumType"), numbering);
  ReadColumns(sectPr.child("w:cols"), page.columns);
}

void ReadSettings(pugi::xml_node settings, PageSetupValues& page) {
  page.oddAndEvenPagesHeaderFooter = OnOff(settings, "w:evenAndOddHeaders").value_or(false) ? -1 : 0;
  if (OnOff(settings, "w:gutterAtTop").value_or(false)) page.gutterPosition = 1;
}

void WriteSection(pugi::xml_node sectPr, const PageSetupValues& page, const PageNumberValues& numbering, float normalSize,
                  const std::vector<StoryReference>& references, pugi::xml_node original) {
  for (const auto& reference : references) {
    pugi::xml_node node = sectPr.append_child(reference.element.c_str());
    node.append_attribute("w:type").set_value(reference.type.c_str());
    node.append_attribute("r:id").set_value(reference.id.c_str());
  }
  for (std::string_view name : kOrder) {
    bool modelled = false;
    for (auto m : kModelled) modelled = modelled || m == name;
    if (modelled) WriteModelled(sectPr, name, page, numbering, normalSize);
    else if (pugi::xml_node kept = original.child(std::string(name).c_str())) sectPr.append_copy(kept);
  }
}

void WriteSettings(pugi::xml_node settings, const PageSetupValues& page) {
  // The settings that come before each of the two in the schema's sequence.
  static constexpr std::array<std::string_view, 48> kBefore = {
      "w:writeProtection", "w:view", "w:zoom", "w:removePersonalInformation", "w:removeDateAndTime",
      "w:doNotDisplayPageBoundaries", "w:displayBackgroundShape", "w:printPostScriptOverText",
      "w:printFractionalCharacterWidth", "w:printFormsData", "w:embedTrueTypeFonts", "w:embedSystemFonts",
      "w:saveSubsetFonts", "w:saveFormsData", "w:mirrorMargins", "w:alignBordersAndEdges",
      "w:bordersDoNotSurroundHeader", "w:bordersDoNotSurroundFooter", "w:gutterAtTop", "w:hideSpellingErrors",
      "w:hideGrammaticalErrors", "w:activeWritingStyle", "w:proofState", "w:formsDesign", "w:attachedTemplate",
      "w:linkStyles", "w:stylePaneFormatFilter", "w:stylePaneSortMethod", "w:documentType", "w:mailMerge",
      "w:revisionView", "w:trackRevisions", "w:doNotTrackMoves", "w:doNotTrackFormatting", "w:documentProtection",
      "w:autoFormatOverride", "w:styleLockTheme", "w:styleLockQFSet", "w:defaultTabStop", "w:autoHyphenation",
      "w:consecutiveHyphenLimit", "w:hyphenationZone", "w:doNotHyphenateCaps", "w:showEnvelope", "w:summaryLength",
      "w:clickAndTypeStyle", "w:defaultTableStyle", "w:evenAndOddHeaders"};
  settings.remove_child("w:evenAndOddHeaders");
  settings.remove_child("w:gutterAtTop");
  if (page.gutterPosition == 1) OrderedChild(settings, "w:gutterAtTop", kBefore);
  if (page.oddAndEvenPagesHeaderFooter != 0) OrderedChild(settings, "w:evenAndOddHeaders", kBefore);
}

}  // namespace docmodel::docx
