#pragma once
// The text an element holds, read whole.

#include <pugixml.hpp>

#include <string>

namespace xml {

// Every text and CDATA child of `element`, in order: a text split by a comment, a processing
// instruction or a CDATA section reads as one (pugixml's text() and child_value() give the first
// piece only). "" for none or an empty handle.
std::string TextOf(pugi::xml_node element);

}  // namespace xml
