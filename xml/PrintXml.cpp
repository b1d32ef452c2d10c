#include "xml/PrintXml.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace xml {
namespace {

// Whether each byte is written escaped (1) or as it is (0).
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

// Whether none of the eight bytes at `at` is below 0x40, where every byte that is escaped lies, so
// that Chinese text (bytes from 0x80) and letters are passed over eight at a time; the caller
// guarantees that eight bytes are there.
bool NoneBelow0x40(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  return ((word | (word << 1)) & kHigh) == kHigh;  // each byte's 0x80 or 0x40 set
}

void AppendEscaped(std::string& out, const char* text, const std::array<bool, 256>& escaped) {
  const char* const end = text + std::strlen(text);
  while (text < end) {
    const char* run = text;
    while (text < end && !escaped[static_cast<unsigned char>(*text)]) text += end - text >= 8 && NoneBelow0x40(text) ? 8 : 1;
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

// Writes the start of `node`, whose first child is `first`; true when its children follow.
bool Open(pugi::xml_node node, pugi::xml_node first, std::string& out) {
  switch (node.type()) {
    case pugi::node_element:
      out += '<';
      out += node.name();
      for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        out += ' ';
        out += a.name();
        out += "=\"";
        AppendEscaped(out, a.value(), kEscapedInValue);
        out += '"';
      }
      out += first ? ">" : "/>";
      return static_cast<bool>(first);
    case pugi::node_document: return static_cast<bool>(first);
    case pugi::node_pcdata: AppendEscaped(out, node.value(), kEscapedInText); return false;
    case pugi::node_cdata: AppendCData(out, node.value()); return false;
    default: return false;
  }
}

void Close(pugi::xml_node node, std::string& out) {
  if (node.type() != pugi::node_element) return;
  out += "</";
  out += node.name();
  out += '>';
}

}  // namespace

void PrintXml(pugi::xml_node node, std::string& out) {
  if (!node) return;
  pugi::xml_node at = node;
  while (true) {
    if (const pugi::xml_node first = at.first_child(); Open(at, first, out)) {
      at = first;
      continue;
    }
    while (at != node && !at.next_sibling()) {
      at = at.parent();
      Close(at, out);
    }
    if (at == node) return;
    at = at.next_sibling();
  }
}

}  // namespace xml
