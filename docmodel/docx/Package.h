#pragma once
// The zip package of a Word file: its parts by name.

#include <map>
#include <string>

namespace docmodel::docx {

using Parts = std::map<std::string, std::string>;  // part name (no leading "/") -> bytes

// Every part of the package at `path`; throws DocxError "PATH: reason" when it cannot be read.
Parts ReadPackage(const std::string& path);

// Writes `parts` as a package (each part deflated) to a fresh file beside `path`, created
// exclusively, then renames it over `path`, so a failure leaves no half-written file and touches
// no other file; throws DocxError "PATH: reason".
void WritePackage(const std::string& path, const Parts& parts);

}  // namespace docmodel::docx
