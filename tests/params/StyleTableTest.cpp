#include "params/StyleRecord.h"

#include <gtest/gtest.h>

#include "params/BuiltinParameters.h"
#include "params/ParseStyleList.h"

namespace params {
namespace {

TEST(StyleTableTest, LookupOfAnUnnamedKindInsertsAnEmptyRecordIntoTheCopyOnly) {
  StyleTable parsed;
  ParseStyleList(DefaultStyleList(), parsed);
  StyleTable copy = parsed;
  const StyleRecord& record = copy.Lookup(u"Unnamed");
  EXPECT_EQ(record.kind, u"Unnamed");
  for (const auto& value : record.fontPart) EXPECT_EQ(value, u"");
  for (const auto& value : record.paragraphPart) EXPECT_EQ(value, u"");
  EXPECT_EQ(copy.Size(), 12u);
  EXPECT_EQ(parsed.Size(), 11u);
  EXPECT_EQ(parsed.Find(u"Unnamed"), nullptr);
  EXPECT_EQ(copy.Lookup(u"Judge").fontPart[3], u"16");
}

}  // namespace
}  // namespace params
