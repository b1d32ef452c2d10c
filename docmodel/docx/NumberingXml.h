#pragma once
// The numbering part of a Word file (w:numbering) and a paragraph's or style's list (w:numPr).
// The part itself is kept as the file holds it; docmodel reads it to count and lay out numbers.

#include <map>
#include <string>

#include "docmodel/docx/WordXml.h"
#include "docmodel/text/ListNumbering.h"

namespace docmodel::docx {

// The lists of `numbering` (a w:numbering element; empty: none): each w:num with the levels of
// its w:abstractNum, the num's level and start overrides applied. A definition that only names a
// numbering style (w:numStyleLink) takes the levels of the definition that style's list has;
// `numberingStyles` gives each numbering style's list (style id -> w:numId). `defaultTabStop` is
// the settings' (points).
ListNumbering ReadNumbering(XmlNode numbering, const std::map<std::string, int>& numberingStyles, float defaultTabStop);

// The list and level of a w:numPr (empty node: none given).
ListReference ReadListReference(XmlNode numPr);

// Writes `list` as the w:numPr of `pPr` in the schema's order; nothing when it gives none.
void WriteListReference(XmlNode pPr, const ListReference& list);

}  // namespace docmodel::docx
