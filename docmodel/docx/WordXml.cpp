#include "docmodel/docx/WordXml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "docmodel/docx/DocxError.h"
#include "unicode/Utf8Check.h"

namespace docmodel::docx {

XmlDocument ParsePart(const std::string& name, const std::string& bytes, std::string_view rootName) {
  // Word writes UTF-8; a part that says it is UTF-16 by its byte order mark is left to the parser.
  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (const auto malformed = utf16 ? std::nullopt : unicode::FirstMalformedUtf8(bytes))
    throw DocxError(name + ": not UTF-8 at byte " + std::to_string(*malformed));
  XmlDocument document;
  const XmlParseResult parsed = document.load_buffer(bytes.data(), bytes.size());
  if (!parsed) throw DocxError(name + ": malformed XML at byte " + std::to_string(parsed.offset) + " (" + parsed.description + ")");
  const XmlNode root = document.document_element();
  if (std::string_view(root.name()) != rootName)
    throw DocxError(name + ": the part's root is <" + root.name() + ">, not <" + std::string(rootName) + ">");
  const XmlAttribute prefix = root.attribute("xmlns:w");
  if (std::string_view(prefix.value()) != kWordNamespace)
    throw DocxError(name + ": not in the Word namespace of the transitional format (strict files are not supported)");
  return document;
}

std::string PrintPart(const XmlDocument& document) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
  document.save(out);
  return out;
}

std::vector<XmlNode> AllAtPath(XmlNode from, std::initializer_list<std::string_view> path) {
  std::vector<XmlNode> level = {from};
  for (const std::string_view step : path) {
    std::vector<XmlNode> next;
    for (XmlNode node : level)
      for (XmlNode child : node.children())
        if (step == child.name()) next.push_back(child);
    level = std::move(next);
  }
  return level;
}

namespace {

XmlNode FirstAlong(XmlNode from, const std::string_view* step, const std::string_view* end) {
  if (step == end) return from;
  for (XmlNode child : from.children())
    if (*step == child.name())
      if (XmlNode found = FirstAlong(child, step + 1, end)) return found;
  return {};
}

}  // namespace

XmlNode FirstAtPath(XmlNode from, std::initializer_list<std::string_view> path) { return FirstAlong(from, path.begin(), path.end()); }

XmlNode OrderedChild(XmlNode parent, const char* name, std::span<const std::string_view> order) {
  const auto rank = [&](std::string_view element) {
    const auto at = std::find(order.begin(), order.end(), element);
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
  };
  const int own = rank(name);
  XmlNode after;
  for (XmlNode child : parent.children()) {
    const int r = rank(child.name());
    if (r >= 0 && r <= own) after = child;
  }
  return after ? parent.insert_child_after(name, after) : parent.prepend_child(name);
}

std::optional<bool> OnOff(XmlNode parent, const char* name) {
  const XmlNode node = parent.child(name);
  if (!node) return std::nullopt;
  const XmlAttribute value = node.attribute("w:val");
  if (!value) return true;
  const std::string_view text = value.value();
  return !(text == "0" || text == "false" || text == "off");
}

bool SaysNothing(XmlNode property) {
  const XmlAttribute value = property.attribute("w:val");
  if (!value || property.first_child() || std::next(property.attributes_begin()) != property.attributes_end()) return false;
  const std::string_view text = value.value();
  return text == "0" || text == "false" || text == "off" || text == "none";
}

std::optional<int> IntAttribute(XmlNode node, const char* name) {
  const XmlAttribute attribute = node.attribute(name);
  if (!attribute) return std::nullopt;
  const std::string_view text = attribute.value();
  double value = 0;
  // Numbers are whole in Word's files; some writers add a fraction, which is rounded.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<int>(std::lround(value));
}

std::optional<std::string> TextAttribute(XmlNode node, const char* name) {
  const XmlAttribute attribute = node.attribute(name);
  if (!attribute) return std::nullopt;
  return std::string(attribute.value());
}

XmlNode AddValue(XmlNode parent, const char* name, std::string_view value) {
  XmlNode node = parent.append_child(name);
  node.append_attribute("w:val").set_value(std::string(value).c_str());
  return node;
}

XmlNode AddFlag(XmlNode parent, const char* name, bool on) { return AddValue(parent, name, on ? "1" : "0"); }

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
