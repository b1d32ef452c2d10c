#pragma once
// What writing a Word file back keeps of its main part: the root with its namespace declarations
// and its children beside the body (a page background), and of the body only its section
// properties, the body's own and those of the paragraphs that end a section (wherever they stand:
// in content controls too), each in a stub of its paragraph directly in the body. Taken when the
// file is read, so the writer need not parse the whole part again.

#include <pugixml.hpp>

#include <vector>

namespace docmodel::docx {

// The shell of `main`, a parsed main part, as a document of its own; `sectionBreaks` are the
// <w:sectPr> of its paragraphs that end a section, in document order.
pugi::xml_document MainShellOf(const pugi::xml_document& main, const std::vector<pugi::xml_node>& sectionBreaks);

}  // namespace docmodel::docx
