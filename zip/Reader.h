#pragma once
// A zip archive read from a file: its entries as its directory lists them, each entry's bytes
// inflated and checked against its CRC-32 on demand. The file is read whole into memory once, so
// that no file stays open (on Windows an open file could not be replaced by a save over it) and a
// file changed later changes nothing read or copied from it. Not for two threads at once.
//
// Refused, with ZipError naming the reason: no zip archive at all (ZipError::NotAnArchive); a
// damaged directory; an archive split across several files; an entry whose local header does not
// match the directory; bytes after the archive's end; and the entries Directory.h refuses
// (encrypted ones, other compression methods, names outside the archive or that differ only in
// case, more or larger entries than the limits allow).

#include <memory>
#include <string>
#include <vector>

#include "zip/Entry.h"
#include "zip/Handles.h"
#include "zip/Limits.h"

namespace ziparchive {

class Reader {
 public:
  // Reads the archive at `path` (a UTF-8 path). Throws files::FileError when the file cannot be
  // read, ZipError when it is refused.
  explicit Reader(const std::string& path, const Limits& limits = {});

  const std::vector<Entry>& Entries() const { return entries_; }
  // The entry's bytes, inflated; throws ZipError "the entry NAME is damaged" when they do not
  // inflate to the size the directory gives, "(its checksum does not match)" for another CRC-32.
  std::string Read(const Entry& entry);

 private:
  friend class Writer;  // copies entries raw
  zip_t* Archive() const { return archive_.get(); }

  std::unique_ptr<const std::string> bytes_;  // the archive's file, read in place by archive_
  ArchiveHandle archive_;
  std::vector<Entry> entries_;
};

}  // namespace ziparchive
