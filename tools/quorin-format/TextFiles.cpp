#include "tools/quorin-format/TextFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

std::string ReadTextFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw BadInput("cannot read " + path + ": it is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BadInput("cannot read " + path + ": " + Reason(errno));
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw BadInput("cannot read " + path + ": " + Reason(errno));
  return content.str();
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".part-" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw BadInput("cannot write " + path + ": " + Reason(errno));
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) {
      const int error = errno;
      std::filesystem::remove(temporary);
      throw BadInput("cannot write " + path + ": " + Reason(error));
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary);
    throw BadInput("cannot write " + path + ": " + error.message());
  }
}

}  // namespace tools
