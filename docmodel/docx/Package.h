#pragma once
// The zip package of a Word file: its parts by name.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "zip/Entry.h"
#include "zip/Reader.h"

namespace docmodel::docx {

using Parts = std::map<std::string, std::string>;  // part name (no leading "/") -> bytes

// The archive a package was read from, kept so that the parts written back as they were read are
// copied from it raw (compressed as the file holds them) instead of deflated again.
struct SourceArchive {
  std::shared_ptr<ziparchive::Reader> archive;
  std::map<std::string, const ziparchive::Entry*> entries;  // part name -> its entry in `archive`
};

// Every part of the package at `path`, and into `source`, if given, the archive they came from;
// throws DocxError "PATH: reason" when it cannot be read.
Parts ReadPackage(const std::string& path, SourceArchive* source = nullptr);

// A part to write: its bytes and, if they are exactly the bytes of a part read, its entry in the
// archive it was read from, which is copied raw.
struct PartToWrite {
  std::string_view bytes;
  const ziparchive::Entry* copied = nullptr;
};
using PartsToWrite = std::map<std::string_view, PartToWrite>;  // part name -> part

// Writes `parts` as a package (each part deflated, or copied raw from `source`) into a fresh file
// beside `path`, created exclusively, then renamed over `path`, so a failure leaves no
// half-written file and touches no other file; throws DocxError "PATH: reason".
void WritePackage(const std::string& path, const PartsToWrite& parts, const SourceArchive* source = nullptr);
void WritePackage(const std::string& path, const Parts& parts);

}  // namespace docmodel::docx
