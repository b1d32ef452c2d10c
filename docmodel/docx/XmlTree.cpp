#include "docmodel/docx/XmlTree.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "docmodel/docx/XmlTreeNodes.h"
#include "unicode/Utf.h"

namespace docmodel::docx {

using xmltree::Attribute;
using xmltree::Node;

namespace {

bool Named(const Node* node, std::string_view name) { return node->type == node_element && xmltree::Same(name, node->text); }

bool HoldsChildren(const Node* node) { return node && (node->type == node_element || node->type == node_document); }

bool HoldsText(const Node* node) { return node && (node->type == node_pcdata || node->type == node_cdata); }

// ---- printing

// How each byte is written: 0 as it is, 1 through its entity or character reference.
constexpr std::array<bool, 256> EscapedIn(bool attribute) {
  std::array<bool, 256> escaped{};
  for (int c = 0; c < 32; ++c) escaped[c] = attribute || (c != '\t' && c != '\n' && c != '\r');
  escaped['&'] = escaped['<'] = true;
  escaped['>'] = !attribute;
  escaped['"'] = attribute;
  return escaped;
}
constexpr std::array<bool, 256> kEscapedInText = EscapedIn(false);
constexpr std::array<bool, 256> kEscapedInValue = EscapedIn(true);

void AppendEscaped(std::string& out, const char* text, const std::array<bool, 256>& escaped) {
  const char* const end = text + std::strlen(text);
  while (text < end) {
    const char* run = text;
    // Every byte written escaped lies below 0x40.
    while (text < end && !escaped[static_cast<unsigned char>(*text)]) text += end - text >= 8 && xmltree::NoneBelow0x40(text) ? 8 : 1;
    out.append(run, static_cast<std::size_t>(text - run));
    if (text == end) return;
    switch (const char c = *text++) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        out += "&#";
        out += std::to_string(static_cast<int>(static_cast<unsigned char>(c)));
        out += ';';
    }
  }
}

void AppendCData(std::string& out, const char* text) {
  out += "<![CDATA[";
  for (const char* end; (end = std::strstr(text, "]]>")); text = end + 2) {
    out.append(text, static_cast<std::size_t>(end - text) + 2);
    out += "]]><![CDATA[";
  }
  out += text;
  out += "]]>";
}

// Writes the start of `node`; true when its children follow.
bool Open(const Node* node, std::string& out) {
  switch (node->type) {
    case node_element:
      out += '<';
      out += node->text;
      for (const Attribute* a = node->firstAttribute; a; a = a->next) {
        out += ' ';
        out += a->name;
        out += "=\"";
        AppendEscaped(out, a->value, kEscapedInValue);
        out += '"';
      }
      out += node->first ? ">" : "/>";
      return node->first != nullptr;
    case node_document: return node->first != nullptr;
    case node_pcdata: AppendEscaped(out, node->text, kEscapedInText); return false;
    case node_cdata: AppendCData(out, node->text); return false;
    default: return false;
  }
}

void Close(const Node* node, std::string& out) {
  if (node->type != node_element) return;
  out += "</";
  out += node->text;
  out += '>';
}

// ---- copying

Node* CopyOne(const Node* source, xmltree::Arena& arena) {
  const bool share = source->arena == &arena;  // strings of the same document are shared
  const auto text = [&](const char* s) { return share ? s : arena.Copy(s); };
  Node* copy = xmltree::MakeNode(arena, source->type);
  copy->text = text(source->text);
  for (const Attribute* a = source->firstAttribute; a; a = a->next) {
    Attribute* attribute = arena.Make<Attribute>();
    attribute->name = text(a->name);
    attribute->value = text(a->value);
    xmltree::LinkAttribute(copy, attribute);
  }
  return copy;
}

// A detached deep copy of `source` in `arena`, made without recursion.
Node* CopyTree(const Node* source, xmltree::Arena& arena) {
  Node* top = CopyOne(source, arena);
  const Node* from = source;
  Node* to = top;
  while (true) {
    if (from->first) {
      from = from->first;
      Node* copy = CopyOne(from, arena);
      xmltree::Link(to, copy, nullptr);
      to = copy;
      continue;
    }
    while (from != source && !from->next) {
      from = from->parent;
      to = to->parent;
    }
    if (from == source) return top;
    from = from->next;
    Node* copy = CopyOne(from, arena);
    xmltree::Link(to->parent, copy, nullptr);
    to = copy;
  }
}

}  // namespace

// ---- attributes

const char* XmlAttribute::name() const { return attribute_ ? attribute_->name : ""; }
const char* XmlAttribute::value() const { return attribute_ ? attribute_->value : ""; }

int XmlAttribute::as_int(int fallback) const {
  if (!attribute_) return fallback;
  const char* text = attribute_->value;
  while (*text == ' ' || *text == '\t') ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const long long value = std::strtoll(hex ? text + 2 : text, nullptr, hex ? 16 : 10);
  const long long clamped = std::min<long long>(value, negative ? 2147483648LL : 2147483647LL);
  return static_cast<int>(negative ? -clamped : clamped);
}

