#include "docmodel/LineBreaking.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace docmodel {

namespace {

// Character-unit indents win over points when non-zero; one character is the paragraph's
// first font size.
struct Indents {
  double left = 0, right = 0, firstLine = 0;
};

Indents ParagraphIndents(const ParagraphFormatValues& format, double characterSize) {
  auto pick = [&](float characters, float points) {
    return characters != 0 ? characters * characterSize : static_cast<double>(points);
  };
  return {pick(format.characterUnitLeftIndent, format.leftIndent),
          pick(format.characterUnitRightIndent, format.rightIndent),
          pick(format.characterUnitFirstLineIndent, format.firstLineIndent)};
}

// Refuses runs that do not cover the text and the mark exactly.
void CheckRuns(const LayoutParagraph& paragraph, int paragraphNumber) {
  const long long expected = static_cast<long long>(paragraph.text.size()) + 1;
  long long covered = 0;
  bool negative = false;
  for (const SizedRun& run : paragraph.runs) {
    covered += run.length;
    negative = negative || run.length < 0;
  }
  if (covered != expected || negative) {
    throw std::invalid_argument("pagination: the font runs of paragraph " + std::to_string(paragraphNumber) +
                                " cover " + std::to_string(covered) + " characters, expected " +
                                std::to_string(expected) + " (text and mark)");
  }
}

// The run of each character in order, read from the runs without expanding them.
class RunCursor {
 public:
  explicit RunCursor(const std::vector<SizedRun>& runs) : runs_(runs), end_(runs.front().length) {}

  // `i` never decreases between calls.
  const SizedRun& At(int i) {
    while (i >= end_) end_ += runs_[++run_].length;
    return runs_[run_];
  }

 private:
  const std::vector<SizedRun>& runs_;
  std::size_t run_ = 0;
  int end_;
};

// East Asian line-breaking rules: marks that may not start a line (closing and pause
// punctuation) and marks that may not end one (opening brackets and quotes).
enum class LineEdge { Either, NotAtStart, NotAtEnd };

LineEdge LineEdgeOf(char16_t c) {
  switch (c) {
    case u'，': case u'。': case u'、': case u'；': case u'：': case u'？': case u'！': case u'．':
    case u'）': case u'】': case u'」': case u'』': case u'〕': case u'》': case u'〉': case u'］': case u'｝':
    case u'…': case u'”': case u'’':
    case u',': case u'.': case u';': case u':': case u'?': case u'!': case u')': case u']': case u'}':
      return LineEdge::NotAtStart;
    case u'（': case u'【': case u'「': case u'『': case u'〔': case u'《': case u'〈': case u'［': case u'｛':
    case u'“': case u'‘':
    case u'(': case u'[': case u'{':
      return LineEdge::NotAtEnd;
    default:
      return LineEdge::Either;
  }
}

float LargestSize(const std::vector<SizedRun>& runs) {
  float largest = 0;
  for (const SizedRun& run : runs) {
    if (run.length > 0) largest = std::max(largest, run.fontSize);
  }
  return largest;
}

class ParagraphBreaker {
 public:
  ParagraphBreaker(const LayoutParagraph& paragraph, const TextBox& box, std::vector<LineBox>& lines)
      : paragraph_(paragraph), box_(box), lines_(lines), runs_(paragraph.runs),
        indents_(ParagraphIndents(paragraph.format, RunCursor(paragraph.runs).At(0).fontSize)) {}

  void Run() {
    const std::u16string& text = paragraph_.text;
    const int markIndex = static_cast<int>(text.size());
    fitted_ = paragraph_.fitTextWidth > 0 && paragraph_.fitTextWidth <= Available(true) + kFitTolerance;
    if (fitted_) {
      Emit(0, markIndex + 1, paragraph_.fitTextWidth, LargestSize(paragraph_.runs), true);
      return;
    }
    for (int i = 0; i < markIndex; ++i) Add(i);
    lineLargest_ = std::max(lineLargest_, runs_.At(markIndex).fontSize);
    Emit(lineStart_, markIndex + 1, inkWidth_, lineLargest_, true);
  }

 private:
  double Available(bool firstLine) const {
    return box_.width - indents_.left - indents_.right - (firstLine ? indents_.firstLine : 0);
  }

