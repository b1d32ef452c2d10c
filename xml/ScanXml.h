#pragma once
// Checking that bytes are well-formed XML with namespaces, by a streaming scan (expat, Debian's
// libexpat1-dev) that builds no tree: a check of many parts costs one pass over their bytes and
// no memory in proportion to them. pugixml only ever parses into a tree, so it cannot serve here.

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace xml {

// One start tag as the scan sees it: its namespace and local name, and its attributes, each named
// by its namespace and local name (an unprefixed attribute in no namespace). Valid during the call.
struct ScannedElement {
  std::string_view uri;
  std::string_view local;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;  // "uri local" or "local" -> value
  // The value of the unprefixed attribute `local`, or "" when there is none.
  std::string_view Attribute(std::string_view local) const;
};

// Scans `bytes` (UTF-8, or UTF-16 with its byte order mark) and calls `element` for each start tag
// in document order, if given. Throws XmlError naming the fault and the byte where it stands for
// malformed XML, a prefix not declared, and a document type declaration (refused, so that no
// entity is ever expanded).
void ScanXml(std::string_view bytes, const std::function<void(const ScannedElement&)>& element = {});

}  // namespace xml
