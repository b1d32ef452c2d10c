#pragma once
// Reading XML into a pugixml document, refusing what pugixml itself takes but a careful reader must
// not: a document type declaration, entities other than the five predefined ones, an attribute
// given twice, a second root element.

#include <pugixml.hpp>

#include <string_view>

namespace xml {

// `bytes` (UTF-8, or UTF-16 with its byte order mark) as a document of elements, attributes, text
// and CDATA. The five predefined entities and character references are decoded; line ends read as
// line feeds, and in attribute values line ends and tabs as spaces; text of white space only is kept
// when it is its element's one child (`<w:t> </w:t>`), else dropped; comments, processing
// instructions and the XML declaration are dropped. Throws XmlError naming the fault and its byte
// (of the UTF-8 form, for UTF-16) for bytes that are not UTF-8, malformed XML (pugixml's own
// description), a NUL byte or another control character XML does not allow, a document type
// declaration (so no entity is ever expanded), an undefined entity, a character reference to a
// character XML does not allow, an "&" that starts no reference, an attribute given twice on one
// element, and a second root element. Names keep the prefixes the bytes give them (see
// Namespaces.h).
pugi::xml_document ParseXml(std::string_view bytes);

}  // namespace xml
