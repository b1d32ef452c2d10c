#pragma once
// The XML tree the parts of a Word file are read into and built in: elements, attributes, text
// and CDATA, held in one arena per document. Nodes and attributes are small handles; an empty
// handle is safe to call (it answers empty names, values and handles, and ignores writes). Names
// and values are null-terminated UTF-8, parsed in place from a copy of the part's bytes.
//
// Parsing keeps what a Word file's reader needs and refuses what would make it unsafe: the five
// predefined entities and character references are decoded (others stay as written); comments,
// processing instructions and the XML declaration are dropped; text of white space only is kept
// when it is an element's one child (`<w:t> </w:t>`), else dropped; a document type declaration
// is refused, so no entity is ever expanded. Printing is raw (no indentation).

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace docmodel::docx {

enum XmlNodeType { node_null, node_document, node_element, node_pcdata, node_cdata };

namespace xmltree {
class Arena;
struct Attribute;
struct Node;
}  // namespace xmltree

class XmlAttribute {
 public:
  XmlAttribute() = default;

  explicit operator bool() const { return attribute_ != nullptr; }
  bool empty() const { return attribute_ == nullptr; }
  const char* name() const;   // "" when empty
  const char* value() const;  // "" when empty
  // `fallback` when empty; else the leading decimal (or 0x hexadecimal) number, 0 when none.
  int as_int(int fallback = 0) const;
  // `fallback` when empty; else true when the value starts with 1, t, T, y or Y.
  bool as_bool(bool fallback = false) const;
  bool set_value(std::string_view value);
  XmlAttribute next_attribute() const;
  bool operator==(const XmlAttribute&) const = default;

 private:
  friend class XmlNode;
  XmlAttribute(xmltree::Attribute* attribute, xmltree::Node* owner) : attribute_(attribute), owner_(owner) {}
  xmltree::Attribute* attribute_ = nullptr;
  xmltree::Node* owner_ = nullptr;
};

class XmlNode;

// The first text or CDATA child of an element.
class XmlText {
 public:
  const char* get() const;  // "" when there is none
  bool set(std::string_view text);  // replaces it, or adds one

 private:
  friend class XmlNode;
  explicit XmlText(xmltree::Node* element) : element_(element) {}
  xmltree::Node* element_;
};

class XmlNode {
 public:
  XmlNode() = default;

  // Iterates over sibling nodes, all of them or those of one name.
  class Iterator {
   public:
    using value_type = XmlNode;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(xmltree::Node* node, const char* name) : node_(node), name_(name) {}
    XmlNode operator*() const { return XmlNode(node_); }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return node_ == other.node_; }

   private:
    xmltree::Node* node_ = nullptr;
    const char* name_ = nullptr;
  };
  class AttributeIterator {
   public:
    using value_type = XmlAttribute;
    using difference_type = std::ptrdiff_t;
    AttributeIterator() = default;
    AttributeIterator(xmltree::Attribute* attribute, xmltree::Node* owner) : attribute_(attribute), owner_(owner) {}
    XmlAttribute operator*() const { return XmlAttribute(attribute_, owner_); }
    AttributeIterator& operator++();
    AttributeIterator operator++(int) {
      AttributeIterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const AttributeIterator& other) const { return attribute_ == other.attribute_; }

   private:
    xmltree::Attribute* attribute_ = nullptr;
    xmltree::Node* owner_ = nullptr;
  };
  template <class It>
  struct Range {
    It first, last;
    It begin() const { return first; }
    It end() const { return last; }
  };

  explicit operator bool() const { return node_ != nullptr; }
  bool empty() const { return node_ == nullptr; }
  bool operator==(const XmlNode&) const = default;

  XmlNodeType type() const;
  const char* name() const;   // an element's name; "" for other nodes
  const char* value() const;  // the text of a text or CDATA node; "" for other nodes

  XmlNode parent() const;
  XmlNode first_child() const;
  XmlNode last_child() const;
  XmlNode next_sibling() const;
  XmlNode next_sibling(std::string_view name) const;       // the next element of that name
  XmlNode previous_sibling() const;
  XmlNode previous_sibling(std::string_view name) const;   // the previous element of that name
  XmlNode child(std::string_view name) const;              // the first child element of that name
  // The first child element `name` whose attribute `attribute` has the value `value`.
  XmlNode find_child_by_attribute(std::string_view name, std::string_view attribute, std::string_view value) const;
  XmlAttribute attribute(std::string_view name) const;
  XmlAttribute first_attribute() const;
  XmlText text() const { return XmlText(node_); }

  Range<Iterator> children() const;
  Range<Iterator> children(const char* name) const;  // `name` must outlive the loop
  Range<AttributeIterator> attributes() const;
  AttributeIterator attributes_begin() const;
  AttributeIterator attributes_end() const { return {}; }

  // The first node below this one (depth first, in document order) for which `match` is true.
  template <class Match>
  XmlNode find_node(Match match) const {
    for (XmlNode at = NextInDocument(*this); at; at = NextInDocument(at))
      if (match(at)) return at;
    return {};
  }

  // Calls `visit` with every node below this one, depth first, in document order.
  template <class Visit>
  void traverse(Visit visit) const {
    for (XmlNode at = NextInDocument(*this); at; at = NextInDocument(at)) visit(at);
  }

  // New nodes, made in this node's document; each gives the empty handle on an empty node.
  XmlNode append_child(std::string_view name);
  XmlNode append_child(XmlNodeType type);  // a text or CDATA node
  XmlNode prepend_child(std::string_view name);
  XmlNode insert_child_after(std::string_view name, XmlNode after);
  XmlNode insert_child_before(std::string_view name, XmlNode before);
  XmlAttribute append_attribute(std::string_view name);
  // A deep copy of `node` (of any document) as the last child, or in front of `before`.
  XmlNode append_copy(XmlNode node);
  XmlNode insert_copy_before(XmlNode node, XmlNode before);
  // `node`, a node of this document, moved from where it stands to the end of the children.
  XmlNode append_move(XmlNode node);
  bool remove_child(XmlNode node);
  bool remove_child(std::string_view name);  // the first child element of that name
  bool remove_attribute(XmlAttribute attribute);
  bool set_value(std::string_view value);  // of a text or CDATA node

  // The node (and what it holds) as XML text, appended to `out`.
  void print(std::string& out) const;

 protected:
  friend class XmlAttribute;
  friend class XmlText;
  friend class XmlDocument;
  explicit XmlNode(xmltree::Node* node) : node_(node) {}
  // The node after `from` in a depth-first walk that stays below `*this`.
  XmlNode NextInDocument(XmlNode from) const;
  XmlNode Insert(xmltree::Node* fresh, xmltree::Node* before);
  xmltree::Node* node_ = nullptr;
};

struct XmlParseResult {
  bool ok = true;
  std::size_t offset = 0;       // byte at which parsing stopped
  const char* description = "";
  explicit operator bool() const { return ok; }
};

// A whole document: owns its nodes. Movable; handles stay valid while it lives.
class XmlDocument : public XmlNode {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&& other) noexcept;
  XmlDocument& operator=(XmlDocument&& other) noexcept;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Replaces the document by the one `bytes` hold (UTF-8, or UTF-16 with its byte order mark).
  XmlParseResult load_buffer(const void* bytes, std::size_t size);
  XmlParseResult load_string(std::string_view text) { return load_buffer(text.data(), text.size()); }
  XmlNode document_element() const;  // the first element, or empty
  void save(std::string& out) const { print(out); }

 private:
  void Reset();
  std::unique_ptr<xmltree::Arena> arena_;
};

}  // namespace docmodel::docx
