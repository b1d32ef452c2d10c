#pragma once
// A zip archive written to a file through files::OutputFile: nothing reaches the target until
// Commit, which writes the entries in the order they were given, each dated 1 January 1980, into
// the temporary file as they are made, and renames the finished file over the target. The same
// entries give the same bytes. A writer not committed, or whose Commit fails, leaves the target as
// it was and nothing beside it.

#include <concepts>
#include <set>
#include <string>
#include <string_view>

#include "files/OutputFile.h"
#include "zip/Entry.h"
#include "zip/Handles.h"
#include "zip/OutputSink.h"
#include "zip/Reader.h"

namespace ziparchive {

class Writer {
 public:
  // Creates the temporary file beside `target` (a UTF-8 path); throws files::FileError as
  // OutputFile does. Entries added are deflated at `level` (0 to 9).
  Writer(const std::string& target, int level);

  // An entry of `bytes`, deflated. NOTE: the bytes are read by Commit, not here: they must stay
  // alive and unchanged until then.
  void Add(std::string_view name, std::string_view bytes);
  template <class Temporary>
    requires std::same_as<Temporary, std::string>
  void Add(std::string_view name, Temporary&& bytes) = delete;  // a temporary is gone by Commit
  // `entry` of `source` under its own name, copied raw: its compressed bytes as they stand there,
  // neither inflated nor deflated again. A stored entry's CRC-32 is checked as Commit copies it, a
  // deflated one's is not (Read it to check it). NOTE: `source` must stay alive until Commit.
  void Copy(const Reader& source, const Entry& entry);
  // Add and Copy throw ZipError for a name without bytes, with a NUL byte or longer than 65535
  // bytes, and for one given before or differing from one given before only in ASCII case (an
  // archive the Reader would refuse).

  // Writes the archive and puts it in the target's place; once. Throws files::FileError when the
  // file cannot be written, ZipError when libzip fails.
  void Commit();

 private:
  void Admit(std::string_view name);
  zip_uint64_t Added(std::string_view name, SourceHandle source);

  files::OutputFile file_;
  OutputSink sink_;
  ArchiveHandle archive_;  // writes through sink_ into file_
  int level_;
  std::set<std::string> foldedNames_;
};

}  // namespace ziparchive
