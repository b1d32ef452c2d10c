#include "docmodel/docx/MainShell.h"

#include <string_view>

namespace docmodel::docx {

pugi::xml_document MainShellOf(const pugi::xml_document& main) {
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
    for (pugi::xml_node block : child.children()) {
      const std::string_view name = block.name();
      if (name == "w:sectPr") body.append_copy(block);
      if (name != "w:p") continue;
      for (pugi::xml_node pPr : block.children("w:pPr")) {
        if (!pPr.child("w:sectPr")) continue;
        pugi::xml_node stub = body.append_child("w:p").append_child("w:pPr");
        for (pugi::xml_node sectPr : pPr.children("w:sectPr")) stub.append_copy(sectPr);
      }
    }
  }
  return shell;
}

}  // namespace docmodel::docx
