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
  // On one thread nothing after the failing item starts; on several, items already taken may
  // still finish, and the failure comes back all the same.
  for (const unsigned threads : {1u, 4u}) {
    std::atomic<int> started = 0;
    SharedWork work(1000, threads, [&](std::size_t i) {
      ++started;
      if (i == 10) throw std::runtime_error("item 10");
    });
    try {
      work.Wait();
      ADD_FAILURE() << threads << " threads: no failure came back";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "item 10") << threads << " threads";
    }
    if (threads == 1) {
      EXPECT_EQ(started, 11);
    }
  }
}

}  // namespace
}  // namespace tools::testing
