#include "docmodel/docx/WordXml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "docmodel/docx/DocxError.h"
#include "unicode/Utf8Check.h"

namespace docmodel::docx {

pugi::xml_document ParsePart(const std::string& name, const std::string& bytes, std::string_view rootName) {
  // Word writes UTF-8; a part that says it is UTF-16 by its byte order mark is left to the parser.
  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (const auto malformed = utf16 ? std::nullopt : unicode::FirstMalformedUtf8(bytes))
    throw DocxError(name + ": not UTF-8 at byte " + std::to_string(*malformed));
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) throw DocxError(name + ": malformed XML at byte " + std::to_string(parsed.offset) + " (" + parsed.description() + ")");
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != rootName)
    throw DocxError(name + ": the part's root is <" + root.name() + ">, not <" + std::string(rootName) + ">");
  const pugi::xml_attribute prefix = root.attribute("xmlns:w");
  if (std::string_view(prefix.value()) != kWordNamespace)
    throw DocxError(name + ": not in the Word namespace of the transitional format (strict files are not supported)");
  return document;
}

namespace {

// pugixml's output appended to one string, with no stream between.
class StringWriter : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& out) : out_(out) {}
  void write(const void* data, std::size_t size) override { out_.append(static_cast<const char*>(data), size); }

 private:
  std::string& out_;
};

}  // namespace

std::string PrintPart(const pugi::xml_document& document) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
  StringWriter writer(out);
  document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out;
}

pugi::xml_node OrderedChild(pugi::xml_node parent, const char* name, std::span<const std::string_view> order) {
  const auto rank = [&](std::string_view element) {
    const auto at = std::find(order.begin(), order.end(), element);
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
  };
  const int own = rank(name);
  pugi::xml_node after;
  for (pugi::xml_node child : parent.children()) {
    const int r = rank(child.name());
    if (r >= 0 && r <= own) after = child;
  }
  return after ? parent.insert_child_after(name, after) : parent.prepend_child(name);
}

std::optional<bool> OnOff(pugi::xml_node parent, const char* name) {
  const pugi::xml_node node = parent.child(name);
  if (!node) return std::nullopt;
  const pugi::xml_attribute value = node.attribute("w:val");
  if (!value) return true;
  const std::string_view text = value.value();
  return !(text == "0" || text == "false" || text == "off");
}

bool SaysNothing(pugi::xml_node property) {
  const pugi::xml_attribute value = property.attribute("w:val");
  if (!value || property.first_child() || std::next(property.attributes_begin()) != property.attributes_end()) return false;
  const std::string_view text = value.value();
  return text == "0" || text == "false" || text == "off" || text == "none";
}

std::optional<int> IntAttribute(pugi::xml_node node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return std::nullopt;
  const std::string_view text = attribute.value();
  double value = 0;
  // Numbers are whole in Word's files; some writers add a fraction, which is rounded.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<int>(std::lround(value));
}

std::optional<std::string> TextAttribute(pugi::xml_node node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return std::nullopt;
  return std::string(attribute.value());
}

pugi::xml_node AddValue(pugi::xml_node parent, const char* name, std::string_view value) {
  pugi::xml_node node = parent.append_child(name);
  node.append_attribute("w:val").set_value(std::string(value).c_str());
  return node;
}

pugi::xml_node AddFlag(pugi::xml_node parent, const char* name, bool on) { return AddValue(parent, name, on ? "1" : "0"); }

int Twips(float points) { return static_cast<int>(std::lround(static_cast<double>(points) * 20.0)); }
float PointsOfTwips(int twips) { return static_cast<float>(twips / 20.0); }
std::string Decimal(long value) { return std::to_string(value); }

std::string ColorText(int color) {
  if (color < 0) return "auto";
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return text;
}

int ColorOfText(std::string_view text) {
  if (text.size() != 6) return kAutomaticColor;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + 6, value, 16);
  if (error != std::errc() || end != text.data() + 6) return kAutomaticColor;
  const unsigned red = value >> 16, green = (value >> 8) & 0xFF, blue = value & 0xFF;
  return static_cast<int>(red | (green << 8) | (blue << 16));
}

}  // namespace docmodel::docx
