#pragma once
// Markup kept verbatim: elements printed to the text docmodel holds, and put back into a part.

#include <initializer_list>
#include <string>
#include <string_view>

#include "docmodel/docx/WordXml.h"

namespace docmodel::docx {

// The element with its attributes and only those children not named in `without`.
std::string ShellOf(pugi::xml_node element, std::initializer_list<std::string_view> without);
// A run holding one child, with the run's properties: a piece of a run kept apart from its text.
std::string RunOf(pugi::xml_node rPr, pugi::xml_node child);
// Appends the element that the kept `xml` holds to `parent` and gives it (its prefixes are bound by
// the part it goes back into); throws DocxError when it is not well-formed.
pugi::xml_node AppendXml(pugi::xml_node parent, const std::string& xml);
// Gives `target` (an element made for it) the attributes and children the kept `xml` holds,
// the children before the ones `target` has.
void TakeShell(pugi::xml_node target, const std::string& xml);
// The same of an element already parsed (of any document).
void TakeShell(pugi::xml_node target, pugi::xml_node kept);

}  // namespace docmodel::docx
