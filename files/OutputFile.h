#pragma once
// The one way files are written: the bytes go to a temporary file beside the target, created under
// a fresh random name that nobody else holds (exclusively, so a planted link or someone's existing
// file is never followed, reused or removed), and Commit renames it into the target's place. Until
// then the target is untouched; a file never committed takes its temporary file away, so a failure
// leaves neither a half-written target nor a temporary file behind.
//
// A target that is not a regular file (a device, a FIFO, a socket) or a link that stands for one
// (/dev/stdout, /proc/self/fd/1) is never replaced: the bytes are staged in the temporary folder and
// Commit writes them into the target as it stands. A folder is refused.

#include <cstdint>
#include <string>
#include <string_view>

namespace files {

class OutputFile {
 public:
  // Creates the temporary file beside `target` (a UTF-8 path). Throws FileError "cannot write
  // TARGET: reason", naming a missing folder as `cp` does ("the folder DIR does not exist");
  // folders are never made.
  explicit OutputFile(std::string target);
  ~OutputFile();
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&&) = delete;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& Target() const { return target_; }
  // The temporary file, for writers that want a path; they may replace it by renaming onto it.
  const std::string& TemporaryPath() const { return temporary_; }

  // Appends to the temporary file; throws FileError "cannot write TARGET: reason".
  void Write(std::string_view bytes);
  // Writes over bytes written before, from `offset`, for formats that fill in a header once what
  // follows it is written (a zip entry's sizes and checksum); the next Write appends at the end
  // still. The range must lie within what is written. Throws FileError as Write does.
  void WriteAt(std::uint64_t offset, std::string_view bytes);
  // Renames the temporary file over the target; throws FileError as Write does.
  void Commit();

 private:
  [[noreturn]] void Fail(const std::string& reason) const;
  std::string target_;
  std::string temporary_;
  int descriptor_ = -1;
  bool writtenThrough_ = false;  // the target is a device, a FIFO or a link standing for one
  bool committed_ = false;
};

// Replaces `target` with `bytes` through an OutputFile.
void ReplaceFile(const std::string& target, std::string_view bytes);

}  // namespace files
