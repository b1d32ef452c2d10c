#include "docmodel/docx/KeptXml.h"

#include <algorithm>

#include "docmodel/docx/DocxError.h"

namespace docmodel::docx {
namespace {

XmlDocument Parsed(const std::string& xml) {
  XmlDocument fragment;
  if (!fragment.load_string(xml) || !fragment.document_element())
    throw DocxError("kept markup is not well-formed XML: " + xml.substr(0, 60));
  return fragment;
}

}  // namespace

std::string XmlOf(XmlNode element) {
  std::string out;
  element.print(out);
  return out;
}

std::string ShellOf(XmlNode element, std::initializer_list<std::string_view> without) {
  XmlDocument shell;
  XmlNode copy = shell.append_child(element.name());
  for (XmlAttribute a : element.attributes()) copy.append_attribute(a.name()).set_value(a.value());
  for (XmlNode child : element.children())
    if (std::find(without.begin(), without.end(), std::string_view(child.name())) == without.end()) copy.append_copy(child);
  return XmlOf(copy);
}

std::string RunOf(XmlNode rPr, XmlNode child) {
  XmlDocument run;
  XmlNode r = run.append_child("w:r");
  if (rPr) r.append_copy(rPr);
  r.append_copy(child);
  return XmlOf(r);
}

XmlNode AppendXml(XmlNode parent, const std::string& xml) {
  return parent.append_copy(Parsed(xml).document_element());
}

void TakeShell(XmlNode target, const std::string& xml) {
  const XmlDocument fragment = Parsed(xml);
  const XmlNode kept = fragment.document_element();
  for (XmlAttribute a : kept.attributes())
    if (!target.attribute(a.name())) target.append_attribute(a.name()).set_value(a.value());
  XmlNode before = target.first_child();
  for (XmlNode child : kept.children()) before ? target.insert_copy_before(child, before) : target.append_copy(child);
}

}  // namespace docmodel::docx