  // A line may end anywhere next to a full-width character and after a space, never inside a
  // surrogate pair (the trail takes the class of its lead), never in front of a closing mark and
  // never behind an opening one. Without such a place on the line, the line breaks where the
  // text overflows.
  void Add(int i) {
    const char16_t c = paragraph_.text[i];
    const SizedRun& run = runs_.At(i);
    const float size = run.fontSize;
    const bool trail = IsTrailSurrogate(c);
    const bool wide = trail ? previousWide_ : IsFullWidth(c);
    const double width = trail ? 0 : run.objectWidth > 0 ? run.objectWidth : CharacterWidth(wide, size, run.scaling, run.spacing);
    const LineEdge edge = trail ? LineEdge::Either : LineEdgeOf(c);
    const bool canBreak = !trail && (wide || previousWide_ || previousSpace_) && edge != LineEdge::NotAtStart &&
                          !previousOpening_;
    previousWide_ = wide;
    previousSpace_ = c == u' ';
    previousOpening_ = edge == LineEdge::NotAtEnd;
    if (i > lineStart_ && canBreak) {
      breakAt_ = i;
      widthAtBreak_ = lineWidth_;
      inkAtBreak_ = inkWidth_;
      largestAtBreak_ = lineLargest_;
      largestSinceBreak_ = 0;
    }
    // A space never pushes text to the next line: trailing spaces hang past the margin.
    while (c != u' ' && i > lineStart_ && lineWidth_ + width > Available(lines_.size() == first_) + kFitTolerance) {
      if (breakAt_ > lineStart_) {
        BreakAtOpportunity();
      } else {
        Emit(lineStart_, i, inkWidth_, lineLargest_, false);
        Restart(i, 0, 0);
      }
    }
    lineWidth_ += width;
    if (c != u' ') inkWidth_ = lineWidth_;
    lineLargest_ = std::max(lineLargest_, size);
    largestSinceBreak_ = std::max(largestSinceBreak_, size);
  }

  // The text since the last opportunity has no spaces, so all of it is ink on the next line.
  void BreakAtOpportunity() {
    Emit(lineStart_, breakAt_, inkAtBreak_, largestAtBreak_, false);
    const double carried = lineWidth_ - widthAtBreak_;
    Restart(breakAt_, carried, largestSinceBreak_);
  }

  void Restart(int start, double width, float largest) {
    lineStart_ = start;
    lineWidth_ = width;
    inkWidth_ = width;
    lineLargest_ = largest;
    breakAt_ = -1;
  }

  void Emit(int start, int end, double width, float largest, bool last) {
    const bool firstLine = lines_.size() == first_;
    const double available = Available(firstLine);
    const int alignment = paragraph_.format.alignment;
    if (!fitted_ && (alignment == 4 || (alignment == 3 && !last))) width = std::max(width, available);
    double offset = 0;
    if (alignment == 1) offset = (available - width) / 2;
    if (alignment == 2) offset = available - width;
    LineBox line;
    line.start = start;
    line.end = end;
    line.height = LineHeight(paragraph_.format, largest, box_.gridPitch);
    line.left = indents_.left + (firstLine ? indents_.firstLine : 0) + std::max(0.0, offset);
    line.width = width;
    line.fontSize = largest;
    lines_.push_back(line);
  }

  const LayoutParagraph& paragraph_;
  const TextBox& box_;
  std::vector<LineBox>& lines_;
  const std::size_t first_ = lines_.size();
  RunCursor runs_;
  Indents indents_;
  bool fitted_ = false;
  bool previousWide_ = false, previousSpace_ = false, previousOpening_ = false;
  int lineStart_ = 0;
  double lineWidth_ = 0, inkWidth_ = 0;
  float lineLargest_ = 0;
  int breakAt_ = -1;
  double widthAtBreak_ = 0, inkAtBreak_ = 0;
  float largestAtBreak_ = 0, largestSinceBreak_ = 0;
};

}  // namespace

void BreakParagraph(const LayoutParagraph& paragraph, int number, const TextBox& box,
                    std::vector<LineBox>& lines) {
  CheckRuns(paragraph, number);
  ParagraphBreaker(paragraph, box, lines).Run();
}

}  // namespace docmodel
