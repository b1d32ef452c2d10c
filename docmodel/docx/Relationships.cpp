#include "docmodel/docx/Relationships.h"

#include "docmodel/docx/DocxError.h"
#include "docmodel/text/DocumentLimits.h"
#include "xml/ParseXml.h"
#include "xml/XmlError.h"

namespace docmodel::docx {

std::string RelationshipsPartOf(const std::string& part) {
  const auto slash = part.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
  return folder + "_rels/" + file + ".rels";
}

std::string ResolveTarget(const std::string& source, const std::string& target) {
  if (!target.empty() && target[0] == '/') return target.substr(1);
  const auto slash = source.rfind('/');
  std::string path = slash == std::string::npos ? "" : source.substr(0, slash);
  std::string rest = target;
  while (rest.starts_with("../")) {
    const auto up = path.rfind('/');
    path = up == std::string::npos ? "" : path.substr(0, up);
    rest = rest.substr(3);
  }
  while (rest.starts_with("./")) rest = rest.substr(2);
  return path.empty() ? rest : path + "/" + rest;
}

pugi::xml_document IndexPart(const Parts& parts, const std::string& name, const char* root, const char* ns) {
  pugi::xml_document document;
  const auto found = parts.find(name);
  if (found == parts.end()) {
    document.append_child(root).append_attribute("xmlns").set_value(ns);
    return document;
  }
  // One element an entry (and the root); three attributes an entry, a fourth for an external target.
  constexpr xml::MarkupLimits kLimits{kMostIndexEntries + 1, 4 * kMostIndexEntries + 8};
  try {
    document = xml::ParseXml(found->second, {}, kLimits);
  } catch (const xml::TooMuchMarkup&) {
    throw DocxError(name + ": more than " + std::to_string(kMostIndexEntries) + " entries; docmodel reads at most " +
                    std::to_string(kMostIndexEntries));
  } catch (const xml::XmlError& error) {
    throw DocxError(name + ": malformed part of the package index: " + error.what());
  }
  if (std::string_view(document.document_element().name()) != root)
    throw DocxError(name + ": malformed part of the package index: its root is not <" + root + ">");
  return document;
}

std::vector<Relationship> ReadRelationships(const Parts& parts, const std::string& part) {
  const std::string name = RelationshipsPartOf(part);
  std::vector<Relationship> relationships;
  if (!parts.count(name)) return relationships;
  const pugi::xml_document document = IndexPart(parts, name, "Relationships", kPackageRelationships);
  for (pugi::xml_node node : document.document_element().children("Relationship")) {
    Relationship r;
    r.id = node.attribute("Id").value();
    const std::string type = node.attribute("Type").value();
    r.type = type.substr(type.rfind('/') + 1);
    r.external = std::string_view(node.attribute("TargetMode").value()) == "External";
    r.target = r.external ? node.attribute("Target").value() : ResolveTarget(part, node.attribute("Target").value());
    relationships.push_back(std::move(r));
  }
  return relationships;
}

std::string MainDocumentPart(const Parts& parts) {
  for (const auto& r : ReadRelationships(parts, ""))
    if (r.type == "officeDocument" && parts.count(r.target)) return r.target;
  throw DocxError("not a Word document: the package has no main document part");
}

}  // namespace docmodel::docx
