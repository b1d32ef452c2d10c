#include "docmodel/docx/NumberingXml.h"

#include <algorithm>
#include <map>

#include "docmodel/docx/ParagraphFormatXml.h"
#include "unicode/Utf.h"

namespace docmodel::docx {
namespace {

std::optional<float> Twentieths(pugi::xml_node ind, const char* name) {
  if (auto v = IntAttribute(ind, name)) return PointsOfTwips(*v);
  return std::nullopt;
}

// Reads what `lvl` gives over `level` (a w:lvl of an abstractNum, or of a num's override).
void ReadLevel(pugi::xml_node lvl, ListLevel& level) {
  if (auto start = IntAttribute(lvl.child("w:start"), "w:val")) level.start = *start;
  if (auto format = TextAttribute(lvl.child("w:numFmt"), "w:val")) level.format = *format;
  if (pugi::xml_node text = lvl.child("w:lvlText")) level.text = unicode::FromUtf8(text.attribute("w:val").value());
  if (auto suffix = TextAttribute(lvl.child("w:suff"), "w:val"))
    level.suffix = *suffix == "space" ? ListSuffix::Space : *suffix == "nothing" ? ListSuffix::Nothing : ListSuffix::Tab;
  if (auto jc = TextAttribute(lvl.child("w:lvlJc"), "w:val")) level.justification = *jc == "center" ? 1 : (*jc == "right" || *jc == "end") ? 2 : 0;
  if (auto restart = IntAttribute(lvl.child("w:lvlRestart"), "w:val")) level.restart = *restart;
  const pugi::xml_node ind = lvl.child("w:pPr").child("w:ind");
  if (auto left = Twentieths(ind, "w:left")) level.leftIndent = left;
  else if (auto start = Twentieths(ind, "w:start")) level.leftIndent = start;
  if (auto hanging = Twentieths(ind, "w:hanging")) level.firstLineIndent = -*hanging;
  else if (auto first = Twentieths(ind, "w:firstLine")) level.firstLineIndent = first;
  // Hundredths of a character.
  if (auto left = IntAttribute(ind, "w:leftChars").value_or(IntAttribute(ind, "w:startChars").value_or(0))) level.leftCharacters = left / 100.0f;
  if (auto hanging = IntAttribute(ind, "w:hangingChars").value_or(0)) level.firstLineCharacters = -hanging / 100.0f;
  else if (auto first = IntAttribute(ind, "w:firstLineChars").value_or(0)) level.firstLineCharacters = first / 100.0f;
  if (auto size = IntAttribute(lvl.child("w:rPr").child("w:sz"), "w:val"); size && *size > 0) level.fontSize = *size / 2.0f;
}

std::array<ListLevel, 9> LevelsOf(pugi::xml_node abstractNum) {
  std::array<ListLevel, 9> levels;
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i].text = u"%" + std::u16string(1, static_cast<char16_t>(u'1' + i)) + u".";
  for (pugi::xml_node lvl = abstractNum.child("w:lvl"); lvl; lvl = lvl.next_sibling("w:lvl")) {
    const int index = IntAttribute(lvl, "w:ilvl").value_or(0);
    if (index >= 0 && index < 9) ReadLevel(lvl, levels[static_cast<std::size_t>(index)]);
  }
  return levels;
}

}  // namespace

ListNumbering ReadNumbering(pugi::xml_node numbering, const std::map<std::string, int>& numberingStyles, float defaultTabStop) {
  ListNumbering lists;
  lists.defaultTabStop = defaultTabStop;
  std::map<int, pugi::xml_node> definitions;
  for (pugi::xml_node a = numbering.child("w:abstractNum"); a; a = a.next_sibling("w:abstractNum"))
    if (auto id = IntAttribute(a, "w:abstractNumId")) definitions[*id] = a;
  std::map<int, int> definitionOf;  // w:numId -> w:abstractNumId
  for (pugi::xml_node num = numbering.child("w:num"); num; num = num.next_sibling("w:num"))
    if (auto id = IntAttribute(num, "w:numId"))
      if (auto definition = IntAttribute(num.child("w:abstractNumId"), "w:val")) definitionOf[*id] = *definition;
  // A definition linked to a numbering style stands for the definition of that style's list.
  const auto resolved = [&](int definition) {
    for (int hops = 0; hops < 8 && definitions.count(definition); ++hops) {
      const auto link = TextAttribute(definitions[definition].child("w:numStyleLink"), "w:val");
      const auto style = link ? numberingStyles.find(*link) : numberingStyles.end();
      if (style == numberingStyles.end() || !definitionOf.count(style->second)) break;
      definition = definitionOf[style->second];
    }
    return definition;
  };
  for (pugi::xml_node num = numbering.child("w:num"); num; num = num.next_sibling("w:num")) {
    const auto id = IntAttribute(num, "w:numId");
    auto definition = IntAttribute(num.child("w:abstractNumId"), "w:val");
    if (definition) definition = resolved(*definition);
    if (!id || !definition || !definitions.count(*definition)) continue;
    ListInstance list;
    list.definition = *definition;
    list.levels = LevelsOf(definitions[*definition]);
    for (pugi::xml_node o = num.child("w:lvlOverride"); o; o = o.next_sibling("w:lvlOverride")) {
      const int index = IntAttribute(o, "w:ilvl").value_or(-1);
      if (index < 0 || index > 8) continue;
      const auto level = static_cast<std::size_t>(index);
      if (auto start = IntAttribute(o.child("w:startOverride"), "w:val")) list.startOverride[level] = *start;
      if (pugi::xml_node lvl = o.child("w:lvl")) ReadLevel(lvl, list.levels[level]);
    }
    lists.lists[*id] = std::move(list);
  }
  return lists;
}

ListReference ReadListReference(pugi::xml_node numPr) {
  ListReference list;
  if (auto id = IntAttribute(numPr.child("w:numId"), "w:val")) list.list = std::max(0, *id);
  if (auto level = IntAttribute(numPr.child("w:ilvl"), "w:val")) list.level = std::clamp(*level, 0, 8);
  return list;
}

void WriteListReference(pugi::xml_node pPr, const ListReference& list) {
  if (list.list < 0 && list.level < 0) return;
  pugi::xml_node numPr = OrderedChild(pPr, "w:numPr", kParagraphOrder);
  if (list.level >= 0) AddValue(numPr, "w:ilvl", Decimal(list.level));
  if (list.list >= 0) AddValue(numPr, "w:numId", Decimal(list.list));
}

}  // namespace docmodel::docx
