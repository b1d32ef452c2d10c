#include "xml/ParseXml.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "unicode/Quoted.h"
#include "unicode/Utf.h"
#include "unicode/Utf8Check.h"
#include "xml/ElementWalk.h"
#include "xml/MarkupCount.h"
#include "xml/PrefixRenamer.h"
#include "xml/References.h"
#include "xml/RepeatedAttribute.h"
#include "xml/XmlError.h"

namespace xml {
namespace {

// References are left as written by pugixml and decoded by CheckTree, which can tell an undefined
// one from one decoded; a document type is parsed only to be refused. Comments, processing
// instructions and the declaration are not kept.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_wconv_attribute | pugi::parse_eol | pugi::parse_ws_pcdata_single | pugi::parse_doctype;

[[noreturn]] void Malformed(std::ptrdiff_t offset, const std::string& description) {
  throw XmlError("malformed XML at byte " + std::to_string(offset) + " (" + description + ")");
}

std::string Element(pugi::xml_node element) { return "<" + unicode::Shortened(element.name()) + ">"; }

// Where an element starts: its "<", before the name pugixml points at.
std::ptrdiff_t StartOf(pugi::xml_node element) { return element.offset_debug() - 1; }

// UTF-16 with its byte order mark, as the UTF-8 it stands for (held in `converted`); else `bytes`,
// which must be UTF-8.
std::string_view Utf8Of(std::string_view bytes, std::string& converted) {
  if (!unicode::HasUtf16ByteOrderMark(bytes)) {
    if (const auto malformed = unicode::FirstMalformedUtf8(bytes)) throw XmlError("not UTF-8 at byte " + std::to_string(*malformed));
    return bytes;
  }
  converted = unicode::Utf8OfMarkedUtf16(bytes);
  return converted;
}

// Whether one of the eight bytes at `at` is below 0x20 (a subtraction borrows into that byte's top
// bit, which the byte itself lacks), so that text is passed over eight bytes at a time; the caller
// guarantees that eight bytes are there.
bool HoldsAControl(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return ((word - 0x2020202020202020ull) & ~word & 0x8080808080808080ull) != 0;
}

// XML allows no control character but tab, line feed and carriage return, written or referenced.
void RefuseControlCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.size() - i >= 8 && !HoldsAControl(text.data() + i)) {
      i += 7;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') continue;
    if (c == 0) Malformed(static_cast<std::ptrdiff_t>(i), "a NUL byte");
    char code[8];
    std::snprintf(code, sizeof code, "%04X", c);
    Malformed(static_cast<std::ptrdiff_t>(i), std::string("the control character U+") + code + ", which XML does not allow");
  }
}

void RequireWithin(std::string_view text, MarkupLimits limits) {
  const MarkupCount count = CountMarkup(text, limits.elements, limits.attributes);
  if (count.elements > limits.elements) throw TooMuchMarkup("more than " + std::to_string(limits.elements) + " elements");
  if (count.attributes > limits.attributes) throw TooMuchMarkup("more than " + std::to_string(limits.attributes) + " attributes");
}

void RequireOneRootAndNoDocumentType(const pugi::xml_document& document, std::string_view text) {
  pugi::xml_node root;
  for (const pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_doctype) {
      const auto at = text.rfind("<!DOCTYPE", static_cast<std::size_t>(node.offset_debug()));
      Malformed(at == std::string_view::npos ? node.offset_debug() : static_cast<std::ptrdiff_t>(at),
                "a document type declaration (<!DOCTYPE>), refused so that no entity is ever expanded");
    }
    if (node.type() != pugi::node_element) continue;
    if (root) Malformed(StartOf(node), "a second root element " + Element(node) + " after " + Element(root));
    root = node;
  }
}

void DecodeAttributes(pugi::xml_node element, std::string& decoded) {
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
    if (!std::strchr(a.value(), '&')) continue;
    if (const auto fault = DecodeReferences(a.value(), decoded))
      Malformed(StartOf(element), Described(*fault) + " in the attribute " + unicode::Shortened(a.name()) + " of " + Element(element));
    a.set_value(decoded.data(), decoded.size());
  }
}

void DecodeText(pugi::xml_node element, std::string& decoded) {
  for (pugi::xml_node text = element.first_child(); text; text = text.next_sibling()) {
    if (text.type() != pugi::node_pcdata || !std::strchr(text.value(), '&')) continue;
    if (const auto fault = DecodeReferences(text.value(), decoded))
      Malformed(text.offset_debug(), Described(*fault) + " in the text of " + Element(element));
    text.set_value(decoded.data(), decoded.size());
  }
}

// One walk: every attribute value and text decoded (CDATA holds no references; a document without
// an "&" none at all), names renamed to the conventional prefixes, an attribute given twice
// refused (after renaming, so that two prefixes of one namespace count as one).
void CheckTree(pugi::xml_document& document, bool references, std::span<const Namespace> conventions) {
  std::optional<PrefixRenamer> renamer;
  if (!conventions.empty()) renamer.emplace(conventions);
  std::string decoded;
  WalkElementsBelow(
      document,
      [&](pugi::xml_node element) {
        if (references) DecodeAttributes(element, decoded);
        if (renamer) renamer->Enter(element);
        if (const pugi::xml_attribute repeated = RepeatedAttribute(element))
          Malformed(renamer ? renamer->StartOfEntered(element) : StartOf(element),
                    "the attribute " + unicode::Shortened(repeated.name()) + " given twice on " + Element(element));
        if (references) DecodeText(element, decoded);
      },
      [&](pugi::xml_node) {
        if (renamer) renamer->Leave();
      });
  if (renamer) renamer->DeclareAtRoot(document.document_element());
}

}  // namespace

pugi::xml_document ParseXml(std::string_view bytes, std::span<const Namespace> conventions, MarkupLimits limits) {
  std::string converted;
  const std::string_view text = Utf8Of(bytes, converted);
  RequireWithin(text, limits);
  RefuseControlCharacters(text);
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!parsed) Malformed(parsed.offset, parsed.description());
  RequireOneRootAndNoDocumentType(document, text);
  CheckTree(document, text.find('&') != std::string_view::npos, conventions);
  return document;
}

}  // namespace xml
