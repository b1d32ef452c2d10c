#include <gtest/gtest.h>

#include "unicode/NearestName.h"

namespace {

TEST(NearestNameTest, FindsTheNameAFewEditsAwayOrNone) {
  const std::vector<std::string> known = {"--output", "--otherinfo", "--jobs", "-o", "fontSize", "fontName"};
  const struct {
    const char* typed;
    std::optional<std::string> meant;
  } cases[] = {{"--ouput", "--output"},     {"--outptu", "--output"},  {"--OUTPUT", "--output"},
               {"--job", "--jobs"},         {"fontsise", "fontSize"},  {"--colour", std::nullopt},
               {"-x", std::nullopt},        {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(unicode::NearestName(c.typed, known), c.meant) << c.typed;
}

}  // namespace
