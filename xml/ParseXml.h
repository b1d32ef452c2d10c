#pragma once
// Reading XML into a pugixml document, refusing what pugixml itself takes but a careful reader must
// not (a document type declaration, entities other than the five predefined ones, an attribute
// given twice, a second root element), its names by namespace.

#include <pugixml.hpp>

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

#include "xml/Namespaces.h"

namespace xml {

// `bytes` (UTF-8, or UTF-16 with its byte order mark) as a document of elements, attributes, text
// and CDATA. The five predefined entities and character references are decoded; line ends read as
// line feeds, and in attribute values line ends and tabs as spaces; text of white space only is kept
// when it is its element's one child (`<w:t> </w:t>`), else dropped; comments, processing
// instructions and the XML declaration are dropped. One walk of the tree after pugixml's parse,
// linear in the document.
//
// Names of a namespace in `conventions` are renamed to its conventional prefix (`<ns0:p>` and,
// under xmlns="...main", `<p>` become `<w:p>`; `ns0:val` becomes `w:val`; unprefixed attributes are
// in no namespace and stay). The document's own declarations stay; a conventional prefix that a
// renamed name takes and the root does not declare is declared there, after the root's
// attributes, and so is a prefix declared below the root (on a paragraph, a run) that the root
// lacks, unless two elements bind it to different namespaces, so that an element copied out of
// its context still resolves in a part with the root's declarations. A document that already
// uses the conventional prefixes and declares them all at its root comes out as it went in.
// Without conventions, names stay as written and prefixes are not looked up (kept
// fragments whose prefixes the part they go back into binds).
//
// Throws XmlError naming the fault and its byte (of the UTF-8 form, for UTF-16) for bytes that are
// not UTF-8, malformed XML (pugixml's own description), a NUL byte or another control character
// XML does not allow, a document type declaration (so no entity is ever expanded), an undefined
// entity, a character reference to a character XML does not allow, an "&" that starts no
// reference, an attribute given twice on one element (also under two prefixes of one namespace),
// a second root element; and with conventions, for a prefix that is not declared and for a
// conventional prefix bound to another namespace where a name uses it or where a renamed name
// would take it (or at the root, when any name takes it).
//
// `limits` bound the elements and attributes, counted on the bytes before the parse
// (xml/MarkupCount.h): beyond them, XmlError "more than N elements" before any node is made.
struct MarkupLimits {
  std::size_t elements = std::numeric_limits<std::size_t>::max();
  std::size_t attributes = std::numeric_limits<std::size_t>::max();
};
pugi::xml_document ParseXml(std::string_view bytes, std::span<const Namespace> conventions = {}, MarkupLimits limits = {});

}  // namespace xml
