#include "tools/quorin-format/Gb18030Text.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace tools {
namespace {

struct IconvCloser {
  void operator()(void* descriptor) const { ::iconv_close(static_cast<iconv_t>(descriptor)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

}  // namespace

std::optional<std::string> Utf8OfGb18030(std::string_view bytes) {
  const iconv_t opened = ::iconv_open("UTF-8", "GB18030");
  if (opened == reinterpret_cast<iconv_t>(-1)) return std::nullopt;  // the system has no GB18030 table
  const IconvHandle descriptor(opened);
  std::string utf8(bytes.size() * 2 + 16, '\0');  // a GB18030 character of n bytes is at most 2n in UTF-8
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* out = utf8.data();
  std::size_t outLeft = utf8.size();
  if (::iconv(opened, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  utf8.resize(utf8.size() - outLeft);
  return utf8;
}

}  // namespace tools
