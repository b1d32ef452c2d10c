#pragma once
// An attribute given twice on one element, which XML does not allow and pugixml keeps.

#include <pugixml.hpp>

namespace xml {

// The first attribute of `element` whose name an earlier one has, or the empty attribute. Linear in
// the number of attributes.
pugi::xml_attribute RepeatedAttribute(pugi::xml_node element);

}  // namespace xml
