#include "params/ParsePageParameters.h"

#include <array>

#include "params/RequiredValue.h"
#include "params/TextConventions.h"

namespace params {
namespace {

constexpr std::size_t kPartAValues = 8;
constexpr std::size_t kPartBValues = 17;
constexpr std::size_t kGridAnnounce = 17;  // part B position whose "1" announces the grid block
constexpr std::size_t kGridValues = 24;    // part B values needed with the grid block
constexpr std::size_t kDistanceAt = 24;    // part B position of the header distance
constexpr std::size_t kDistanceValues = 26;
constexpr std::size_t kGridField = 25;     // record field of part B position 17

// Fields 25..31 when no grid block is given: the empty grid mode switches the grid off.
constexpr std::array<std::u16string_view, 7> kNoGridBlock = {u"", u"", u"", u"宋体", u"0", u"0", u"26"};

// Copies part B positions [from, to) into record fields 8 + position, each required.
void CopyPartB(const std::vector<std::u16string>& partB, std::size_t from, std::size_t to,
               std::size_t required, const char* where, PageRecord& record) {
  const auto describe = [where] { return std::string("pageinfo: part B") + where + ": value list"; };
  for (std::size_t k = from; k < to; ++k)
    record.Field(kPartAValues + k) = RequiredValue(partB, k, required, describe);
}

}  // namespace

void ParsePageParameters(std::u16string_view pageinfo, PageRecord& record) {
  const std::vector<std::u16string> parts = SplitText(pageinfo, FieldSeparator);
  if (parts.size() != 2) return;

  const std::vector<std::u16string> partA = SplitText(parts[0], ValueSeparator);
  for (std::size_t k = 0; k < kPartAValues; ++k)
    record.Field(k) = RequiredValue(partA, k, kPartAValues, [] { return std::string("pageinfo: part A: value list"); });

  const std::vector<std::u16string> partB = SplitText(parts[1], ValueSeparator);
  CopyPartB(partB, 0, kPartBValues, kPartBValues, "", record);

  if (partB.size() > kGridAnnounce && partB[kGridAnnounce] == u"1") {
    CopyPartB(partB, kGridAnnounce, kGridValues, kGridValues, " (grid block announced by \"1\")", record);
  } else {
    for (std::size_t k = 0; k < kNoGridBlock.size(); ++k) record.Field(kGridField + k) = kNoGridBlock[k];
  }

  if (partB.size() > kDistanceAt && !partB[kDistanceAt].empty())
    CopyPartB(partB, kDistanceAt, kDistanceValues, kDistanceValues, " (header distance given)", record);
}

}  // namespace params
