#pragma once
// Names by namespace: a document binds a vocabulary to whatever prefix it likes ("w:", "ns0:", or
// the default namespace); renamed to the prefix that vocabulary conventionally has, its elements
// and attributes are found by that prefix ("w:p") whatever the document wrote.

#include <pugixml.hpp>

#include <span>
#include <string_view>

namespace xml {

inline constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// A vocabulary and its conventional prefix.
struct Namespace {
  std::string_view prefix;  // without ":"; never "" (the default namespace is not a convention)
  std::string_view uri;
};

// Renames every element and attribute in a namespace of `conventions` to that namespace's prefix
// (`<ns0:p>` and, under xmlns="...main", `<p>` become `<w:p>`; `ns0:val` becomes `w:val`;
// unprefixed attributes are in no namespace and stay). The document's own declarations stay; a
// conventional prefix used by a renamed name that the root does not declare is declared there,
// after the root's attributes, so that a renamed element copied out of its context still resolves
// in a part with the root's declarations. A document that already uses the conventional prefixes
// is not touched. One walk, linear in the document. Throws XmlError naming the element and its byte
// for a prefix that is not declared, for a conventional prefix bound to another namespace where a
// name uses it or where a renamed name would take it (or at the root, when any name takes it), and
// for an attribute that renaming gives the name of another one on its element.
void UseConventionalPrefixes(pugi::xml_document& document, std::span<const Namespace> conventions);

// The namespace of `element`'s name by the declarations of the element and its ancestors; "" for
// none (an unprefixed name without a default namespace, or a prefix not declared).
std::string_view NamespaceOf(pugi::xml_node element);

// The name without its prefix ("w:p" -> "p", "p" -> "p").
std::string_view LocalName(std::string_view name);

}  // namespace xml
