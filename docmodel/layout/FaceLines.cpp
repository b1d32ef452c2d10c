#include "docmodel/layout/FaceLines.h"

#include <algorithm>
#include <array>

namespace docmodel {

namespace {

struct FaceRow {
  std::u16string_view name;
  FaceLine line;
};

// East Asian faces: Word's single line is floor(1.3 x (ascent + |descent|)) in font units, the
// line gap ignored. Latin faces: ascent + |descent| + line gap of hhea.
constexpr double kZhongYi = 332.0 / 256;  // measured for the 中易 faces (zhlineskip manual; 泰山OFFICE)
constexpr double kDengXian = 1.3 * 2134 / 2048;  // hhea 1659/-475 (font dumps); 泰山OFFICE's 13.544 px at 10 px
constexpr double kTimesArial = 2355.0 / 2048;    // measured (zhlineskip manual; folio PR 56; viewer PR 594)

constexpr std::array<FaceRow, 34> kFaces = {{
    // 中易 faces, 256 units, hhea 220/-36: 332/256 measured (zhlineskip manual, 泰山OFFICE pixels).
    {u"宋体", {kZhongYi, true}}, {u"SimSun", {kZhongYi, true}},
    {u"仿宋", {kZhongYi, true}}, {u"FangSong", {kZhongYi, true}},
    {u"楷体", {kZhongYi, true}}, {u"KaiTi", {kZhongYi, true}},
    {u"黑体", {kZhongYi, true}}, {u"SimHei", {kZhongYi, true}},
    // 新宋体: the same 256-unit metrics as 宋体 in the font dumps; its line is inferred from them.
    {u"新宋体", {kZhongYi, true}}, {u"NSimSun", {kZhongYi, true}},
    // No source for the GB2312 faces and 方正小标宋简体: taken as their 中易 relatives.
    {u"仿宋_GB2312", {kZhongYi, true}}, {u"FangSong_GB2312", {kZhongYi, true}},
    {u"楷体_GB2312", {kZhongYi, true}}, {u"KaiTi_GB2312", {kZhongYi, true}},
    {u"方正小标宋简体", {kZhongYi, true}}, {u"FZXiaoBiaoSong-B05S", {kZhongYi, true}},
    // 微软雅黑: 3513/2048 measured on Windows (zhlineskip manual) = floor(1.3 x 2703); Light 3400/2048.
    {u"微软雅黑", {3513.0 / 2048, true}}, {u"Microsoft YaHei", {3513.0 / 2048, true}},
    {u"微软雅黑 Light", {3400.0 / 2048, true}}, {u"Microsoft YaHei Light", {3400.0 / 2048, true}},
    // 等线: 1.3 x 2134/2048. 等线 Light has no source: taken as 等线.
    {u"等线", {kDengXian, true}}, {u"DengXian", {kDengXian, true}},
    {u"等线 Light", {kDengXian, true}}, {u"DengXian Light", {kDengXian, true}},
    // 华文中宋: 1479/1000 measured on Windows (zhlineskip manual).
    {u"华文中宋", {1479.0 / 1000, true}}, {u"STZhongsong", {1479.0 / 1000, true}},
    // Times New Roman 1825/-443/87 and Arial 1854/-434/67 in 2048 units, both 2355/2048 measured;
    // their metric-compatible twins have the same metrics.
    {u"Times New Roman", {kTimesArial, false}}, {u"Arial", {kTimesArial, false}},
    {u"Liberation Serif", {kTimesArial, false}}, {u"Liberation Sans", {kTimesArial, false}},
    // Courier New: Liberation Mono's 1705/-615/0 (the generated width table), not measured in Word.
    {u"Courier New", {2320.0 / 2048, false}},
    // Cambria: 1.1724 "verified against Word" (folio PR 56) = 2401/2048.
    {u"Cambria", {2401.0 / 2048, false}},
    // Calibri: 1536/-512/452 is given for Calibri Light only; regular Calibri's line is inferred
    // from it (2500/2048), not measured.
    {u"Calibri", {2500.0 / 2048, false}}, {u"Calibri Light", {2500.0 / 2048, false}},
}};

bool SameFaceName(std::u16string_view a, std::u16string_view b) {
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<FaceLine> FaceLineOf(std::u16string_view name) {
  for (const FaceRow& row : kFaces)
    if (SameFaceName(row.name, name)) return row.line;
  return std::nullopt;
}

RunLines RunLinesOf(std::u16string_view asciiFace, std::u16string_view eastAsianFace) {
  const FaceLine eastAsian = FaceLineOf(eastAsianFace).value_or(FaceLine{kLinkedEastAsianLine, true});
  const std::optional<FaceLine> ascii = FaceLineOf(asciiFace);
  RunLines lines;
  lines.narrow = static_cast<float>(std::max(ascii ? ascii->em : 0.0, eastAsian.eastAsian ? eastAsian.em : 0.0));
  lines.wide = static_cast<float>(eastAsian.eastAsian ? eastAsian.em : kLinkedEastAsianLine);
  return lines;
}

}  // namespace docmodel
