#include "docmodel/docx/KeptXml.h"

#include <algorithm>
#include <sstream>

#include "docmodel/docx/DocxError.h"

namespace docmodel::docx {
namespace {

pugi::xml_document Parsed(const std::string& xml) {
  pugi::xml_document fragment;
  if (!fragment.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single) || !fragment.document_element())
    throw DocxError("kept markup is not well-formed XML: " + xml.substr(0, 60));
  return fragment;
}

}  // namespace

std::string XmlOf(pugi::xml_node element) {
  std::ostringstream out;
  element.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

std::string ShellOf(pugi::xml_node element, std::initializer_list<std::string_view> without) {
  pugi::xml_document shell;
  pugi::xml_node copy = shell.append_child(element.name());
  for (pugi::xml_attribute a : element.attributes()) copy.append_attribute(a.name()).set_value(a.value());
  for (pugi::xml_node child : element.children())
    if (std::find(without.begin(), without.end(), std::string_view(child.name())) == without.end()) copy.append_copy(child);
  return XmlOf(copy);
}

std::string RunOf(pugi::xml_node rPr, pugi::xml_node child) {
  pugi::xml_document run;
  pugi::xml_node r = run.append_child("w:r");
  if (rPr) r.append_copy(rPr);
  r.append_copy(child);
  return XmlOf(r);
}

pugi::xml_node AppendXml(pugi::xml_node parent, const std::string& xml) {
  return parent.append_copy(Parsed(xml).document_element());
}

void TakeShell(pugi::xml_node target, const std::string& xml) {
  const pugi::xml_document fragment = Parsed(xml);
  const pugi::xml_node kept = fragment.document_element();
  for (pugi::xml_attribute a : kept.attributes())
    if (!target.attribute(a.name())) target.append_attribute(a.name()).set_value(a.value());
  pugi::xml_node before = target.first_child();
  for (pugi::xml_node child : kept.children()) before ? target.insert_copy_before(child, before) : target.append_copy(child);
}

}  // namespace docmodel::docx
