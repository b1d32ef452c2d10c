#include "files/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/FileError.h"
#include "unicode/Utf.h"
#include "unicode/Utf8Check.h"

namespace files {

std::string ReadFileBytes(const std::string& path) {
  const std::filesystem::path native(std::u8string(path.begin(), path.end()));
  std::ifstream in(native, std::ios::binary);
  if (!in) {
    const bool missing = errno == ENOENT;
    throw FileError("cannot read " + path + ": " + (missing ? "no such file" : std::strerror(errno)), missing);
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw FileError("cannot read " + path + ": " + std::strerror(errno));
  return content.str();
}

std::string TextOfBytes(std::string bytes, const std::string& path) {
  if (unicode::HasUtf16ByteOrderMark(bytes)) return unicode::Utf8OfMarkedUtf16(bytes);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  if (const auto malformed = unicode::FirstMalformedUtf8(bytes)) {
    const auto line = std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(*malformed), '\n') + 1;
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(bytes[*malformed]));
    throw FileError(path + " is not UTF-8 text (line " + std::to_string(line) + ", byte " + byte + "); save it as UTF-8");
  }
  return bytes;
}

std::string ReadTextFile(const std::string& path) { return TextOfBytes(ReadFileBytes(path), path); }

}  // namespace files
