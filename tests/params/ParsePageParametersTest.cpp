/*
 * Feeds page strings to the parser and compares all fields of the resulting record at once. Each
 * record starts with "old" in every field, so a field the parser left alone can be told from one
 * it set. Most inputs are numbered values such as "a3" or "b17", which show where a stored field
 * came from: part A fills fields 0 to 7, and part B value k lands in field k + 8. The case tables
 * cover the optional tail of part B and the state left behind when a value is missing.
 */
#include "params/ParsePageParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/BuiltinParameters.h"
#include "ExpectInvalidArgument.h"

namespace params {
namespace {

using Fields = std::vector<std::u16string>;

// Widens byte by byte, so the result is right only for ASCII input.
std::u16string Text(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// "<prefix>0|<prefix>1|...", with `overrides` replacing single positions.
std::u16string Values(const std::string& prefix, int count, std::vector<std::pair<int, std::u16string>> overrides = {}) {
  std::u16string text;
  for (int k = 0; k < count; ++k) {
    // The separator goes between values only, so an empty override still holds its place:
    // replacing position 1 of three by u"" gives "b0||b2".
    if (k > 0) text += u"|";
    std::u16string value = Text(prefix + std::to_string(k));
    for (const auto& [at, replacement] : overrides)
      if (at == k) value = replacement;
    text += value;
  }
  return text;
}

PageRecord OldRecord() {
  PageRecord record;
  for (std::size_t k = 0; k < PageRecord::kFieldCount; ++k) record.Field(k) = u"old";
  return record;
}

Fields FieldsOf(const PageRecord& record) {
  Fields fields;
  for (std::size_t k = 0; k < PageRecord::kFieldCount; ++k) fields.push_back(record.Field(k));
  return fields;
}

// Fields [from, to) expected to hold part A/B position values "a<k>" / "b<k - 8>".
void ExpectFromString(Fields& fields, std::size_t from, std::size_t to) {
  for (std::size_t k = from; k < to; ++k) fields[k] = k < 8 ? Text("a" + std::to_string(k)) : Text("b" + std::to_string(k - 8));
}

// What the parser writes to fields 25 to 31 when part B announces no grid block.
const Fields kNoGridBlock = {u"", u"", u"", u"宋体", u"0", u"0", u"26"};

Fields WithNoGridBlock(Fields fields) {
  std::copy(kNoGridBlock.begin(), kNoGridBlock.end(), fields.begin() + 25);
  return fields;
}

// The grid block is not left alone: fields 25 to 31 take the fallback values, and no "old"
// survives.
TEST(ParsePageParametersTest, DefaultListSetsEveryFieldButTheGridBlock) {
  PageRecord record = OldRecord();
  ParsePageParameters(DefaultPageList(), record);
  const Fields expected = {u"70.9", u"70.9", u"87.9", u"87.9", u"0", u"0", u"595.35", u"841.995021629334",
                           u"-1", u"true", u"3", u"1", u"0", u"0.0", u"0.0", u"14", u"0", u"仿宋_GB2312",
                           u"", u"0.0", u"1.0", u"", u"1.0", u"0.0", u"-1",
                           u"", u"", u"", u"宋体", u"0", u"0", u"26", u"3.5", u"4"};
  EXPECT_EQ(FieldsOf(record), expected);
}

TEST(ParsePageParametersTest, AnythingButTwoPartsChangesNothing) {
  // These split into one, three, one and three parts; the parser returns without throwing.
  for (std::u16string_view pageinfo : {u"", u"a▼b▼", u"a|b|c", u"▼▼"}) {
    PageRecord record = OldRecord();
    ParsePageParameters(pageinfo, record);
    EXPECT_EQ(FieldsOf(record), FieldsOf(OldRecord()));
  }
}

struct PartBCase {
  const char* name;
  std::u16string partB;
  Fields expected;  // starting from "old" everywhere
};

// Expect(25, true) means fields 0 to 24 from the string, 25 to 31 reset to the fallback, and 32
// and 33 still "old".
Fields Expect(std::size_t throughField, bool gridReset) {
  Fields fields = FieldsOf(OldRecord());
  ExpectFromString(fields, 0, throughField);
  return gridReset ? WithNoGridBlock(fields) : fields;
}

class PartBTest : public testing::TestWithParam<PartBCase> {};

TEST_P(PartBTest, TakesGridBlockAndDistancesOnlyWhenGiven) {
  PageRecord record = OldRecord();
  ParsePageParameters(Values("a", 8) + u"▼" + GetParam().partB, record);
  EXPECT_EQ(FieldsOf(record), GetParam().expected);
}

Fields FullGrid() {
  Fields fields = Expect(34, false);
  // Field 25 is part B value 17, which the case overrides with "1" to announce the block.
  fields[25] = u"1";
  return fields;
}

Fields WithField(Fields fields, std::size_t k, std::u16string value) {
  fields[k] = std::move(value);
  return fields;
}

// In the last case value 17 is "b17", so the grid block is reset, yet values 24 and 25 are still
// taken as distances. With an empty value 24 the given "b25" is dropped too, because the header
// distance decides for both.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartBTest,
    testing::Values(
        PartBCase{"SeventeenValues", Values("b", 17), Expect(25, true)},
        PartBCase{"GridBlockAndDistances", Values("b", 26, {{17, u"1"}}), FullGrid()},
        // Only exactly "1" announces the grid block.
        PartBCase{"GridAnnouncedAsOnePointZero", Values("b", 24, {{17, u"1.0"}}), Expect(25, true)},
        PartBCase{"GridAnnouncedWithBlank", Values("b", 24, {{17, u" 1"}}), Expect(25, true)},
        PartBCase{"EmptyHeaderDistanceKeepsBoth", Values("b", 26, {{24, u""}}), Expect(25, true)},
        PartBCase{"DistancesWithoutGrid", Values("b", 26),
                  WithField(WithField(WithNoGridBlock(Expect(25, false)), 32, u"b24"), 33, u"b25")}),
    [](const auto& info) { return std::string(info.param.name); });

struct PageFailureCase {
  const char* name;
  std::u16string pageinfo;
  Fields expected;
  const char* message;
};

class PageFailureTest : public testing::TestWithParam<PageFailureCase> {};

TEST_P(PageFailureTest, KeepsFieldsCopiedBeforeTheMissingValue) {
  PageRecord record = OldRecord();
  ExpectInvalidArgument([&] { ParsePageParameters(GetParam().pageinfo, record); }, GetParam().message);
  EXPECT_EQ(FieldsOf(record), GetParam().expected);
}

// Values are stored one at a time, before the count is found short. A grid block cut off after
// value 19 leaves fields 25 to 27 new and 28 to 31 "old", with no fallback. A missing footer
// distance is noticed after the grid reset, so field 32 already holds "b24" while 33 is still
// "old".
INSTANTIATE_TEST_SUITE_P(
    Cases, PageFailureTest,
    testing::Values(
        PageFailureCase{"ShortPartA", Values("a", 7) + u"▼" + Values("b", 26), Expect(7, false),
                    "pageinfo: part A: value list has 7 values, 8 required"},
        PageFailureCase{"ShortPartB", Values("a", 8) + u"▼" + Values("b", 16), Expect(24, false),
                    "pageinfo: part B: value list has 16 values, 17 required"},
        PageFailureCase{"ShortGridBlock", Values("a", 8) + u"▼" + Values("b", 20, {{17, u"1"}}),
                    WithField(Expect(28, false), 25, u"1"),
                    "pageinfo: part B (grid block announced by \"1\"): value list has 20 values, 24 required"},
        PageFailureCase{"FooterDistanceMissing", Values("a", 8) + u"▼" + Values("b", 25),
                    WithField(WithNoGridBlock(Expect(25, false)), 32, u"b24"),
                    "pageinfo: part B (header distance given): value list has 25 values, 26 required"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace params
