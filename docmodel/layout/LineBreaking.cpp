#include "docmodel/layout/LineBreaking.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "docmodel/layout/LineBreakRules.h"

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

// The run of each character in order, read from the runs without expanding them, with the
// measures every character of the run shares worked out once per run.
class RunCursor {
 public:
  RunCursor(const std::vector<SizedRun>& runs, double charGridDelta)
      : runs_(runs), charGridDelta_(charGridDelta), end_(runs.front().length) {
    Measure();
  }

  // `i` never decreases between calls.
  const SizedRun& At(int i) {
    if (i >= end_) {
      while (i >= end_) end_ += runs_[++run_].length;
      Measure();
    }
    return runs_[run_];
  }

  // Of the run last returned by At.
  int End() const { return end_; }  // behind the run's last character
  double WideAdvance() const { return wideAdvance_; }
  double NaturalHeight(bool wide) const { return wide ? wideNatural_ : narrowNatural_; }

 private:
  void Measure();

  const std::vector<SizedRun>& runs_;
  const double charGridDelta_;
  std::size_t run_ = 0;
  int end_;
  double wideAdvance_ = 0, wideNatural_ = 0, narrowNatural_ = 0;
};

float LargestSize(const std::vector<SizedRun>& runs) {
  float largest = 0;
  for (const SizedRun& run : runs) {
    if (run.length > 0) largest = std::max(largest, run.fontSize);
  }
  return largest;
}

// The paragraph's East Asian typography switches and the grid its lines snap to.
struct Typography {
  bool lineBreakRules, hanging, spaceAlpha, spaceDigit;
  double gridPitch, charGridDelta;
};

Typography TypographyOf(const ParagraphFormatValues& format, const TextBox& box) {
  const bool snaps = format.disableLineHeightGrid == 0;
  return {format.farEastLineBreakControl != 0, format.hangingPunctuation != 0, format.addSpaceBetweenFarEastAndAlpha != 0,
          format.addSpaceBetweenFarEastAndDigit != 0, snaps ? box.gridPitch : 0, snaps ? box.charGridDelta : 0};
}

// Line height a character needs: its run's faces' single line (RunLines), else for a half-width
// one its Latin font's, else kLineFactor times its size.
double NaturalHeight(bool wide, const SizedRun& run) {
  double factor = wide ? run.lines.wide : run.lines.narrow;
  if (factor <= 0 && !wide) factor = LatinLineFactor(run.latin);
  return (factor > 0 ? factor : kLineFactor) * run.fontSize;
}

// Advance of one character: full-width ones the font size, ASCII in a known Latin font its
// table width, other half-width ones half the size; times the scaling, plus the spacing and the
// character grid's share.
double Advance(char16_t c, bool wide, const SizedRun& run, double charGridDelta) {
  double base = run.fontSize / 2;
  if (wide) base = run.fontSize;
  else if (const double em = LatinAdvance(run.latin, run.bold, c); em >= 0) base = em * run.fontSize;
  return base * run.scaling / 100.0 + run.spacing + (wide ? charGridDelta : charGridDelta / 2);
}

void RunCursor::Measure() {
  const SizedRun& run = runs_[run_];
  wideAdvance_ = Advance(u'\u4E00', true, run, charGridDelta_);
  wideNatural_ = docmodel::NaturalHeight(true, run);
  narrowNatural_ = docmodel::NaturalHeight(false, run);
}

// Word's automatic space between Asian text and Latin letters (autoSpaceDE) or digits
// (autoSpaceDN): a quarter of the font size, between two characters that touch (as measured in
// Word; a space between them takes it away).
double AutoSpace(SpacingScript before, SpacingScript after, const Typography& typography, double fontSize) {
  if (before == after) return 0;
  const auto pair = [&](SpacingScript other) {
    return (before == SpacingScript::Asian && after == other) || (after == SpacingScript::Asian && before == other);
  };
  if ((typography.spaceAlpha && pair(SpacingScript::Letter)) || (typography.spaceDigit && pair(SpacingScript::Digit)))
    return fontSize / 4;
  return 0;
}

