#include "tools/quorin-format/TextFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/quorin-format/InputFile.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/Utf8Check.h"

namespace tools {
namespace {

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

std::string ReadTextFile(const std::string& path) {
  RequireRegularFile(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BadInput("cannot read " + path + ": " + Reason(errno));
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw BadInput("cannot read " + path + ": " + Reason(errno));
  return content.str();
}

std::string ReadUtf8File(const std::string& path) {
  std::string content = ReadTextFile(path);
  if (const auto malformed = unicode::FirstMalformedUtf8(content)) {
    const auto line = std::count(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(*malformed), '\n') + 1;
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(content[*malformed]));
    throw BadInput(path + " is not UTF-8 text (line " + std::to_string(line) + ", byte " + byte +
                   "); save it as UTF-8");
  }
  return content;
}

OutputFile StageFile(const std::string& path, std::string_view content) {
  OutputFile file(path);
  file.Write(content);
  return file;
}

void WriteFileAtomically(const std::string& path, std::string_view content) { StageFile(path, content).Commit(); }

}  // namespace tools
