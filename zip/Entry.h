#pragma once
// One entry of an archive read, as its directory describes it.

#include <cstdint>
#include <string>

namespace ziparchive {

struct Entry {
  std::string name;  // the bytes the archive holds (UTF-8 in any archive written today); a folder's ends in "/"
  std::uint64_t size = 0;            // inflated
  std::uint64_t compressedSize = 0;  // as the archive holds it
  bool deflated = false;             // else stored
  std::uint64_t index = 0;           // its place in the archive's directory
};

}  // namespace ziparchive
