#pragma once
// What writing a Word file back keeps of its main part: the root with its namespace declarations
// and its children beside the body (a page background), and of the body only its section
// properties, the body's own and those of the paragraphs that end a section, each in a stub of
// its paragraph. Taken when the file is read, so the writer need not parse the whole part again.

#include <pugixml.hpp>

namespace docmodel::docx {

// The shell of `main`, a parsed main part, as a document of its own.
pugi::xml_document MainShellOf(const pugi::xml_document& main);

}  // namespace docmodel::docx
