#pragma once
// Names by namespace: a document binds a vocabulary to whatever prefix it likes ("w:", "ns0:", or
// the default namespace); ParseXml renames its elements and attributes to the prefix the
// vocabulary conventionally has, so that they are found by that prefix ("w:p") whatever the
// document wrote.

#include <pugixml.hpp>

#include <string_view>

namespace xml {

inline constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// A vocabulary and its conventional prefix.
struct Namespace {
  std::string_view prefix;  // without ":"; never "" (the default namespace is not a convention)
  std::string_view uri;
};

// The namespace of `element`'s name by the declarations of the element and its ancestors; "" for
// none (an unprefixed name without a default namespace, or a prefix not declared).
std::string_view NamespaceOf(pugi::xml_node element);

// The name's prefix without ":" ("w:p" -> "w", "p" -> "").
std::string_view PrefixOf(std::string_view name);
// The name without its prefix ("w:p" -> "p", "p" -> "p").
std::string_view LocalName(std::string_view name);

}  // namespace xml
