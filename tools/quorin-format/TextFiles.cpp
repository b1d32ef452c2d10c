#include "tools/quorin-format/TextFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tools/quorin-format/ToolError.h"
#include "tools/quorin-format/Utf8Check.h"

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

std::string ReadUtf8File(const std::string& path) {
  std::string content = ReadTextFile(path);
  if (const auto malformed = FirstMalformedUtf8(content)) {
    const auto line = std::count(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(*malformed), '\n') + 1;
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(content[*malformed]));
    throw BadInput(path + " is not UTF-8 text (line " + std::to_string(line) + ", byte " + byte +
                   "); save it as UTF-8");
  }
  return content;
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
