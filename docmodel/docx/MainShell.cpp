#include "docmodel/docx/MainShell.h"

#include <string_view>

namespace docmodel::docx {

XmlDocument MainShellOf(const XmlDocument& main) {
  XmlDocument shell;
  const XmlNode root = main.document_element();
  if (!root) return shell;
  XmlNode copy = shell.append_child(root.name());
  for (XmlAttribute a : root.attributes()) copy.append_attribute(a.name()).set_value(a.value());
  for (XmlNode child : root.children()) {
    if (std::string_view(child.name()) != "w:body") {
      copy.append_copy(child);
      continue;
    }
    XmlNode body = copy.append_child("w:body");
    for (XmlNode block : child.children()) {
      const std::string_view name = block.name();
      if (name == "w:sectPr") body.append_copy(block);
      if (name != "w:p") continue;
      for (XmlNode pPr : block.children("w:pPr")) {
        if (!pPr.child("w:sectPr")) continue;
        XmlNode stub = body.append_child("w:p").append_child("w:pPr");
        for (XmlNode sectPr : pPr.children("w:sectPr")) stub.append_copy(sectPr);
      }
    }
  }
  return shell;
}

}  // namespace docmodel::docx
