#pragma once
// What an archive may hold before it is refused unread, so that a zip bomb or a directory of
// millions of entries stays harmless.

#include <cstdint>
#include <string>

namespace ziparchive {

struct Limits {
  std::uint64_t largestArchive = 1u << 30;  // the archive's file, read whole into memory
  std::uint64_t mostEntries = 1u << 20;     // in its directory
  std::uint64_t largestEntry = 256u << 20;  // one entry, inflated
  std::uint64_t largestTotal = 1u << 30;    // every entry, inflated
};

// A limit as a refusal names it: "256 MB", or "100 bytes" when it is no whole number of megabytes.
std::string LimitText(std::uint64_t bytes);

}  // namespace ziparchive
