#pragma once
// Small helpers for the XML of a Word file: parsing and printing a part, reading the "w:" values
// (on/off flags, numbers), unit conversions, and placing an element where the schema's order
// wants it (Word refuses a file whose elements come out of order).

#include <pugixml.hpp>

#include <initializer_list>
#include <span>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "xml/Namespaces.h"

namespace docmodel::docx {

inline constexpr char kWordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr char kRelationshipNamespace[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The vocabularies the reader looks names up in, by the prefixes Word gives them: a part that
// binds one to another prefix, or as its default namespace, is read under these.
inline constexpr xml::Namespace kWordNamespaces[] = {
    {"w", kWordNamespace},
    {"r", kRelationshipNamespace},
    {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {"mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {"m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
};

// What a file held that docmodel does not keep although it is not content (formatting such as
// highlighting or tab stops), one readable phrase each, so the caller can say so.
using Notes = std::set<std::string>;

// Parses a part (xml/ParseXml.h), its names of kWordNamespaces under their prefixes; throws
// DocxError "PART: reason" for malformed XML, more elements or attributes than docmodel reads in a part
// (docmodel/text/DocumentLimits.h), a namespace binding that cannot be read so, or a root
// other than `rootName` ("w:document").
pugi::xml_document ParsePart(const std::string& name, const std::string& bytes, std::string_view rootName);
// The part's bytes, with the XML declaration Word writes.
std::string PrintPart(const pugi::xml_document& document);
// The element as XML text (xml/PrintXml.h).
std::string XmlOf(pugi::xml_node element);

// The elements a path of child names leads to from `from` ({"w:p", "w:pPr", "w:sectPr"}), in
// document order; the first of them, or empty.
std::vector<pugi::xml_node> AllAtPath(pugi::xml_node from, std::initializer_list<std::string_view> path);
pugi::xml_node FirstAtPath(pugi::xml_node from, std::initializer_list<std::string_view> path);

// Child elements in the order the schema sets: `order` lists the element names of the parent's
// sequence. The new child goes after every sibling that the order places before it.
pugi::xml_node OrderedChild(pugi::xml_node parent, const char* name, std::span<const std::string_view> order);

// An on/off element: absent gives nullopt, present without w:val or with a true value gives true.
std::optional<bool> OnOff(pugi::xml_node parent, const char* name);
// True for a property element that changes nothing where it stands: switched off or set to zero
// (`<w:bidi w:val="0"/>`, `<w:position w:val="0"/>`), which is what its absence means too.
bool SaysNothing(pugi::xml_node property);
std::optional<int> IntAttribute(pugi::xml_node node, const char* name);
std::optional<std::string> TextAttribute(pugi::xml_node node, const char* name);
// `name` with its w:val attribute.
pugi::xml_node AddValue(pugi::xml_node parent, const char* name, std::string_view value);
pugi::xml_node AddFlag(pugi::xml_node parent, const char* name, bool on);

int Twips(float points);
float PointsOfTwips(int twips);
std::string Decimal(long value);

// Word's colour numbers hold blue, green and red bytes (red lowest); -16777216 is automatic.
inline constexpr int kAutomaticColor = -16777216;
std::string ColorText(int color);         // "RRGGBB" or "auto"
int ColorOfText(std::string_view text);   // automatic for "auto" and anything unreadable

}  // namespace docmodel::docx
