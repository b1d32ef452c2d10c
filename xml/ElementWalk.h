#pragma once
// Walking the elements below a node in document order without recursion, so that a part nested a
// hundred thousand deep costs nodes, not stack.

#include <pugixml.hpp>

namespace xml {

// `from` or the first element among its next siblings; empty when there is none.
inline pugi::xml_node ElementFrom(pugi::xml_node from) {
  while (from && from.type() != pugi::node_element) from = from.next_sibling();
  return from;
}

// Calls `enter` with every element below `top` (not `top` itself) in document order and `leave`
// with each once its descendants have been entered and left. The calls may rename elements and
// change attributes, not add or remove nodes.
template <class Enter, class Leave>
void WalkElementsBelow(pugi::xml_node top, Enter enter, Leave leave) {
  pugi::xml_node at = ElementFrom(top.first_child());
  while (at) {
    enter(at);
    if (const pugi::xml_node child = ElementFrom(at.first_child())) {
      at = child;
      continue;
    }
    while (true) {
      leave(at);
      if (const pugi::xml_node next = ElementFrom(at.next_sibling())) {
        at = next;
        break;
      }
      at = at.parent();
      if (at == top) return;
    }
  }
}

// Calls `visit` with every element below `top`, in document order.
template <class Visit>
void ForEachElementBelow(pugi::xml_node top, Visit visit) {
  WalkElementsBelow(top, visit, [](pugi::xml_node) {});
}

}  // namespace xml
