#include "docmodel/docx/MainShell.h"

#include <string_view>

namespace docmodel::docx {

pugi::xml_document MainShellOf(const pugi::xml_document& main, const std::vector<pugi::xml_node>& sectionBreaks) {
  pugi::xml_document shell;
  const pugi::xml_node root = main.document_element();
  if (!root) return shell;
  pugi::xml_node copy = shell.append_child(root.name());
  for (pugi::xml_attribute a : root.attributes()) copy.append_attribute(a.name()).set_value(a.value());
  for (pugi::xml_node child : root.children()) {
    if (std::string_view(child.name()) != "w:body") {
      copy.append_copy(child);
      continue;
    }
    pugi::xml_node body = copy.append_child("w:body");
    for (pugi::xml_node sectPr : sectionBreaks) body.append_child("w:p").append_child("w:pPr").append_copy(sectPr);
    if (pugi::xml_node last = child.child("w:sectPr")) body.append_copy(last);
  }
  return shell;
}

}  // namespace docmodel::docx
