// Work shared among threads: every item done once, and a failure stops the rest and comes back.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "tools/quorin-format/SharedWork.h"

namespace tools::testing {
namespace {

TEST(SharedWork, DoesEveryItemOnce) {
  for (const std::size_t count : {0u, 1u, 3u, 1000u}) {
    std::vector<std::atomic<int>> done(count);
    SharedWork work(count, 4, [&](std::size_t i) { ++done[i]; });
    work.Wait();
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(done[i], 1) << i << " of " << count;
  }
}

TEST(SharedWork, FailureStopsTheRestAndIsRethrown) {
  std::atomic<int> started = 0;
  SharedWork work(100000, 4, [&](std::size_t i) {
    ++started;
    if (i == 10) throw std::runtime_error("item 10");
  });
  EXPECT_THROW(
      try { work.Wait(); } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "item 10");
        throw;
      },
      std::runtime_error);
  EXPECT_LT(started, 100000);
}

}  // namespace
}  // namespace tools::testing
