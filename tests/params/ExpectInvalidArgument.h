#pragma once
// Runs a parse that must fail with the invalid-argument failure carrying exactly `message`.

#include <gtest/gtest.h>

#include "params/InvalidArgument.h"

namespace params {

template <class Parse>
void ExpectInvalidArgument(const Parse& parse, const char* message) {
  try {
    parse();
    ADD_FAILURE() << "no failure, expected: " << message;
  } catch (const InvalidArgument& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

}  // namespace params
