#include "docmodel/docx/WordXml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "docmodel/docx/DocxError.h"
#include "docmodel/text/DocumentLimits.h"
#include "xml/ParseXml.h"
#include "xml/PrintXml.h"
#include "xml/XmlError.h"

namespace docmodel::docx {
namespace {

// The vocabulary a name of kWordNamespaces is in, by its prefix.
std::string_view NamespaceNamed(std::string_view name) {
  const std::string_view prefix = name.substr(0, name.find(':'));
  for (const auto& vocabulary : kWordNamespaces)
    if (vocabulary.prefix == prefix) return vocabulary.uri;
  return {};
}

std::string InNamespace(std::string_view uri) { return uri.empty() ? "in no namespace" : "in the namespace " + std::string(uri); }

}  // namespace

pugi::xml_document ParsePart(const std::string& name, const std::string& bytes, std::string_view rootName) {
  pugi::xml_document document;
  try {
    document = xml::ParseXml(bytes, kWordNamespaces, {kMostElements, kMostAttributes});
  } catch (const xml::TooMuchMarkup& error) {
    throw DocxError(name + ": " + error.what() + ", more than any document holds");
  } catch (const xml::XmlError& error) {
    throw DocxError(name + ": " + error.what());
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != rootName)
    throw DocxError(name + ": the part's root is <" + std::string(xml::LocalName(root.name())) + "> " + InNamespace(xml::NamespaceOf(root)) +
                    ", not <" + std::string(xml::LocalName(rootName)) + "> " + InNamespace(NamespaceNamed(rootName)));
  return document;
}

std::string PrintPart(const pugi::xml_document& document) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
  xml::PrintXml(document, out);
  return out;
}

std::string XmlOf(pugi::xml_node element) {
  std::string out;
  xml::PrintXml(element, out);
  return out;
}

std::vector<pugi::xml_node> AllAtPath(pugi::xml_node from, std::initializer_list<std::string_view> path) {
  std::vector<pugi::xml_node> level = {from};
  for (const std::string_view step : path) {
    std::vector<pugi::xml_node> next;
    for (pugi::xml_node node : level)
      for (pugi::xml_node child : node.children())
        if (step == child.name()) next.push_back(child);
    level = std::move(next);
  }
  return level;
}

namespace {

pugi::xml_node FirstAlong(pugi::xml_node from, const std::string_view* step, const std::string_view* end) {
  if (step == end) return from;
  for (pugi::xml_node child : from.children())
    if (*step == child.name())
      if (pugi::xml_node found = FirstAlong(child, step + 1, end)) return found;
  return {};
}

}  // namespace

pugi::xml_node FirstAtPath(pugi::xml_node from, std::initializer_list<std::string_view> path) { return FirstAlong(from, path.begin(), path.end()); }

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
