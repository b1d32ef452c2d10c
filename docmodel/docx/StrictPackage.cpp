#include "docmodel/docx/StrictPackage.h"

#include <array>
#include <string_view>
#include <utility>

namespace docmodel::docx {
namespace {

constexpr std::string_view kStrictRoot = "http://purl.oclc.org/ooxml/";
constexpr std::string_view kTransitionalRoot = "http://schemas.openxmlformats.org/";

// Strict names after kStrictRoot and their transitional names after kTransitionalRoot.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kNames = {{
    {"wordprocessingml/main", "wordprocessingml/2006/main"},
    {"officeDocument/relationships", "officeDocument/2006/relationships"},
    {"officeDocument/math", "officeDocument/2006/math"},
    {"officeDocument/extendedProperties", "officeDocument/2006/extended-properties"},
    {"officeDocument/customProperties", "officeDocument/2006/custom-properties"},
    {"officeDocument/docPropsVTypes", "officeDocument/2006/docPropsVTypes"},
    {"officeDocument/sharedTypes", "officeDocument/2006/sharedTypes"},
    {"drawingml/main", "drawingml/2006/main"},
    {"drawingml/wordprocessingDrawing", "drawingml/2006/wordprocessingDrawing"},
    {"drawingml/picture", "drawingml/2006/picture"},
    {"drawingml/chart", "drawingml/2006/chart"},
    {"drawingml/diagram", "drawingml/2006/diagram"},
}};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

// Drops the root's strict conformance attribute, whatever prefix the part gives the Word namespace
// (` w:conformance="strict"`, ` ns0:conformance="strict"`).
void DropStrictConformance(std::string& text) {
  constexpr std::string_view kAttribute = ":conformance=\"strict\"";
  for (std::size_t at = text.find(kAttribute); at != std::string::npos; at = text.find(kAttribute, at)) {
    std::size_t start = at;
    while (start > 0 && text[start - 1] != ' ' && text[start - 1] != '<' && text[start - 1] != '"') --start;
    if (start > 0 && text[start - 1] == ' ' && start < at) text.erase(start - 1, at + kAttribute.size() - start + 1);
    else at += kAttribute.size();
  }
}

}  // namespace

std::vector<std::string> ReadStrictAsTransitional(Parts& parts) {
  std::vector<std::string> renamed;
  for (auto& [name, bytes] : parts) {
    if (!(name.ends_with(".xml") || name.ends_with(".rels")) || bytes.find(kStrictRoot) == std::string::npos) continue;
    for (const auto& [strict, transitional] : kNames)
      ReplaceAll(bytes, std::string(kStrictRoot) + std::string(strict), std::string(kTransitionalRoot) + std::string(transitional));
    DropStrictConformance(bytes);
    renamed.push_back(name);
  }
  return renamed;
}

}  // namespace docmodel::docx
