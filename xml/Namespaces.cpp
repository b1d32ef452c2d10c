#include "xml/Namespaces.h"

#include <string>

namespace xml {

std::string_view NamespaceOf(pugi::xml_node element) {
  const std::string_view prefix = PrefixOf(element.name());
  if (prefix == "xml") return kXmlNamespace;
  const std::string declaration = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
  for (pugi::xml_node at = element; at; at = at.parent())
    if (const pugi::xml_attribute a = at.attribute(declaration.c_str())) return a.value();
  return {};
}

std::string_view PrefixOf(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

std::string_view LocalName(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace xml
