#include <algorithm>

#include "docmodel/LineBreaking.h"
#include "docmodel/Pagination.h"

namespace docmodel {

namespace {

// The rule Word draws between a page's text and its footnotes: one line of the notes' size.
constexpr double kNoteSeparator = 9 * kLineFactor;

// How strongly a page break between two lines is refused. A page breaks at the last gap of the
// weakest level that the page holds.
enum class Gap { Free, Kept, Widow };

struct FlowLine {
  LineBox box;
  int paragraph = 0;           // 0-based
  bool first = false, last = false;
  Gap before = Gap::Free;      // the gap between the previous line and this one
  // Results of placement.
  int page = 0;                // 0-based
  double top = 0;              // from the top of the text box
};

struct ParagraphSpacing {
  double before = 0, after = 0;
};

Gap GapInside(const ParagraphFormatValues& format, int linesBefore, int lineCount) {
  const bool widowOrOrphan = linesBefore == 1 || lineCount - linesBefore == 1;
  if (format.widowControl != 0 && widowOrOrphan) return Gap::Widow;
  return format.keepTogether != 0 ? Gap::Kept : Gap::Free;
}

std::vector<FlowLine> BreakLines(const LayoutInput& input, const TextBox& box) {
  std::vector<FlowLine> flow;
  std::vector<LineBox> boxes;
  std::size_t characters = 0;
  for (const LayoutParagraph& paragraph : input.paragraphs) characters += paragraph.text.size();
  flow.reserve(input.paragraphs.size() + characters / 16);  // about a line per 16 characters
  for (std::size_t p = 0; p < input.paragraphs.size(); ++p) {
    const LayoutParagraph& paragraph = input.paragraphs[p];
    boxes.clear();
    BreakParagraph(paragraph, static_cast<int>(p) + 1, box, boxes);
    const int count = static_cast<int>(boxes.size());
    for (int k = 0; k < count; ++k) {
      FlowLine line;
      line.box = boxes[k];
      line.paragraph = static_cast<int>(p);
      line.first = k == 0;
      line.last = k == count - 1;
      if (k > 0) {
        line.before = GapInside(paragraph.format, k, count);
      } else if (p > 0 && input.paragraphs[p - 1].format.keepWithNext != 0) {
        line.before = Gap::Kept;
      }
      flow.push_back(line);
    }
  }
  return flow;
}

// Where a page's header, body and footer stand, for each header/footer index. A header or footer
// that does not fit in its margin pushes the body away from it.
class PageFrames {
 public:
  explicit PageFrames(const LayoutInput& input) : input_(input) {
    for (int i = 0; i < 3; ++i) frames_[i] = FrameOf(StoryHeight(input.headers[i], input.page), StoryHeight(input.footers[i], input.page));
  }

  int IndexOn(int number) const { return HeaderFooterIndexOn(input_.page, input_.headerFooterCount, number); }
  const PageSnapshot& On(int number) const { return frames_[IndexOn(number) - 1]; }

 private:
  PageSnapshot FrameOf(double header, double footer) const {
    const PageSetupValues& setup = input_.page;
    PageSnapshot frame;
    frame.width = setup.pageWidth;
    frame.height = setup.pageHeight;
    frame.headerTop = setup.headerDistance;
    frame.headerHeight = static_cast<float>(header);
    frame.footerHeight = static_cast<float>(footer);
    frame.footerTop = static_cast<float>(setup.pageHeight - setup.footerDistance - footer);
    frame.bodyTop = static_cast<float>(std::max<double>(TextBoxTop(setup), setup.headerDistance + header));
    frame.bodyBottom =
        static_cast<float>(setup.pageHeight - std::max<double>(setup.bottomMargin, setup.footerDistance + footer));
    return frame;
  }

  const LayoutInput& input_;
  PageSnapshot frames_[3];
};

// Places the lines page by page. A line that does not fit moves to a new page together with
// everything after the last free gap on the page; without a free gap, after the last gap that
// only a keep refuses; without that either, the page breaks right before the line.
class PageFiller {
 public:
  PageFiller(const LayoutInput& input, const TextBox& box, const PageFrames& frames, std::vector<FlowLine>& flow)
      : input_(input), frames_(frames), flow_(flow), height_(BodyHeight(1)) {
    spacing_.reserve(input.paragraphs.size());
    for (const LayoutParagraph& paragraph : input.paragraphs) {
      spacing_.push_back({SpaceBefore(paragraph.format, box.gridPitch), SpaceAfter(paragraph.format, box.gridPitch)});
    }
  }

  int Run() {
    const int count = static_cast<int>(flow_.size());
    int i = 0;
    while (i < count) {
      if (i > pageFirst_ && HardBreakBefore(i)) {
        StartPage(i);
        continue;
      }
      const double before = SpaceAbove(i);
      const double height = flow_[i].box.height + NotesOf(i);
      if (i > pageFirst_ && used_ + notes_ + before + height > height_ + kFitTolerance) {
        i = BreakPoint(i);
        StartPage(i);
        continue;
      }
      Place(i, before);
      ++i;
    }
    return page_ + 1;
  }

 private:
  // The room the footnotes referenced in line i take at the foot of its page: their heights, and
  // the separator line above the page's first note.
  double NotesOf(int i) const {
    const FlowLine& line = flow_[i];
    double room = 0;
    for (const auto& [at, height] : input_.paragraphs[line.paragraph].notes)
      if (at >= line.box.start && at < line.box.end) room += height;
    return room > 0 && notes_ == 0 ? room + kNoteSeparator : room;
  }

  bool HardBreakBefore(int i) const {
    return flow_[i].first && input_.paragraphs[flow_[i].paragraph].format.pageBreakBefore != 0;
  }

