#include "params/BuiltinParameters.h"

#include <array>
#include <string_view>

#include "params/TextConventions.h"

namespace params {
namespace {

using Text = std::u16string_view;

// What differs between the kinds of the default style list; every other value is shared.
struct KindStyle {
  Text kind;
  Text farEastFont, asciiFont, fontName, fontSize, characterSpacing;  // font slots 0..3 and 22
  Text firstLineChars;                                                // paragraph positions 0 and 19
  Text lineSpacing, alignment, rightIndentChars;                      // positions 8, 9, 18
  std::array<Text, 5> lineUnits;                                      // positions 21..25
  std::array<Text, 6> blankParagraphs;  // spacing slots 0, 1, 3, 4, 6, 7 (variants "1", "0", "2")
};

constexpr Text kSong = u"宋体";
constexpr Text kFangSong = u"仿宋_GB2312";
constexpr Text kTimes = u"Times New Roman";

constexpr std::array<KindStyle, 11> kKindStyles = {{
    {u"CountryName", kSong, kTimes, kSong, u"22", u"0", u"0", u"26", u"1", u"0",
     {u"2", u"1", u"0", u"2.5", u"2.5"}, {u"0", u"0", u"0", u"0", u"0", u"0"}},
    {u"CourtName", kSong, kTimes, kSong, u"22", u"0", u"0", u"25", u"1", u"0",
     {u"0", u"1", u"0", u"0", u"0"}, {u"0", u"0", u"0", u"0", u"0", u"0"}},
    {u"WritName", kSong, kTimes, kSong, u"26", u"0.2", u"0", u"26", u"1", u"0",
     {u"0", u"1", u"0", u"0", u"0"}, {u"0", u"0", u"0", u"0", u"0", u"0"}},
    {u"CaseNum", kFangSong, kFangSong, kFangSong, u"16", u"0", u"0", u"26", u"2", u"2",
     {u"0", u"1", u"0", u"0", u"0"}, {u"0", u"0", u"0", u"0", u"0", u"0"}},
    {u"ManInfo", kFangSong, kFangSong, kFangSong, u"16", u"0", u"2", u"26", u"3", u"0",
     {u"0", u"1", u"0", u"0", u"0"}, {u"0", u"0", u"0", u"0", u"0", u"0"}},
    {u"WritContent", kFangSong, kFangSong, kFangSong, u"16", u"0", u"2", u"26", u"3", u"0",
     {u"0", u"0", u"0", u"0.0", u"0.0"}, {u"0", u"0", u"0", u"0", u"0", u"2"}},
    {u"Judge", kFangSong, kFangSong, kFangSong, u"16", u"0", u"0", u"26", u"2", u"6",
     {u"0", u"0", u"0", u"0", u"0"}, {u"0", u"0", u"0", u"0", u"0", u"0"}},
    {u"Date", kFangSong, kFangSong, kFangSong, u"16", u"0", u"0", u"26", u"2", u"6",
     {u"0", u"0.0", u"0.0", u"0", u"0"}, {u"4", u"1", u"0", u"0", u"0", u"0"}},
    {u"Clerk", kFangSong, kFangSong, kFangSong, u"16", u"0", u"0", u"26", u"2", u"6",
     {u"0", u"0", u"0", u"0", u"0"}, {u"0", u"0", u"0", u"0", u"0", u"0"}},
    {u"Other", kFangSong, kFangSong, kFangSong, u"16", u"0", u"2", u"26", u"0", u"0",
     {u"0", u"0", u"0", u"0.0", u"0.0"}, {u"0", u"0", u"0", u"0", u"0", u"0"}},
    {u"Attach", kFangSong, kFangSong, kFangSong, u"16", u"0", u"2", u"26", u"0", u"0",
     {u"0", u"0", u"0", u"0.0", u"0.0"}, {u"0", u"0", u"0", u"0", u"0", u"0"}},
}};

constexpr Text kAutomaticColour = u"-16777216";

void AppendJoined(std::u16string& out, std::initializer_list<Text> values) {
  bool first = true;
  for (Text value : values) {
    if (!first) out += ValueSeparator;
    out += value;
    first = false;
  }
}

std::u16string StyleRecordText(const KindStyle& s) {
  std::u16string text(s.kind);
  text += FieldSeparator;
  AppendJoined(text, {s.farEastFont, s.asciiFont, s.fontName, s.fontSize, u"0", u"0", u"0", kAutomaticColour,
                      u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", kAutomaticColour, u"0", u"0", u"100",
                      u"1.0", u"0", s.characterSpacing});
  text += FieldSeparator;
  const auto& u = s.lineUnits;
  AppendJoined(text, {s.firstLineChars, u"0", u"0", u"0.0", u"0", u"0.0", u"0", u"4", s.lineSpacing, s.alignment,
                      u"0", u"0", u"0", u"0", u"0", u"0", u"10", u"0", s.rightIndentChars, s.firstLineChars,
                      u"0", u[0], u[1], u[2], u[3], u[4]});
  text += FieldSeparator;
  const auto& b = s.blankParagraphs;
  AppendJoined(text, {b[0], b[1], s.fontSize, b[2], b[3], s.fontSize, b[4], b[5], s.fontSize});
  text += FieldSeparator;
  return text;
}

// One record of the sample segment list: index, current text, kind, target text, variant, mark.
struct SampleSegment {
  Text current, kind, target, variant, mark;
};

constexpr Text kShortText = u"（此处为样例文字）";

std::vector<SampleSegment> SampleSegments() {
  std::vector<SampleSegment> segments;
  for (int k = 0; k < 38; ++k) {
    const bool carriesText = k % 8 == 4;  // records 4, 12, 20, 28 and 36
    const Text text = carriesText ? kShortText : Text();
    segments.push_back({text, u"Other", text, k == 20 ? u"1" : u"0", u"t"});
  }
  const Text plaintiffAgent = u"委托诉讼代理人：李某，某某律师事务所律师。";
  segments.insert(segments.end(), {
      {u"某某省某某市某某区人民法院", u"CourtName", u"某某省某某市某某区人民法院", u"1", u""},
      {u"民事判决书", u"WritName", u"民事判决书", u"1", u""},
      {u"（2026）某0101民初100号", u"CaseNum", u"（2026）某0101民初100号", u"1", u""},
      {u"原告：张某，男，1980年1月1日出生，汉族，住某某市某某区。", u"ManInfo",
       u"原告：张某，男，1980年1月1日出生，汉族，住某某市某某区。", u"1", u""},
      // The host read a trailing blank that the target text drops.
      {u"委托诉讼代理人：李某，某某律师事务所律师。 ", u"ManInfo", plaintiffAgent, u"0", u""},
      {u"被告：某某贸易有限公司，住所地某某市某某区。", u"ManInfo",
       u"被告：某某贸易有限公司，住所地某某市某某区。", u"0", u""},
      {u"法定代表人：王某，该公司经理。", u"ManInfo", u"法定代表人：王某，该公司经理。", u"0", u""},
  });
  return segments;
}

}  // namespace

const std::u16string& DefaultStyleList() {
  static const std::u16string list = [] {
    std::u16string text;
    for (const KindStyle& style : kKindStyles) {
      if (!text.empty()) text += RecordSeparator;
      text += StyleRecordText(style);
    }
    return text;
  }();
  return list;
}

const std::u16string& DefaultPageList() {
  static const std::u16string list =
      u"70.9|70.9|87.9|87.9|0|0|595.35|841.995021629334▼-1|true|3|1|0|0.0|0.0|14|0|仿宋_GB2312||0.0|1.0||"
      u"1.0|0.0|-1|0|24|17|仿宋_GB2312|0|0|16|3.5|4";
  return list;
}

const std::u16string& SamplePlacementRules() {
  static const std::u16string rules = u"Attach|First▲Judge|Previous;Judge|Last▲";
  return rules;
}

const std::u16string& SampleSegmentList() {
  static const std::u16string list = [] {
    const std::vector<SampleSegment> segments = SampleSegments();
    std::u16string text;
    for (std::size_t k = 0; k < segments.size(); ++k) {
      const SampleSegment& s = segments[k];
      if (k > 0) text += RecordSeparator;
      text += DecimalText(static_cast<std::int64_t>(k));
      for (Text field : {s.current, s.kind, s.target, s.variant, s.mark}) {
        text += FieldSeparator;
        text += field;
      }
    }
    return text;
  }();
  return list;
}

const std::vector<std::u16string>& SampleParagraphs() {
  static const std::vector<std::u16string> paragraphs = [] {
    std::vector<std::u16string> texts;
    for (const SampleSegment& s : SampleSegments()) texts.emplace_back(s.current);
    return texts;
  }();
  return paragraphs;
}

}  // namespace params
