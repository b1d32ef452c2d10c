#pragma once
// The zip package of a Word file: its parts by name.

#include <map>
#include <string>
#include <string_view>

#include "docmodel/docx/ZipArchive.h"

namespace docmodel::docx {

using Parts = std::map<std::string, std::string>;  // part name (no leading "/") -> bytes

using CompressedParts = std::map<std::string, CompressedPart>;  // part name -> its bytes compressed as read

// Every part of the package at `path`, and into `compressed`, if given, each part's compressed
// form; throws DocxError "PATH: reason" when it cannot be read.
Parts ReadPackage(const std::string& path, CompressedParts* compressed = nullptr);

// A part to write: its bytes and, if they are exactly the bytes of a part read, its compressed form.
struct PartToWrite {
  std::string_view bytes;
  const CompressedPart* compressed = nullptr;
};
using PartsToWrite = std::map<std::string_view, PartToWrite>;  // part name -> part

// Writes `parts` as a package (each part deflated, or copied compressed) to a fresh file beside
// `path`, created exclusively, then renames it over `path`, so a failure leaves no half-written
// file and touches no other file; throws DocxError "PATH: reason".
void WritePackage(const std::string& path, const PartsToWrite& parts);
void WritePackage(const std::string& path, const Parts& parts);

}  // namespace docmodel::docx
