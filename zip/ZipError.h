#pragma once
// The one failure of reading or writing a zip archive: the reason alone, in words a clerk can act
// on ("the entry word/document.xml is damaged (its checksum does not match)"); the caller names
// the file.

#include <stdexcept>
#include <string>

namespace ziparchive {

class ZipError : public std::runtime_error {
 public:
  // `notAnArchive`: the file is no zip archive at all (it may be a document of another kind).
  explicit ZipError(const std::string& reason, bool notAnArchive = false) : std::runtime_error(reason), notAnArchive_(notAnArchive) {}
  bool NotAnArchive() const { return notAnArchive_; }

 private:
  bool notAnArchive_;
};

}  // namespace ziparchive
