#pragma once
// Printing a pugixml tree as XML text, raw. pugixml's own printer writes a character reference
// with two digits at least ("&#09;"); this one writes what XML readers and our earlier files have
// ("&#9;"), so that a part read and written again comes out as it went in.

#include <pugixml.hpp>

#include <string>

namespace xml {

// `node` and all it holds appended to `out`: no declaration, no indentation, an element without
// children as `<a/>`, attribute values in double quotes. Text escapes &, < and >; attribute values
// escape &, < and "; both write control characters as character references (tab, line feed and
// carriage return too in values, where a reader would make spaces of them). CDATA stays CDATA, a
// "]]>" in it split over two sections. A document prints its children; comments, processing
// instructions and declarations print nothing (a parsed document holds none).
void PrintXml(pugi::xml_node node, std::string& out);

}  // namespace xml
