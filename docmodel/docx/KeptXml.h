#pragma once
// Markup kept verbatim: elements printed to the text docmodel holds, and put back into a part.

#include <initializer_list>
#include <string>
#include <string_view>

#include "docmodel/docx/WordXml.h"

namespace docmodel::docx {

// The element as the file holds it.
std::string XmlOf(XmlNode element);
// The element with its attributes and only those children not named in `without`.
std::string ShellOf(XmlNode element, std::initializer_list<std::string_view> without);
// A run holding one child, with the run's properties: a piece of a run kept apart from its text.
std::string RunOf(XmlNode rPr, XmlNode child);
// Appends the element that `xml` holds to `parent` and gives it.
XmlNode AppendXml(XmlNode parent, const std::string& xml);
// Gives `target` (an element made for it) the attributes and children the kept `xml` holds,
// the children before the ones `target` has.
void TakeShell(XmlNode target, const std::string& xml);

}  // namespace docmodel::docx