bool XmlAttribute::as_bool(bool fallback) const {
  if (!attribute_) return fallback;
  const char first = attribute_->value[0];
  return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

bool XmlAttribute::set_value(std::string_view value) {
  if (!attribute_) return false;
  attribute_->value = owner_->arena->Copy(value);
  return true;
}

XmlAttribute XmlAttribute::next_attribute() const { return attribute_ ? XmlAttribute(attribute_->next, owner_) : XmlAttribute(); }

// ---- text

const char* XmlText::get() const {
  if (!element_) return "";
  for (const Node* child = element_->first; child; child = child->next)
    if (HoldsText(child)) return child->text;
  return "";
}

bool XmlText::set(std::string_view text) {
  if (!HoldsChildren(element_)) return false;
  for (Node* child = element_->first; child; child = child->next)
    if (HoldsText(child)) {
      child->text = element_->arena->Copy(text);
      return true;
    }
  return XmlNode(element_).append_child(node_pcdata).set_value(text);
}

// ---- nodes

XmlNode::Iterator& XmlNode::Iterator::operator++() {
  do node_ = node_->next;
  while (node_ && name_ && !Named(node_, name_));
  return *this;
}

XmlNode::AttributeIterator& XmlNode::AttributeIterator::operator++() {
  attribute_ = attribute_->next;
  return *this;
}

XmlNodeType XmlNode::type() const { return node_ ? node_->type : node_null; }
const char* XmlNode::name() const { return node_ && node_->type == node_element ? node_->text : ""; }
const char* XmlNode::value() const { return HoldsText(node_) ? node_->text : ""; }
XmlNode XmlNode::parent() const { return XmlNode(node_ ? node_->parent : nullptr); }
XmlNode XmlNode::first_child() const { return XmlNode(node_ ? node_->first : nullptr); }
XmlNode XmlNode::last_child() const { return XmlNode(node_ ? node_->last : nullptr); }
XmlNode XmlNode::next_sibling() const { return XmlNode(node_ ? node_->next : nullptr); }
XmlNode XmlNode::previous_sibling() const { return XmlNode(node_ ? node_->previous : nullptr); }

XmlNode XmlNode::next_sibling(std::string_view name) const {
  for (Node* at = node_ ? node_->next : nullptr; at; at = at->next)
    if (Named(at, name)) return XmlNode(at);
  return {};
}

XmlNode XmlNode::previous_sibling(std::string_view name) const {
  for (Node* at = node_ ? node_->previous : nullptr; at; at = at->previous)
    if (Named(at, name)) return XmlNode(at);
  return {};
}

XmlNode XmlNode::child(std::string_view name) const {
  for (Node* at = node_ ? node_->first : nullptr; at; at = at->next)
    if (Named(at, name)) return XmlNode(at);
  return {};
}

XmlNode XmlNode::find_child_by_attribute(std::string_view name, std::string_view attribute, std::string_view value) const {
  for (XmlNode at : children())
    if (Named(at.node_, name) && at.attribute(attribute) && xmltree::Same(value, at.attribute(attribute).value())) return at;
  return {};
}

XmlAttribute XmlNode::attribute(std::string_view name) const {
  for (Attribute* at = node_ ? node_->firstAttribute : nullptr; at; at = at->next)
    if (xmltree::Same(name, at->name)) return XmlAttribute(at, node_);
  return {};
}

XmlAttribute XmlNode::first_attribute() const { return node_ ? XmlAttribute(node_->firstAttribute, node_) : XmlAttribute(); }

XmlNode::Range<XmlNode::Iterator> XmlNode::children() const { return {Iterator(node_ ? node_->first : nullptr, nullptr), Iterator()}; }

XmlNode::Range<XmlNode::Iterator> XmlNode::children(const char* name) const {
  return {Iterator(child(name).node_, name), Iterator()};
}

XmlNode::Range<XmlNode::AttributeIterator> XmlNode::attributes() const { return {attributes_begin(), attributes_end()}; }

XmlNode::AttributeIterator XmlNode::attributes_begin() const {
  return AttributeIterator(node_ ? node_->firstAttribute : nullptr, node_);
}

XmlNode XmlNode::NextInDocument(XmlNode from) const {
  const Node* at = from.node_;
  if (at->first) return XmlNode(at->first);
  while (at != node_ && !at->next) at = at->parent;
  return at == node_ ? XmlNode() : XmlNode(at->next);
}

XmlNode XmlNode::Insert(Node* fresh, Node* before) {
  xmltree::Link(node_, fresh, before);
  return XmlNode(fresh);
}

XmlNode XmlNode::append_child(std::string_view name) { return insert_child_before(name, XmlNode()); }

XmlNode XmlNode::append_child(XmlNodeType type) {
  if (!HoldsChildren(node_) || (type != node_pcdata && type != node_cdata)) return {};
  return Insert(xmltree::MakeNode(*node_->arena, type), nullptr);
}

XmlNode XmlNode::prepend_child(std::string_view name) { return insert_child_before(name, first_child()); }

XmlNode XmlNode::insert_child_after(std::string_view name, XmlNode after) {
  if (!after || after.node_->parent != node_) return {};
  return insert_child_before(name, after.next_sibling());
}

XmlNode XmlNode::insert_child_before(std::string_view name, XmlNode before) {
  if (!HoldsChildren(node_) || (before && before.node_->parent != node_)) return {};
  Node* element = xmltree::MakeNode(*node_->arena, node_element);
  element->text = node_->arena->Copy(name);
  return Insert(element, before.node_);
}

XmlAttribute XmlNode::append_attribute(std::string_view name) {
  if (!node_ || node_->type != node_element) return {};
  Attribute* attribute = node_->arena->Make<Attribute>();
  attribute->name = node_->arena->Copy(name);
  xmltree::LinkAttribute(node_, attribute);
  return XmlAttribute(attribute, node_);
}

XmlNode XmlNode::append_copy(XmlNode node) { return insert_copy_before(node, XmlNode()); }

XmlNode XmlNode::insert_copy_before(XmlNode node, XmlNode before) {
  if (!HoldsChildren(node_) || !node || node.type() == node_document || (before && before.node_->parent != node_)) return {};
  return Insert(CopyTree(node.node_, *node_->arena), before.node_);
}

XmlNode XmlNode::append_move(XmlNode node) {
  if (!HoldsChildren(node_) || !node || !node.node_->parent || node.node_->arena != node_->arena) return {};
  for (const Node* at = node_; at; at = at->parent)
    if (at == node.node_) return {};  // into itself
  xmltree::Unlink(node.node_);
  return Insert(node.node_, nullptr);
}

bool XmlNode::remove_child(XmlNode node) {
  if (!node_ || !node || node.node_->parent != node_) return false;
  xmltree::Unlink(node.node_);
  return true;
}

bool XmlNode::remove_child(std::string_view name) { return remove_child(child(name)); }

bool XmlNode::remove_attribute(XmlAttribute attribute) {
  if (!node_ || !attribute || attribute.owner_ != node_) return false;
  Attribute* a = attribute.attribute_;
  (a->previous ? a->previous->next : node_->firstAttribute) = a->next;
  if (a->next) a->next->previous = a->previous;
  return true;
}

bool XmlNode::set_value(std::string_view value) {
  if (!HoldsText(node_)) return false;
  node_->text = node_->arena->Copy(value);
  return true;
}

void XmlNode::print(std::string& out) const {
  if (!node_) return;
  const Node* at = node_;
  while (true) {
    if (Open(at, out)) {
      at = at->first;
      continue;
    }
    while (at != node_ && !at->next) {
      at = at->parent;
      Close(at, out);
    }
    if (at == node_) return;
    at = at->next;
  }
}

// ---- documents

XmlDocument::XmlDocument() { Reset(); }
XmlDocument::~XmlDocument() = default;

XmlDocument::XmlDocument(XmlDocument&& other) noexcept : XmlNode(other.node_), arena_(std::move(other.arena_)) { other.node_ = nullptr; }

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept {
  arena_ = std::move(other.arena_);
  node_ = other.node_;
  other.node_ = nullptr;
  return *this;
}

void XmlDocument::Reset() {
  arena_ = std::make_unique<xmltree::Arena>();
  node_ = xmltree::MakeNode(*arena_, node_document);
}

XmlNode XmlDocument::document_element() const {
  for (Node* at = node_ ? node_->first : nullptr; at; at = at->next)
    if (at->type == node_element) return XmlNode(at);
  return {};
}

XmlParseResult XmlDocument::load_buffer(const void* bytes, std::size_t size) {
  Reset();
  std::string_view text(static_cast<const char*>(bytes), size);
  std::size_t skipped = 0;
  std::string converted;
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(skipped = 3);
  } else if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    // UTF-16 with its byte order mark: read as the UTF-8 it stands for (offsets count in that).
    const bool little = text[0] == '\xFF';
    std::u16string units;
    for (std::size_t i = 2; i + 1 < size; i += 2) {
      const auto low = static_cast<unsigned char>(text[i + (little ? 0 : 1)]), high = static_cast<unsigned char>(text[i + (little ? 1 : 0)]);
      units.push_back(static_cast<char16_t>(low | high << 8));
    }
    converted = unicode::ToUtf8(units);
    text = converted;
  }
  char* buffer = arena_->Keep(text.size() + 1);
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  XmlParseResult result = xmltree::Parse(buffer, text.size(), node_);
  if (!result) {
    result.offset += skipped;
    Reset();
  }
  return result;
}

}  // namespace docmodel::docx
