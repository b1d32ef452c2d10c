#pragma once
// Small helpers for the XML of a Word file: parsing and printing a part, reading the "w:" values
// (on/off flags, numbers), unit conversions, and placing an element where the schema's order
// wants it (Word refuses a file whose elements come out of order).

#include <initializer_list>
#include <span>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "docmodel/docx/XmlTree.h"

namespace docmodel::docx {

inline constexpr char kWordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr char kRelationshipNamespace[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// What a file held that docmodel does not keep although it is not content (formatting such as
// highlighting or tab stops), one readable phrase each, so the caller can say so.
using Notes = std::set<std::string>;

// Parses a part; throws DocxError "PART: reason" for malformed XML or a root that is not in the
// Word namespace under the prefix "w".
XmlDocument ParsePart(const std::string& name, const std::string& bytes, std::string_view rootName);
// The part's bytes, with the XML declaration Word writes.
std::string PrintPart(const XmlDocument& document);

// The elements a path of child names leads to from `from` ({"w:p", "w:pPr", "w:sectPr"}), in
// document order; the first of them, or empty.
std::vector<XmlNode> AllAtPath(XmlNode from, std::initializer_list<std::string_view> path);
XmlNode FirstAtPath(XmlNode from, std::initializer_list<std::string_view> path);

// Child elements in the order the schema sets: `order` lists the element names of the parent's
// sequence. The new child goes after every sibling that the order places before it.
XmlNode OrderedChild(XmlNode parent, const char* name, std::span<const std::string_view> order);

// An on/off element: absent gives nullopt, present without w:val or with a true value gives true.
std::optional<bool> OnOff(XmlNode parent, const char* name);
// True for a property element that changes nothing where it stands: switched off or set to zero
// (`<w:bidi w:val="0"/>`, `<w:position w:val="0"/>`), which is what its absence means too.
bool SaysNothing(XmlNode property);
std::optional<int> IntAttribute(XmlNode node, const char* name);
std::optional<std::string> TextAttribute(XmlNode node, const char* name);
// `name` with its w:val attribute.
XmlNode AddValue(XmlNode parent, const char* name, std::string_view value);
XmlNode AddFlag(XmlNode parent, const char* name, bool on);

int Twips(float points);
float PointsOfTwips(int twips);
std::string Decimal(long value);

// Word's colour numbers hold blue, green and red bytes (red lowest); -16777216 is automatic.
inline constexpr int kAutomaticColor = -16777216;
std::string ColorText(int color);         // "RRGGBB" or "auto"
int ColorOfText(std::string_view text);   // automatic for "auto" and anything unreadable

}  // namespace docmodel::docx
