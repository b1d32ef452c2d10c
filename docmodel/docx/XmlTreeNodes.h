#pragma once
// The storage behind XmlTree's handles: nodes and attributes linked in place, and the arena of
// one document that holds them and their strings. Only XmlTree.cpp and XmlParser.cpp see it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "docmodel/docx/XmlTree.h"

namespace docmodel::docx::xmltree {

// Memory handed out in blocks and given back all at once with the document.
class Arena {
 public:
  void* Allocate(std::size_t size) {
    size = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    if (size > left_) Grow(size);
    void* at = next_;
    next_ += size;
    left_ -= size;
    return at;
  }
  template <class T>
  T* Make() {
    return new (Allocate(sizeof(T))) T{};
  }
  // A null-terminated copy of `text` in the arena.
  const char* Copy(std::string_view text) {
    if (text.empty()) return "";
    char* copy = static_cast<char*>(Allocate(text.size() + 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
  }
  // A block the arena keeps alive, for a parsed buffer (not cleared: every byte is written first).
  char* Keep(std::size_t size) {
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    return blocks_.back().get();
  }

 private:
  void Grow(std::size_t size) {
    const std::size_t block = std::max<std::size_t>(size, blockSize_);
    blockSize_ = std::min<std::size_t>(blockSize_ * 2, 1u << 20);
    next_ = Keep(block);
    left_ = block;
  }
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  std::size_t left_ = 0;
  // Small first: many documents are shells of one element; a parsed part doubles up quickly.
  std::size_t blockSize_ = 1u << 10;
};

struct Attribute {
  const char* name = "";
  const char* value = "";
  Attribute* next = nullptr;
  Attribute* previous = nullptr;
};

// Nodes and attributes are trivially destructible: the arena frees them without a walk.
struct Node {
  XmlNodeType type = node_null;
  const char* text = "";  // an element's name, a text's or CDATA section's value
  Arena* arena = nullptr;
  Node* parent = nullptr;
  Node* first = nullptr;
  Node* last = nullptr;
  Node* previous = nullptr;
  Node* next = nullptr;
  Attribute* firstAttribute = nullptr;
};

inline Node* MakeNode(Arena& arena, XmlNodeType type) {
  Node* node = arena.Make<Node>();
  node->type = type;
  node->arena = &arena;
  return node;
}

// Links `node` under `parent`, in front of `before` (at the end when null).
inline void Link(Node* parent, Node* node, Node* before) {
  node->parent = parent;
  node->next = before;
  node->previous = before ? before->previous : parent->last;
  (node->previous ? node->previous->next : parent->first) = node;
  (before ? before->previous : parent->last) = node;
}

inline void Unlink(Node* node) {
  Node* parent = node->parent;
  (node->previous ? node->previous->next : parent->first) = node->next;
  (node->next ? node->next->previous : parent->last) = node->previous;
  node->parent = node->previous = node->next = nullptr;
}

// Appends `attribute` to the owner's (few) attributes.
inline void LinkAttribute(Node* owner, Attribute* attribute) {
  Attribute** end = &owner->firstAttribute;
  while (*end) {
    attribute->previous = *end;
    end = &(*end)->next;
  }
  *end = attribute;
}

// `name` equals the null-terminated `text`, compared no further than their first difference.
inline bool Same(std::string_view name, const char* text) {
  for (const char c : name)
    if (*text++ != c) return false;
  return *text == '\0';
}

// Whether none of the eight bytes at `at` is below 0x40, where all of XML's markup characters and
// white space lie, so that Chinese text (bytes from 0x80) and letters are passed over eight at a
// time; the caller guarantees that eight bytes are there.
inline bool NoneBelow0x40(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  return ((word | (word << 1)) & kHigh) == kHigh;  // each byte's 0x80 or 0x40 set
}

// Parses `size` bytes at `buffer` (writable, one byte more holding '\0') in place into `document`.
XmlParseResult Parse(char* buffer, std::size_t size, Node* document);

}  // namespace docmodel::docx::xmltree