// What the breaking rules need to know of a character.
struct CharacterClass {
  bool wide;
  SpacingScript script;
  int edge;  // LineEdgeFlags, or 0 with the line-breaking rules off
};

// Unified ideographs, the bulk of a judgment's text: Asian, full-width and free of edge rules.
bool IsUnifiedIdeograph(char16_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

CharacterClass ClassOf(char16_t c, bool lineBreakRules) {
  if (IsUnifiedIdeograph(c)) return {true, SpacingScript::Asian, 0};
  return {IsFullWidth(c), SpacingScriptOf(c), lineBreakRules ? LineEdgeFlags(c) : 0};
}

class ParagraphBreaker {
 public:
  ParagraphBreaker(const LayoutParagraph& paragraph, const TextBox& box, std::vector<LineBox>& lines)
      : paragraph_(paragraph), box_(box), typography_(TypographyOf(paragraph.format, box)), lines_(lines), runs_(paragraph.runs, typography_.charGridDelta),
        indents_(ParagraphIndents(paragraph.format, RunCursor(paragraph.runs, 0).At(0).fontSize)), label_(LabelAdvance()) {}

  void Run() {
    const std::u16string_view text = paragraph_.text;
    const int markIndex = static_cast<int>(text.size());
    fitted_ = paragraph_.fitTextWidth > 0 && paragraph_.fitTextWidth <= Available(true) + kFitTolerance;
    if (fitted_) {
      Emit(0, markIndex + 1, paragraph_.fitTextWidth, {LargestSize(paragraph_.runs), FittedHeight()}, true);
      return;
    }
    if (paragraph_.label)
      for (char16_t c : paragraph_.label->text) line_.Take(paragraph_.label->font.fontSize, NaturalHeight(IsFullWidth(c), paragraph_.label->font));
    for (int i = 0; i < markIndex; ++i) {
      if (IsManualBreak(text[i])) {
        EndLineAt(i);
        continue;
      }
      Add(i);
      if (IsUnifiedIdeograph(text[i])) i = AddIdeographsAfter(i);
    }
    // The mark has no glyph: its run's faces give it their line, as to a Latin character.
    const float markSize = runs_.At(markIndex).fontSize;
    line_.Take(markSize, runs_.NaturalHeight(false));
    Emit(lineStart_, markIndex + 1, inkWidth_, line_, true, pageBreakAtEnd_);
  }

 private:
  // The largest font size and line height a stretch of a line needs.
  struct Extent {
    float size = 0;
    double natural = 0;
    void Take(float s, double n) {
      size = std::max(size, s);
      natural = std::max(natural, n);
    }
  };

  double Available(bool firstLine) const {
    return box_.width - indents_.left - indents_.right - (firstLine ? indents_.firstLine + label_ : 0);
  }

  // The room a list number and its suffix take at the start of the first line. The number stands
  // at the first line's indent (its left edge, centre or right edge there, as the level's
  // justification says); a tab after it goes to the hanging indent when the number ends before
  // it, else to the next default tab stop from the text box's left edge.
  double LabelAdvance() const {
    if (!paragraph_.label) return 0;
    const ListLabel& label = *paragraph_.label;
    double width = 0;
    for (char16_t c : label.text) width += Advance(c, IsFullWidth(c), label.font, typography_.charGridDelta);
    const double position = indents_.left + indents_.firstLine;
    double end = position + width;
    if (label.justification == 1) end = position + width / 2;
    if (label.justification == 2) end = position;
    double text = end;
    if (label.suffix == ListSuffix::Space) text += Advance(u' ', false, label.font, typography_.charGridDelta);
    if (label.suffix == ListSuffix::Tab) {
      if (indents_.firstLine < 0 && end < indents_.left - kFitTolerance) text = indents_.left;
      else if (label.defaultTabStop > 0) text = (std::floor((end + kFitTolerance) / label.defaultTabStop) + 1) * label.defaultTabStop;
    }
    return std::max(0.0, text - position);
  }

  double FittedHeight() const {
    double natural = 0;
    RunCursor cursor(paragraph_.runs, 0);
    for (int i = 0; i <= static_cast<int>(paragraph_.text.size()); ++i) {
      const bool wide = i < static_cast<int>(paragraph_.text.size()) && IsFullWidth(paragraph_.text[i]);
      natural = std::max(natural, NaturalHeight(wide, cursor.At(i)));
    }
    return natural;
  }

  // A line may end anywhere next to a full-width character and after a space, never inside a
  // surrogate pair (the trail takes the class of its lead) and, with the line-breaking rules on,
  // never in front of a mark that may not start a line nor behind one that may not end it.
  // Without such a place on the line, the line breaks where the text overflows. With hanging
  // punctuation on, a mark that may hang stands past the right indent when the line held
  // everything before it.
  void Add(int i) {
    const char16_t c = paragraph_.text[i];
    const SizedRun& run = runs_.At(i);
    const float size = run.fontSize;
    const bool trail = IsTrailSurrogate(c);
    const CharacterClass character =
        trail ? CharacterClass{previousWide_, previousScript_, 0} : ClassOf(c, typography_.lineBreakRules);
    const bool wide = character.wide;
    const int edge = character.edge;
    double width = 0;
    if (!trail) width = run.objectWidth > 0 ? run.objectWidth : wide ? runs_.WideAdvance() : Advance(c, false, run, typography_.charGridDelta);
    if (!trail && i > lineStart_) width += AutoSpace(previousScript_, character.script, typography_, size);
    const bool canBreak = !trail && (wide || previousWide_ || previousSpace_) && !(edge & kNotAtLineStart) && !previousOpening_;
    previousWide_ = wide;
    previousSpace_ = c == u' ';
    previousOpening_ = (edge & kNotAtLineEnd) != 0;
    previousScript_ = character.script;
    if (i > lineStart_ && canBreak) {
      breakAt_ = i;
      widthAtBreak_ = lineWidth_;
      inkAtBreak_ = inkWidth_;
      atBreak_ = line_;
      sinceBreak_ = {};
    }
    const bool hangs = typography_.hanging && (edge & kMayHang) && lineWidth_ <= fits_;
    // A space never pushes text to the next line: trailing spaces hang past the margin.
    while (c != u' ' && i > lineStart_ && lineWidth_ + width > fits_ + (hangs ? width : 0)) {
      if (breakAt_ > lineStart_) {
        BreakAtOpportunity();
      } else {
        Emit(lineStart_, i, inkWidth_, line_, false);
        Restart(i, 0, {});
      }
    }
    lineWidth_ += width;
    if (c != u' ') inkWidth_ = lineWidth_;
    const double natural = runs_.NaturalHeight(wide);
    line_.Take(size, natural);
    sinceBreak_.Take(size, natural);
  }

  // The ideographs of the same run that follow the ideograph `i` just added, up to the last one
  // returned. After an ideograph each of them is a break opportunity of the run's full width, with
  // no automatic space and no edge rule, so Add comes down to this: a line that one more would
  // overflow ends before it. The line already holds the run's size and height (Add took them for
  // `i`), so only a new line takes them again; the last opportunity is recorded as Add records it.
  int AddIdeographsAfter(int i) {
    const int end = std::min(runs_.End(), static_cast<int>(paragraph_.text.size()));
    const SizedRun& run = runs_.At(i);
    if (run.objectWidth > 0) return i;
    const double width = runs_.WideAdvance(), natural = runs_.NaturalHeight(true);
    const float size = run.fontSize;
    int k = i + 1;
    double before = lineWidth_;  // the width before the last one added
    for (; k < end && IsUnifiedIdeograph(paragraph_.text[k]); ++k) {
      if (lineWidth_ + width > fits_) {
        Emit(lineStart_, k, lineWidth_, line_, false);
        Restart(k, 0, {});
        line_.Take(size, natural);
      }
      before = lineWidth_;
      lineWidth_ += width;
    }
    if (k == i + 1) return i;
    inkWidth_ = lineWidth_;
    breakAt_ = k - 1 > lineStart_ ? k - 1 : -1;  // none when the last one starts a line
    widthAtBreak_ = inkAtBreak_ = before;
    atBreak_ = line_;
    sinceBreak_ = {};
    sinceBreak_.Take(size, natural);
    return k - 1;
  }

  static bool IsManualBreak(char16_t c) { return c == kPageBreak || c == kColumnBreak || c == kLineBreak; }

  // A manual break `i` ends its line, which holds it at no width and takes its run's height. The
  // text after it starts a new line; after a page or column break, on a new page. A page or column
  // break right before the mark keeps the mark on its line, so the paragraph ends on that page.
  void EndLineAt(int i) {
    const char16_t c = paragraph_.text[i];
    const SizedRun& run = runs_.At(i);
    line_.Take(run.fontSize, runs_.NaturalHeight(false));  // its run's line, as the mark's
    const bool page = c != kLineBreak;
    if (page && i + 1 == static_cast<int>(paragraph_.text.size())) {
      pageBreakAtEnd_ = true;
      return;
    }
    Emit(lineStart_, i + 1, inkWidth_, line_, false, page);
    Restart(i + 1, 0, {});
    previousWide_ = previousSpace_ = previousOpening_ = false;
    previousScript_ = SpacingScript::Other;
  }

  // The text since the last opportunity has no spaces, so all of it is ink on the next line.
  void BreakAtOpportunity() {
    Emit(lineStart_, breakAt_, inkAtBreak_, atBreak_, false);
    const double carried = lineWidth_ - widthAtBreak_;
    Restart(breakAt_, carried, sinceBreak_);
  }

  void Restart(int start, double width, Extent extent) {
    lineStart_ = start;
    lineWidth_ = width;
    inkWidth_ = width;
    line_ = extent;
    breakAt_ = -1;
  }

  void Emit(int start, int end, double width, Extent extent, bool last, bool breaksPage = false) {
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
    line.height = LineHeight(paragraph_.format, extent.natural, typography_.gridPitch);
    line.left = indents_.left + (firstLine ? indents_.firstLine + label_ : 0) + std::max(0.0, offset);
    line.width = width;
    line.fontSize = extent.size;
    line.breaksPage = breaksPage;
    lines_.push_back(line);
    fits_ = Available(false) + kFitTolerance;
  }

  const LayoutParagraph& paragraph_;
  const TextBox& box_;
  const Typography typography_;
  std::vector<LineBox>& lines_;
  const std::size_t first_ = lines_.size();
  RunCursor runs_;
  Indents indents_;
  double label_;  // the list number's room on the first line
  double fits_ = Available(true) + kFitTolerance;  // the room on the current line
  bool fitted_ = false;
  bool pageBreakAtEnd_ = false;  // the mark's line ends with a page or column break
  bool previousWide_ = false, previousSpace_ = false, previousOpening_ = false;
  SpacingScript previousScript_ = SpacingScript::Other;
  int lineStart_ = 0;
  double lineWidth_ = 0, inkWidth_ = 0;
  Extent line_;
  int breakAt_ = -1;
  double widthAtBreak_ = 0, inkAtBreak_ = 0;
  Extent atBreak_, sinceBreak_;
};

}  // namespace

void BreakParagraph(const LayoutParagraph& paragraph, int number, const TextBox& box,
                    std::vector<LineBox>& lines) {
  CheckRuns(paragraph, number);
  ParagraphBreaker(paragraph, box, lines).Run();
}

}  // namespace docmodel
