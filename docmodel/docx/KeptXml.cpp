#include "docmodel/docx/KeptXml.h"

#include <algorithm>

#include "docmodel/docx/DocxError.h"
#include "xml/ParseXml.h"
#include "xml/XmlError.h"

namespace docmodel::docx {
namespace {

// The kept `xml` as a document of its own.
pugi::xml_document ParseKeptXml(const std::string& xml) {
  try {
    return xml::ParseXml(xml);
  } catch (const xml::XmlError&) {
    throw DocxError("kept markup is not well-formed XML: " + xml.substr(0, 60));
  }
}

}  // namespace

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
  return parent.append_copy(ParseKeptXml(xml).document_element());
}

void TakeShell(pugi::xml_node target, const std::string& xml) {
  const pugi::xml_document fragment = ParseKeptXml(xml);
  TakeShell(target, fragment.document_element());
}

void TakeShell(pugi::xml_node target, pugi::xml_node kept) {
  for (pugi::xml_attribute a : kept.attributes())
    if (!target.attribute(a.name())) target.append_attribute(a.name()).set_value(a.value());
  pugi::xml_node before = target.first_child();
  for (pugi::xml_node child : kept.children()) before ? target.insert_copy_before(child, before) : target.append_copy(child);
}

}  // namespace docmodel::docx