  // Space before is dropped at the top of a page that a natural break started; it stays on the
  // first page and after a page break before.
  double SpaceAbove(int i) const {
    if (!flow_[i].first) return 0;
    if (i == pageFirst_ && page_ > 0 && !HardBreakBefore(i)) return 0;
    return spacing_[flow_[i].paragraph].before;
  }

  int BreakPoint(int i) const {
    if (flow_[i].before == Gap::Free) return i;
    if (lastFree_ > pageFirst_) return lastFree_;
    if (flow_[i].before == Gap::Kept) return i;
    if (lastKept_ > pageFirst_) return lastKept_;
    return i;
  }

  double BodyHeight(int number) const {
    const PageSnapshot& frame = frames_.On(number);
    return static_cast<double>(frame.bodyBottom) - frame.bodyTop;
  }

  void StartPage(int first) {
    ++page_;
    height_ = BodyHeight(page_ + 1);
    pageFirst_ = first;
    used_ = 0;
    notes_ = 0;
    lastFree_ = lastKept_ = -1;
  }

  void Place(int i, double before) {
    FlowLine& line = flow_[i];
    line.page = page_;
    line.top = used_ + before;
    notes_ += NotesOf(i);
    used_ = line.top + line.box.height + (line.last ? spacing_[line.paragraph].after : 0);
    if (i > pageFirst_ && line.before == Gap::Free) lastFree_ = i;
    if (i > pageFirst_ && line.before == Gap::Kept) lastKept_ = i;
  }

  const LayoutInput& input_;
  const PageFrames& frames_;
  std::vector<FlowLine>& flow_;
  double height_;              // of the current page's body
  std::vector<ParagraphSpacing> spacing_;
  int page_ = 0;
  int pageFirst_ = 0;
  double used_ = 0;
  double notes_ = 0;           // the room the current page's footnotes take
  int lastFree_ = -1, lastKept_ = -1;
};

PageSnapshot EmptyPage(const PageFrames& frames, int number, int start) {
  PageSnapshot page = frames.On(number);
  page.number = number;
  page.start = start;
  page.headerFooter = frames.IndexOn(number);
  return page;
}

LineSnapshot Snapshot(const FlowLine& line, const LayoutParagraph& paragraph, const PageSetupValues& setup,
                      const PageSnapshot& page) {
  LineSnapshot snapshot;
  snapshot.paragraph = line.paragraph + 1;
  snapshot.start = paragraph.start + line.box.start;
  snapshot.end = paragraph.start + line.box.end;
  snapshot.top = static_cast<float>(page.bodyTop + line.top);
  snapshot.height = static_cast<float>(line.box.height);
  snapshot.left = static_cast<float>(TextBoxLeft(setup) + line.box.left);
  snapshot.width = static_cast<float>(line.box.width);
  snapshot.fontSize = line.box.fontSize;
  const std::size_t textEnd = std::min<std::size_t>(line.box.end, paragraph.text.size());
  snapshot.text = paragraph.text.substr(line.box.start, textEnd - line.box.start);
  return snapshot;
}

}  // namespace

int HeaderFooterIndexOn(const PageSetupValues& page, int headerFooterCount, int number) {
  int index = 1;
  if (number == 1 && page.differentFirstPageHeaderFooter != 0) index = 2;
  else if (number % 2 == 0 && page.oddAndEvenPagesHeaderFooter != 0) index = 3;
  return index > headerFooterCount ? 1 : index;
}

double StoryHeight(const LayoutStory& story, const PageSetupValues& page) {
  TextBox box = PageTextBox(page);
  box.gridPitch = 0;  // header and footer lines do not snap to the document grid
  std::vector<LineBox> lines;
  double height = 0;
  for (std::size_t p = 0; p < story.size(); ++p) {
    lines.clear();
    BreakParagraph(story[p], static_cast<int>(p) + 1, box, lines);
    height += SpaceBefore(story[p].format, 0) + SpaceAfter(story[p].format, 0);
    for (const LineBox& line : lines) height += line.height;
  }
  return height;
}

PageLayout Paginate(const LayoutInput& input) {
  const TextBox box = BodyTextBox(input.page, input.normalFontSize);
  const PageFrames frames(input);
  std::vector<FlowLine> flow = BreakLines(input, box);
  const int pageCount = PageFiller(input, box, frames, flow).Run();

  PageLayout layout;
  layout.pages.reserve(pageCount);
  layout.paragraphPage.reserve(input.paragraphs.size());
  if (flow.empty()) layout.pages.push_back(EmptyPage(frames, 1, 0));
  std::vector<int> linesOnPage(pageCount);
  for (const FlowLine& line : flow) ++linesOnPage[line.page];
  for (const FlowLine& line : flow) {
    const LayoutParagraph& paragraph = input.paragraphs[line.paragraph];
    if (line.page == static_cast<int>(layout.pages.size())) {
      layout.pages.push_back(EmptyPage(frames, line.page + 1, paragraph.start + line.box.start));
      layout.pages.back().lines.reserve(linesOnPage[line.page]);
    }
    layout.pages.back().lines.push_back(Snapshot(line, paragraph, input.page, layout.pages.back()));
    if (line.first) layout.paragraphPage.push_back(line.page + 1);
  }
  return layout;
}

int PageLayout::PageOf(int offset) const {
  auto after = std::upper_bound(pages.begin(), pages.end(), offset,
                                [](int value, const PageSnapshot& page) { return value < page.start; });
  return after == pages.begin() ? 1 : static_cast<int>(after - pages.begin());
}

int PageLayout::PageStart(int number) const {
  if (pages.empty()) return 0;
  const int index = std::clamp(number, 1, static_cast<int>(pages.size())) - 1;
  return pages[index].start;
}

}  // namespace docmodel
