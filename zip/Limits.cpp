/*
 * Words a byte limit exactly: 1572864 stays "1572864 bytes", and 0 is "0 bytes", not "0 MB".
 */
#include "zip/Limits.h"

namespace ziparchive {

std::string LimitText(std::uint64_t bytes) {
  constexpr std::uint64_t kMegabyte = 1u << 20;
  if (bytes >= kMegabyte && bytes % kMegabyte == 0) return std::to_string(bytes / kMegabyte) + " MB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace ziparchive
