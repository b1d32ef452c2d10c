#include "xml/RepeatedAttribute.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

namespace xml {
namespace {

// Elements of a Word file carry a handful of attributes: compared pairwise they need no set.
constexpr std::size_t kComparedPairwise = 8;

pugi::xml_attribute RepeatedAmongFew(pugi::xml_node element) {
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
    for (pugi::xml_attribute b = element.first_attribute(); b != a; b = b.next_attribute())
      if (std::strcmp(a.name(), b.name()) == 0) return a;
  return {};
}

}  // namespace

pugi::xml_attribute RepeatedAttribute(pugi::xml_node element) {
  std::size_t count = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) ++count;
  if (count <= kComparedPairwise) return RepeatedAmongFew(element);
  std::unordered_set<std::string_view> names;
  names.reserve(count);
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
    if (!names.insert(a.name()).second) return a;
  return {};
}

}  // namespace xml
