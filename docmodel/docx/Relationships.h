#pragma once
// The package's index: relationships from a part to the parts it uses, and the content types.

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "docmodel/docx/Package.h"

namespace docmodel::docx {

inline constexpr char kRelationshipTypes[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
inline constexpr char kPackageRelationships[] = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr char kContentTypes[] = "http://schemas.openxmlformats.org/package/2006/content-types";

struct Relationship {
  std::string id;
  std::string type;    // the last word of the type ("styles", "header", "officeDocument")
  std::string target;  // the part name it points to, resolved against its source; external targets as written
  bool external = false;
};

// "word/document.xml" -> "word/_rels/document.xml.rels"; "" (the package) -> "_rels/.rels".
std::string RelationshipsPartOf(const std::string& part);
std::string ResolveTarget(const std::string& source, const std::string& target);

// The relationships of `part` (none when it has no relationships part); throws DocxError for a
// malformed one.
std::vector<Relationship> ReadRelationships(const Parts& parts, const std::string& part);

// The package's main document part; throws DocxError when there is none.
std::string MainDocumentPart(const Parts& parts);

// Parses a part of the package index (relationships, content types) or starts an empty one with
// `root` in `ns`.
pugi::xml_document IndexPart(const Parts& parts, const std::string& name, const char* root, const char* ns);

}  // namespace docmodel::docx
