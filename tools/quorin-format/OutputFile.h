#pragma once
// A file the tool writes: its bytes go to a temporary file beside the target, created under a
// fresh random name that nobody else holds (exclusively, so a planted link or someone's existing
// ".part" file is never followed, reused or removed), and Commit puts it in the target's place.
// Until then the target is untouched; a file never committed takes its temporary file away.

#include <string>
#include <string_view>

namespace tools {

class OutputFile {
 public:
  // Creates the temporary file. Throws BadInput "cannot write TARGET: reason", naming a missing
  // folder as `cp` does ("the folder DIR does not exist"); folders are never made.
  explicit OutputFile(std::string target);
  ~OutputFile();
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&&) = delete;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& Target() const { return target_; }
  // The temporary file, for writers that want a path; they may replace it by renaming onto it.
  const std::string& TemporaryPath() const { return temporary_; }

  // Appends to the temporary file; throws BadInput "cannot write TARGET: reason".
  void Write(std::string_view bytes);
  // Renames the temporary file over the target; throws BadInput as Write does.
  void Commit();

 private:
  [[noreturn]] void Fail(const std::string& reason) const;
  std::string target_;
  std::string temporary_;
  int descriptor_ = -1;
  bool committed_ = false;
};

}  // namespace tools
