#include "xml/ScanXml.h"

#include <expat.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "xml/XmlError.h"

namespace xml {
namespace {

constexpr char kSeparator = '\x01';  // between a name's namespace and its local name

struct ParserFree {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using Parser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree>;

std::pair<std::string_view, std::string_view> Split(const XML_Char* name) {
  const std::string_view whole(name);
  const auto at = whole.find(kSeparator);
  if (at == std::string_view::npos) return {{}, whole};
  return {whole.substr(0, at), whole.substr(at + 1)};
}

struct Scan {
  XML_Parser parser = nullptr;
  const std::function<void(const ScannedElement&)>* element = nullptr;
  ScannedElement scanned;
  std::string names;  // the attributes' "uri local" names of the current element
  std::vector<std::size_t> ends;
  bool doctype = false;
  std::string failure;  // an exception of the callback, carried past expat
};

void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& scan = *static_cast<Scan*>(data);
  std::tie(scan.scanned.uri, scan.scanned.local) = Split(name);
  scan.scanned.attributes.clear();
  scan.names.clear();
  scan.ends.clear();
  for (const XML_Char** a = attributes; *a; a += 2) {
    const auto [uri, local] = Split(a[0]);
    if (!uri.empty()) (scan.names += uri) += ' ';
    scan.names += local;
    scan.ends.push_back(scan.names.size());
  }
  std::size_t from = 0, i = 0;
  for (const XML_Char** a = attributes; *a; a += 2, ++i) {
    scan.scanned.attributes.emplace_back(std::string_view(scan.names).substr(from, scan.ends[i] - from), a[1]);
    from = scan.ends[i];
  }
  try {
    (*scan.element)(scan.scanned);
  } catch (const std::exception& error) {
    scan.failure = error.what();
    XML_StopParser(scan.parser, XML_FALSE);
  }
}

void XMLCALL StartDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  auto& scan = *static_cast<Scan*>(data);
  scan.doctype = true;
  XML_StopParser(scan.parser, XML_FALSE);
}

}  // namespace

std::string_view ScannedElement::Attribute(std::string_view name) const {
  for (const auto& [attribute, value] : attributes)
    if (attribute == name) return value;
  return {};
}

void ScanXml(std::string_view bytes, const std::function<void(const ScannedElement&)>& element) {
  const Parser parser(XML_ParserCreateNS(nullptr, kSeparator));
  if (!parser) throw XmlError("cannot scan XML: out of memory");
  Scan scan;
  scan.parser = parser.get();
  scan.element = &element;
  XML_SetUserData(parser.get(), &scan);
  if (element) XML_SetStartElementHandler(parser.get(), StartElement);
  XML_SetStartDoctypeDeclHandler(parser.get(), StartDoctype);
  // Fed in pieces that an int counts, the last one final.
  constexpr std::size_t kPiece = std::numeric_limits<int>::max() / 2;
  std::size_t at = 0;
  XML_Status status = XML_STATUS_OK;
  do {
    const std::size_t length = std::min(kPiece, bytes.size() - at);
    const bool last = at + length == bytes.size();
    status = XML_Parse(parser.get(), bytes.data() + at, static_cast<int>(length), last ? XML_TRUE : XML_FALSE);
    at += length;
  } while (status == XML_STATUS_OK && at < bytes.size());
  if (status == XML_STATUS_OK) return;
  const auto byte = std::to_string(XML_GetCurrentByteIndex(parser.get()));
  if (!scan.failure.empty()) throw XmlError(scan.failure);
  if (scan.doctype) throw XmlError("a document type declaration (<!DOCTYPE>) at byte " + byte + ", refused so that no entity is ever expanded");
  throw XmlError("malformed XML at byte " + byte + " (" + XML_ErrorString(XML_GetErrorCode(parser.get())) + ")");
}

}  // namespace xml
