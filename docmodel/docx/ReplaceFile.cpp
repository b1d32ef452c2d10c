#include "docmodel/docx/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "docmodel/docx/DocxError.h"

namespace docmodel::docx {
namespace {

#ifdef _WIN32
int CreateExclusively(const std::filesystem::path& path) {
  return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long WriteSome(int file, const char* bytes, std::size_t count) {
  return _write(file, bytes, static_cast<unsigned>(std::min<std::size_t>(count, 1u << 30)));
}
int CloseFile(int file) { return _close(file); }
#else
int CreateExclusively(const std::filesystem::path& path) { return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
long WriteSome(int file, const char* bytes, std::size_t count) { return static_cast<long>(write(file, bytes, std::min<std::size_t>(count, 1u << 30))); }
int CloseFile(int file) { return close(file); }
#endif

// The temporary file, removed unless it was renamed into place.
class Temporary {
 public:
  explicit Temporary(const std::filesystem::path& target) {
    const auto salt = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 100 && file_ < 0; ++attempt) {
      path_ = target;
      path_ += ".quorin-" + std::to_string((salt + attempt * 7919u) % 100000000u) + ".tmp";
      file_ = CreateExclusively(path_);
      if (file_ < 0 && errno != EEXIST) break;
    }
    if (file_ < 0) throw DocxError("cannot create the file");
  }
  ~Temporary() {
    if (file_ >= 0) CloseFile(file_);
    std::error_code ignored;
    if (!renamed_) std::filesystem::remove(path_, ignored);
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const long written = WriteSome(file_, bytes.data(), bytes.size());
      if (written <= 0) throw DocxError(std::string("cannot write the file: ") + std::strerror(errno));
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    const int closed = CloseFile(file_);
    file_ = -1;
    if (closed != 0) throw DocxError(std::string("cannot write the file: ") + std::strerror(errno));
  }

  void RenameOver(const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(path_, target, error);
    if (error) throw DocxError("cannot write the file: " + error.message());
    renamed_ = true;
  }

 private:
  std::filesystem::path path_;
  int file_ = -1;
  bool renamed_ = false;
};

}  // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  Temporary temporary(path);
  temporary.Write(bytes);
  temporary.RenameOver(path);
}

}  // namespace docmodel::docx
