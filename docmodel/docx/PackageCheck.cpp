#include "docmodel/docx/PackageCheck.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/Relationships.h"
#include "unicode/AsciiCase.h"
#include "xml/ScanXml.h"
#include "xml/XmlError.h"

namespace docmodel::docx {
namespace {

constexpr std::string_view kContentTypesPart = "[Content_Types].xml";

// Part names and extensions compare without regard to ASCII case, as the package format says.
std::string Folded(std::string_view text) { return unicode::AsciiLowerCase(text); }

std::string_view Extension(std::string_view part) {
  const auto dot = part.rfind('.');
  return dot == std::string_view::npos || part.find('/', dot) != std::string_view::npos ? std::string_view() : part.substr(dot + 1);
}

// "%20" and the like in a target stand for the byte of the part's name.
std::string Unescaped(std::string_view target) {
  std::string name;
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] == '%' && i + 2 < target.size() && std::isxdigit(static_cast<unsigned char>(target[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(target[i + 2]))) {
      name += static_cast<char>(std::stoi(std::string(target.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      name += target[i];
    }
  }
  return name;
}

// The part a relationships part speaks for: "word/_rels/document.xml.rels" -> "word/document.xml".
std::string SourceOf(std::string_view rels) {
  const auto at = rels.rfind("_rels/");
  return std::string(rels.substr(0, at)) + std::string(rels.substr(at + 6, rels.size() - at - 6 - 5));
}

struct ContentTypes {
  std::set<std::string> extensions;  // folded
  std::map<std::string, std::string> overrides;  // folded part name without "/" -> type
};

ContentTypes ReadContentTypes(const PartsToWrite& parts) {
  const auto found = parts.find(kContentTypesPart);
  if (found == parts.end()) throw DocxError("the package has no [Content_Types].xml");
  ContentTypes types;
  try {
    xml::ScanXml(found->second.bytes, [&](const xml::ScannedElement& e) {
      if (e.uri != kContentTypes) return;
      if (e.local == "Default") types.extensions.insert(Folded(e.Attribute("Extension")));
      if (e.local == "Override") {
        std::string_view name = e.Attribute("PartName");
        if (name.starts_with('/')) name.remove_prefix(1);
        types.overrides[Folded(name)] = e.Attribute("ContentType");
      }
    });
  } catch (const xml::XmlError& error) {
    throw DocxError(std::string(kContentTypesPart) + ": " + error.what());
  }
  return types;
}

bool IsXml(std::string_view name, std::string_view type) {
  const std::string extension = Folded(Extension(name));
  return extension == "xml" || extension == "rels" || type.ends_with("+xml") || type.ends_with("/xml");
}

}  // namespace

void CheckPackage(const PartsToWrite& parts) {
  const ContentTypes types = ReadContentTypes(parts);
  std::set<std::string> names;
  for (const auto& [name, part] : parts) names.insert(Folded(name));
  for (const auto& [name, part] : parts) {
    if (name == kContentTypesPart) continue;
    const std::string folded = Folded(name);
    const auto overridden = types.overrides.find(folded);
    const std::string_view type = overridden != types.overrides.end() ? std::string_view(overridden->second) : std::string_view();
    if (overridden == types.overrides.end() && !types.extensions.count(Folded(Extension(name))))
      throw DocxError(std::string(name) + " has no content type in [Content_Types].xml");
    if (!IsXml(name, type)) continue;
    const bool relationships = Folded(Extension(name)) == "rels";
    const std::string source = relationships ? SourceOf(name) : std::string();
    const auto resolves = [&](const xml::ScannedElement& e) {
      if (e.local != "Relationship" || e.uri != kPackageRelationships || e.Attribute("TargetMode") == "External") return;
      const std::string target = ResolveTarget(source, Unescaped(e.Attribute("Target")));
      if (!names.count(Folded(target)))
        throw DocxError("the relationship " + std::string(e.Attribute("Id")) + " points to the part " + target + ", which the package lacks");
    };
    try {
      xml::ScanXml(part.bytes, relationships ? std::function<void(const xml::ScannedElement&)>(resolves) : nullptr);
    } catch (const xml::XmlError& error) {  // a fault of the callback's too
      throw DocxError(std::string(name) + ": " + error.what());
    }
  }
}

}  // namespace docmodel::docx
