#include <algorithm>
#include <array>
#include <vector>

#include "docmodel/layout/LineBreaking.h"
#include "docmodel/layout/Pagination.h"
#include "docmodel/layout/TableGeometry.h"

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
  int column = 0;              // the page's text column, 0-based
  double top = 0;              // from the top of the text box
  // In a table row: the row's index, the line's top inside its cell, and whether it is the
  // end-of-row mark's line.
  int row = -1;
  double inCell = 0;
  bool rowMark = false;
};

// The story's lines in order, in blocks of a fixed size: a long document's lines are many, and a
// vector would hold room for up to twice as many while it grows (or for a guess of their number).
// The blocks are large, so that reaching a line by its index costs a shift and a mask, and each
// can be let go once its lines are read out.
class Flow {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  FlowLine& operator[](std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
  const FlowLine& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }

  // A block's room is taken whole but its lines are made one by one, so a short story pays for
  // the lines it has.
  void push_back(const FlowLine& line) {
    if (size_ % kBlock == 0) blocks_.emplace_back().reserve(kBlock);
    blocks_.back().push_back(line);
    ++size_;
  }

  // Frees the block that holds line `i` when `i` is its last line; the lines before it are not
  // read again.
  void ReleaseThrough(std::size_t i) {
    if (i % kBlock == kBlock - 1 || i + 1 == size_) std::vector<FlowLine>().swap(blocks_[i / kBlock]);
  }

 private:
  static constexpr std::size_t kBlock = 1024;
  std::vector<std::vector<FlowLine>> blocks_;
  std::size_t size_ = 0;
};

// A table row in the body, its lines flow lines [first, end): each cell's in turn, then the
// end-of-row mark's.
struct TableRow {
  int first = 0, end = 0;
  std::vector<std::pair<int, int>> cells;  // flow lines [first, end) of each cell
  RowFormat format;
  const TableFormat* table = nullptr;      // the table's properties: the same for its rows
  double height = 0;                       // the tallest cell's, or as the row's height says
};

struct ParagraphSpacing {
  double before = 0, after = 0;
};

// The sections of the story: which paragraph belongs to which, each one's page setup and text
// box, and where each starts.
class Sections {
 public:
  explicit Sections(const LayoutInput& input) : of_(input.paragraphs.size(), 0), starts_(input.paragraphs.size(), false) {
    setups_.push_back(&input.page);
    kinds_.push_back(SectionStart::NextPage);
    std::vector<std::size_t> firsts = {0};  // each section's first paragraph
    for (const LayoutSection& section : input.sections) {
      // Sections out of story order, or without paragraphs, are left out.
      if (section.firstParagraph <= static_cast<int>(firsts.back()) || static_cast<std::size_t>(section.firstParagraph) >= of_.size()) continue;
      const std::size_t last = static_cast<std::size_t>(section.firstParagraph);
      firsts.push_back(last);
      const PageSetupValues& before = *setups_.back();
      own_.push_back(&section);
      setups_.push_back(&section.page);
      kinds_.push_back(section.start);
      // A continuous section on paper of another size starts a page all the same.
      starts_[last] =
          section.start != SectionStart::Continuous || before.pageWidth != section.page.pageWidth || before.pageHeight != section.page.pageHeight;
    }
    // Each paragraph's section: one more at each section's first paragraph.
    std::size_t next = 1;
    int index = 0;
    for (std::size_t p = 0; p < of_.size(); ++p) {
      while (next < setups_.size() && firsts[next] <= p) ++index, ++next;
      of_[p] = index;
    }
    for (const PageSetupValues* setup : setups_) boxes_.push_back(BodyTextBox(*setup, input.normalFontSize));
  }

  int Count() const { return static_cast<int>(setups_.size()); }
  // The section as the input gives it; null for the first.
  const LayoutSection* Own(int section) const { return section == 0 ? nullptr : own_[static_cast<std::size_t>(section - 1)]; }
  int Of(std::size_t paragraph) const { return of_[paragraph]; }
  const PageSetupValues& Setup(int section) const { return *setups_[static_cast<std::size_t>(section)]; }
  const TextBox& Box(int section) const { return boxes_[static_cast<std::size_t>(section)]; }
  const TextBox& BoxOf(std::size_t paragraph) const { return Box(Of(paragraph)); }
  int Columns(int section) const { return std::max(1, Setup(section).columns.count); }
  // Whether the paragraph starts a section on the page the one before it ends on.
  bool ContinuesPage(std::size_t paragraph) const { return paragraph > 0 && Of(paragraph) != Of(paragraph - 1) && !starts_[paragraph]; }
  // Whether a new page starts at this paragraph because its section starts there.
  bool StartsPage(std::size_t paragraph) const { return starts_[paragraph]; }
  SectionStart StartOf(std::size_t paragraph) const { return kinds_[static_cast<std::size_t>(Of(paragraph))]; }

 private:
  std::vector<int> of_;
  std::vector<bool> starts_;             // by paragraph: a section that starts a page starts here
  std::vector<SectionStart> kinds_;      // by section
  std::vector<const PageSetupValues*> setups_;
  std::vector<const LayoutSection*> own_;  // the sections after the first
  std::vector<TextBox> boxes_;
};

Gap GapInside(const ParagraphFormatValues& format, int linesBefore, int lineCount) {
  const bool widowOrOrphan = linesBefore == 1 || lineCount - linesBefore == 1;
  if (format.widowControl != 0 && widowOrOrphan) return Gap::Widow;
  return format.keepTogether != 0 ? Gap::Kept : Gap::Free;
}

void AddLines(const LayoutInput& input, std::size_t p, const TextBox& box, Flow& flow) {
  static thread_local std::vector<LineBox> boxes;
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

// The paragraphs [first, end) of one table row in the body: up to its end-of-row mark, or up to
// the body's next paragraph when a row lacks its mark.
std::size_t RowEnd(const std::vector<LayoutParagraph>& paragraphs, std::size_t first) {
  std::size_t p = first;
  while (p < paragraphs.size() && paragraphs[p].tableDepth > 0) {
    if (paragraphs[p].tableDepth == 1 && paragraphs[p].mark == MarkKind::RowEnd) return p + 1;
    ++p;
  }
  return p;
}

// Breaks a row's cells each in its own text box, side by side: each cell's lines get their top
// inside the cell. Nested tables' paragraphs stand one below the other in their outer cell.
class RowBreaker {
 public:
  RowBreaker(const LayoutInput& input, Flow& flow) : input_(input), flow_(flow) {}

  TableRow Break(std::size_t first, std::size_t end, const TextBox& box) {
    box_ = &box;
    TableRow row;
    row.first = static_cast<int>(flow_.size());
    const LayoutParagraph& last = input_.paragraphs[end - 1];
    const bool marked = last.tableDepth == 1 && last.mark == MarkKind::RowEnd;
    if (marked && last.tableMark) {
      row.format = last.tableMark->row;
      if (last.tableMark->table) row.table = &last.tableMark->table->format;
    }
    const std::vector<std::pair<std::size_t, std::size_t>> cells = CellsOf(first, marked ? end - 1 : end);
    std::vector<CellFormat> formats;
    for (const auto& [from, to] : cells) {
      const auto& mark = input_.paragraphs[to - 1].tableMark;
      formats.push_back(mark ? mark->cell : CellFormat{});
    }
    static const TableFormat kNoTable;
    const std::vector<CellBox> boxes = CellBoxesOf(row.table ? *row.table : kNoTable, formats, box_->width);
    double height = 0;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const int cellFirst = static_cast<int>(flow_.size());
      height = std::max(height, BreakCell(cells[c].first, cells[c].second, boxes[c]));
      row.cells.push_back({cellFirst, static_cast<int>(flow_.size())});
    }
    if (marked) AddMarkLine(end - 1);
    row.end = static_cast<int>(flow_.size());
    row.height = row.format.exactHeight ? row.format.height : std::max(height, row.format.height);
    for (int i = row.first; i < row.end; ++i) flow_[i].before = Gap::Widow;
    if (row.first < row.end && first > 0 && input_.paragraphs[first - 1].format.keepWithNext == 0) flow_[row.first].before = Gap::Free;
    else if (row.first < row.end) flow_[row.first].before = Gap::Kept;
    return row;
  }

 private:
  std::vector<std::pair<std::size_t, std::size_t>> CellsOf(std::size_t first, std::size_t end) const {
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    std::size_t from = first;
    for (std::size_t p = first; p < end; ++p) {
      const LayoutParagraph& paragraph = input_.paragraphs[p];
      if (paragraph.tableDepth == 1 && paragraph.mark == MarkKind::CellEnd) {
        cells.push_back({from, p + 1});
        from = p + 1;
      }
    }
    if (from < end) cells.push_back({from, end});
    return cells;
  }

  // Returns the cell's height: its lines and its paragraphs' spacing.
  double BreakCell(std::size_t first, std::size_t end, const CellBox& cell) {
    TextBox box = *box_;
    box.width = cell.width;
    double y = 0;
    for (std::size_t p = first; p < end; ++p) {
      const std::size_t from = flow_.size();
      AddLines(input_, p, box, flow_);
      const LayoutParagraph& paragraph = input_.paragraphs[p];
      const bool mark = paragraph.mark == MarkKind::RowEnd && paragraph.text.empty();
      y += SpaceBefore(paragraph.format, box.gridPitch);
      for (std::size_t k = from; k < flow_.size(); ++k) {
        FlowLine& line = flow_[k];
        if (mark) line.box.height = 0;
        line.box.left += cell.left;
        line.inCell = y;
        y += line.box.height;
      }
      y += SpaceAfter(paragraph.format, box.gridPitch);
    }
    return y;
  }

  // The end-of-row mark takes no room: a line of no height at the row's foot.
  void AddMarkLine(std::size_t p) {
    const std::size_t from = flow_.size();
    AddLines(input_, p, *box_, flow_);
    for (std::size_t k = from; k < flow_.size(); ++k) {
      flow_[k].box.height = 0;
      flow_[k].rowMark = true;
    }
  }

  const LayoutInput& input_;
  const TextBox* box_ = nullptr;  // the row's section's
  Flow& flow_;
};

Flow BreakLines(const LayoutInput& input, const Sections& sections, std::vector<TableRow>& rows) {
  Flow flow;
  RowBreaker breaker(input, flow);
  for (std::size_t p = 0; p < input.paragraphs.size();) {
    if (input.paragraphs[p].tableDepth == 0) {
      AddLines(input, p, sections.BoxOf(p), flow);
      ++p;
      continue;
    }
    const std::size_t end = RowEnd(input.paragraphs, p);
    rows.push_back(breaker.Break(p, end, sections.BoxOf(p)));
    for (int i = rows.back().first; i < rows.back().end; ++i) flow[i].row = static_cast<int>(rows.size()) - 1;
    p = end;
  }
  return flow;
}

// Where a page's header, body and footer stand, for each header/footer index. A header or footer
// that does not fit in its margin pushes the body away from it.
class PageFrames {
 public:
  // A section shows its own headers and footers, else the previous section's: those of the first
  // section laid out at its width, or the height another section's own took.
  PageFrames(const LayoutInput& input, const Sections& sections) : input_(input), sections_(sections) {
    std::array<std::optional<float>, 3> header{}, footer{};
    for (int s = 0; s < sections.Count(); ++s) {
      const PageSetupValues& setup = sections.Setup(s);
      if (const LayoutSection* own = sections.Own(s))
        for (std::size_t i = 0; i < 3; ++i) {
          if (own->headerHeights[i]) header[i] = own->headerHeights[i];
          if (own->footerHeights[i]) footer[i] = own->footerHeights[i];
        }
      frames_.emplace_back();
      for (std::size_t i = 0; i < 3; ++i)
        frames_.back()[i] = FrameOf(setup, header[i] ? *header[i] : StoryHeight(input.headers[i], setup),
                                    footer[i] ? *footer[i] : StoryHeight(input.footers[i], setup));
    }
  }

  // Page `number` of the document, in `section`; `first` when the section starts on it.
  int IndexOn(int section, int number, bool first) const {
    const PageSetupValues& setup = sections_.Setup(section);
    int index = 1;
    if (first && setup.differentFirstPageHeaderFooter != 0) index = 2;
    else if (number % 2 == 0 && input_.page.oddAndEvenPagesHeaderFooter != 0) index = 3;
    return index > input_.headerFooterCount ? 1 : index;
  }
  const PageSnapshot& On(int section, int number, bool first) const {
    return frames_[static_cast<std::size_t>(section)][IndexOn(section, number, first) - 1];
  }

 private:
  static PageSnapshot FrameOf(const PageSetupValues& setup, double header, double footer) {
    PageSnapshot frame;
    frame.width = setup.pageWidth;
    frame.height = setup.pageHeight;
    frame.headerTop = setup.headerDistance;
    frame.headerHeight = static_cast<float>(header);
    frame.footerHeight = static_cast<float>(footer);
    frame.footerTop = static_cast<float>(setup.pageHeight - setup.footerDistance - footer);
    // A header or footer of no height is none (the document lacks it): its distance pushes nothing.
    const double headerBottom = header > 0 ? setup.headerDistance + header : 0;
    const double footerTop = footer > 0 ? setup.footerDistance + footer : 0;
    frame.bodyTop = static_cast<float>(std::max<double>(TextBoxTop(setup), headerBottom));
    frame.bodyBottom = static_cast<float>(setup.pageHeight - std::max<double>(setup.bottomMargin, footerTop));
    return frame;
  }

  const LayoutInput& input_;
  const Sections& sections_;
  std::vector<std::array<PageSnapshot, 3>> frames_;  // by section, by header/footer index - 1
};

// Which section each page belongs to, and whether that section starts on it.
struct PageOfSection {
  int section = 0;
  bool first = true;
};

// Places the lines page by page. A line that does not fit moves to a new page together with
// everything after the last free gap on the page; without a free gap, after the last gap that
// only a keep refuses; without that either, the page breaks right before the line.
class PageFiller {
 public:
  PageFiller(const LayoutInput& input, const Sections& sections, const PageFrames& frames, Flow& flow,
             const std::vector<TableRow>& rows)
      : input_(input), sections_(sections), frames_(frames), flow_(flow), rows_(rows), pages_{PageOfSection{}}, height_(BodyHeight(1)) {
    spacing_.reserve(input.paragraphs.size());
    for (std::size_t p = 0; p < input.paragraphs.size(); ++p) {
      const double pitch = sections.BoxOf(p).gridPitch;
      spacing_.push_back({SpaceBefore(input.paragraphs[p].format, pitch), SpaceAfter(input.paragraphs[p].format, pitch)});
    }
    if (input.room.lines != 0 && !flow.empty()) FindRoomLine(input.room);
  }

  int Run() {
    const int count = static_cast<int>(flow_.size());
    int i = 0;
    while (i < count) {
      if (flow_[i].first && bandFirst_ < i && sections_.ContinuesPage(static_cast<std::size_t>(flow_[i].paragraph))) NewBand(i);
      if (i > pageFirst_ && SectionBreakBefore(i)) {
        StartPage(i);
        if (WrongSide(i)) StartPage(i);  // a blank page before a section that starts on an even or odd page
        continue;
      }
      if (flow_[i].row >= 0) {
        AdjustRoom(rows_[flow_[i].row].first, rows_[flow_[i].row].end);
        i = PlaceRow(rows_[flow_[i].row]);
        continue;
      }
      if (i > pageFirst_ && HardBreakBefore(i)) {
        if (ColumnBreakBefore(i)) NextColumn(i);
        else StartPage(i);
        continue;
      }
      AdjustRoom(i, i + 1);
      const double before = SpaceAbove(i);
      const double height = flow_[i].box.height + NotesOf(i);
      if (i > pageFirst_ && !OnlyABreak(flow_[i]) && used_ + notes_ + before + height > height_ + kFitTolerance) {
        i = BreakPoint(i);
        NextColumn(i);
        continue;
      }
      Place(i, before);
      ++i;
    }
    return page_ + 1;
  }

  // Copies of header rows repeated at the top of the pages a table continues on.
  const std::vector<FlowLine>& Repeats() const { return repeats_; }
  // The section of each page.
  const std::vector<PageOfSection>& Pages() const { return pages_; }

 private:
  // Places a table row and returns the flow line after it, or the line to start a new page with
  // when the row moves to the next page whole.
  int PlaceRow(const TableRow& row) {
    if (pageFirst_ == row.first && !placedAny_) RepeatHeaders(row);
    const double room = height_ - used_ - notes_;
    const bool fits = row.height <= room + kFitTolerance;
    if (!fits && placedAny_ && (row.format.cantSplit || row.format.exactHeight || !AnyLineFits(row, room))) {
      const int at = BreakPoint(row.first);
      NextColumn(at);
      return at;
    }
    if (placedAny_ && row.first > pageFirst_) {
      if (flow_[row.first].before == Gap::Free) lastFree_ = row.first;
      if (flow_[row.first].before == Gap::Kept) lastKept_ = row.first;
    }
    if (fits || row.format.exactHeight) {
      PlaceRowPart(row, FirstLines(row), std::vector<double>(row.cells.size(), 0), row.height);
      return row.end;
    }
    SplitRow(row);
    return row.end;
  }

  bool AnyLineFits(const TableRow& row, double room) const {
    for (const auto& [first, end] : row.cells)
      if (first < end && flow_[first].inCell + flow_[first].box.height <= room + kFitTolerance) return true;
    return false;
  }

  // A row that may break is split line by line: on each page every cell keeps the lines that fit
  // above its foot, and the rest of each cell continues at the top of the next page.
  void SplitRow(const TableRow& row) {
    std::vector<double> shift(row.cells.size(), 0);   // top (in the cell) of the part still to place
    std::vector<int> next = FirstLines(row);
    for (;;) {
      const double room = height_ - used_ - notes_;
      double rest = 0;
      for (std::size_t c = 0; c < row.cells.size(); ++c)
        if (next[c] < row.cells[c].second) rest = std::max(rest, CellBottom(row, c) - shift[c]);
      if (rest <= room + kFitTolerance) {
        PlaceRowPart(row, next, shift, rest);
        return;
      }
      bool forced = !placedAny_;   // at a page's top at least one line of each cell goes there
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        int k = next[c];
        while (k < row.cells[c].second &&
               (flow_[k].inCell + flow_[k].box.height - shift[c] <= room + kFitTolerance || (forced && k == next[c]))) {
          Put(k, used_ + flow_[k].inCell - shift[c]);
          ++k;
        }
        next[c] = k;
        if (k < row.cells[c].second) shift[c] = flow_[k].inCell;
      }
      NextColumn(row.first);
      RepeatHeaders(row);
    }
  }

  double CellBottom(const TableRow& row, std::size_t c) const {
    const FlowLine& last = flow_[row.cells[c].second - 1];
    return last.inCell + last.box.height + spacing_[last.paragraph].after;
  }

  // Places what is left of the row (each cell from line `next` on, shifted up by `shift`) on this
  // page, `height` high; the end-of-row mark at its foot.
  void PlaceRowPart(const TableRow& row, const std::vector<int>& next, const std::vector<double>& shift, double height) {
    for (std::size_t c = 0; c < row.cells.size(); ++c)
      for (int k = next[c]; k < row.cells[c].second; ++k) Put(k, used_ + flow_[k].inCell - shift[c]);
    for (int k = row.cells.empty() ? row.first : row.cells.back().second; k < row.end; ++k) Put(k, used_ + height);
    used_ += height;
    placedAny_ = true;
  }

  void Put(int k, double top) {
    flow_[k].page = page_;
    flow_[k].column = column_;
    flow_[k].top = top;
  }

  std::vector<int> FirstLines(const TableRow& row) const {
    std::vector<int> next;
    for (const auto& cell : row.cells) next.push_back(cell.first);
    return next;
  }

  // At the top of a page a table continues on, copies of the table's header rows (the rows
  // marked so at its start), unless they would fill the page.
  void RepeatHeaders(const TableRow& row) {
    if ((page_ == 0 && column_ == 0) || row.format.header || !row.table) return;
    std::size_t first = static_cast<std::size_t>(&row - rows_.data());
    while (first > 0 && rows_[first - 1].table == row.table) --first;
    double height = 0;
    std::size_t end = first;
    while (end < rows_.size() && &rows_[end] != &row && rows_[end].table == row.table && rows_[end].format.header)
      height += rows_[end++].height;
    if (end == first || height >= height_ - kFitTolerance) return;
    for (std::size_t h = first; h < end; ++h) {
      for (int k = rows_[h].first; k < rows_[h].end; ++k) {
        FlowLine copy = flow_[k];
        copy.page = page_;
        copy.column = column_;
        copy.top = used_ + (copy.rowMark ? rows_[h].height : copy.inCell);
        repeats_.push_back(copy);
      }
      used_ += rows_[h].height;
    }
  }


  // The room the footnotes referenced in line i take at the foot of its page: their heights, and
  // the separator line above the page's first note.
  double NotesOf(int i) const {
    const FlowLine& line = flow_[i];
    double room = 0;
    for (const auto& [at, height] : input_.paragraphs[line.paragraph].notes)
      if (at >= line.box.start && at < line.box.end) room += height;
    return room > 0 && notes_ == 0 ? room + kNoteSeparator : room;
  }

  // A page break before the paragraph, its section's start, or a manual page break that ends the
  // line before (outside tables: a row's lines are placed by the row).
  bool HardBreakBefore(int i) const {
    if (i > 0 && flow_[i - 1].box.breaksPage && flow_[i - 1].row < 0) return true;
    return flow_[i].first && (input_.paragraphs[flow_[i].paragraph].format.pageBreakBefore != 0 || SectionBreakBefore(i));
  }

  // A line that holds nothing but a page or column break (and the mark after it) shows nothing:
  // it ends the page it comes to even where it does not fit there.
  static bool OnlyABreak(const FlowLine& line) {
    return line.box.breaksPage && line.box.width <= 0 && line.box.end - line.box.start <= (line.last ? 2 : 1);
  }

  // A column break ends the line before: the text goes on in the next column (or page).
  bool ColumnBreakBefore(int i) const {
    if (i == 0 || !flow_[i - 1].box.breaksPage || flow_[i - 1].row >= 0) return false;
    const FlowLine& line = flow_[i - 1];
    const std::u16string_view text = input_.paragraphs[line.paragraph].text;
    const std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(line.box.end), text.size());
    return end > 0 && text[end - 1] == kColumnBreak;
  }

  bool SectionBreakBefore(int i) const {
    return flow_[i].first && sections_.StartsPage(static_cast<std::size_t>(flow_[i].paragraph));
  }

  // Whether the page just started has the wrong number for a section that starts on an even or
  // odd page.
  bool WrongSide(int i) const {
    const SectionStart start = sections_.StartOf(static_cast<std::size_t>(flow_[i].paragraph));
    const bool even = (page_ + 1) % 2 == 0;
    return (start == SectionStart::EvenPage && !even) || (start == SectionStart::OddPage && even);
  }

  // Space before is dropped at the top of a page that a natural break started; it stays on the
  // first page and after a page break before.
  double SpaceAbove(int i) const {
    if (!flow_[i].first) return 0;
    if (i == pageFirst_ && (page_ > 0 || column_ > 0) && !HardBreakBefore(i)) return 0;
    return spacing_[flow_[i].paragraph].before;
  }

  int BreakPoint(int i) const {
    if (flow_[i].before == Gap::Free) return i;
    if (lastFree_ > pageFirst_) return lastFree_;
    if (flow_[i].before == Gap::Kept) return i;
    if (lastKept_ > pageFirst_) return lastKept_;
    return i;
  }

  // The room adjustment's line: the flow line holding its anchor (the last line for an anchor
  // past the story), and how much room it gives or takes.
  void FindRoomLine(const RoomAdjustment& room) {
    roomLine_ = static_cast<int>(flow_.size()) - 1;
    for (std::size_t i = 0; i < flow_.size(); ++i) {
      const int start = input_.paragraphs[flow_[i].paragraph].start;
      if (room.anchor < start + flow_[i].box.end) {
        roomLine_ = static_cast<int>(i);
        break;
      }
    }
    roomHeight_ = room.lines * flow_[roomLine_].box.height;
  }

  // The page that holds the room line changes its room when that line (or its row, lines
  // [first, end)) comes to be placed on it; a page started later sees its own room again.
  void AdjustRoom(int first, int end) {
    if (roomAdjusted_ || roomLine_ < first || roomLine_ >= end) return;
    height_ += roomHeight_;
    roomAdjusted_ = true;
  }

  double BodyHeight(int number) const {
    const PageSnapshot& frame = frames_.On(pages_.back().section, number, pages_.back().first);
    return static_cast<double>(frame.bodyBottom) - frame.bodyTop;
  }

  // A page belongs to the section of its first line; the section starts on it when the page
  // before belongs to another.
  void StartPage(int first) {
    ++page_;
    const int section = first < static_cast<int>(flow_.size()) ? sections_.Of(static_cast<std::size_t>(flow_[first].paragraph)) : pages_.back().section;
    pages_.push_back({section, section != pages_.back().section});
    height_ = BodyHeight(page_ + 1);
    roomAdjusted_ = false;
    pageFirst_ = first;
    used_ = 0;
    notes_ = 0;
    lastFree_ = lastKept_ = -1;
    placedAny_ = false;
    column_ = 0;
    bandTop_ = bandBottom_ = 0;
    bandSection_ = section;
    bandLine_ = first;
  }

  // Lays the band's lines on this page out again in columns of the least height that holds them
  // in the band's columns, so the first columns are as long as the text allows and the last the
  // shortest. A band with a table row stays as it is.
  void BalanceBand(int end) {
    if (sections_.Columns(bandSection_) < 2 || bandLine_ >= end) return;
    for (int k = bandLine_; k < end; ++k)
      if (flow_[k].row >= 0 || flow_[k].page != page_) return;
    double low = 0, high = height_ - bandTop_;
    if (!Balanced(high, end, false)) return;
    for (int step = 0; step < 40 && high - low > kFitTolerance / 2; ++step) {
      const double middle = (low + high) / 2;
      (Balanced(middle, end, false) ? high : low) = middle;
    }
    Balanced(high, end, true);
    used_ = bandBottom_;
    column_ = 0;
  }

  // Whether the band's lines fit its columns at most `limit` high; `apply` places them so.
  bool Balanced(double limit, int end, bool apply) {
    const int columns = sections_.Columns(bandSection_);
    const double opening = flow_[bandLine_].top - bandTop_;  // the band's first space before stays
    int column = 0;
    double used = 0, bottom = 0;
    for (int k = bandLine_; k < end; ++k) {
      const FlowLine& line = flow_[k];
      if (k > bandLine_ && ColumnBreakBefore(k)) ++column, used = 0;
      double before = k == bandLine_ ? opening : line.first && used > 0 ? spacing_[line.paragraph].before : 0;
      if (used > 0 && used + before + line.box.height > limit + kFitTolerance) ++column, used = 0, before = 0;
      if (column >= columns) return false;
      if (apply) {
        flow_[k].column = column;
        flow_[k].top = bandTop_ + used + before;
      }
      used += before + line.box.height + (line.last ? spacing_[line.paragraph].after : 0);
      bottom = std::max(bottom, used);
    }
    if (apply) bandBottom_ = bandTop_ + bottom;
    return true;
  }

  // The next text column of the page, at the top of the section's band of columns; after the
  // last column, a new page.
  void NextColumn(int first) {
    if (column_ + 1 >= sections_.Columns(bandSection_)) {
      StartPage(first);
      return;
    }
    bandBottom_ = std::max(bandBottom_, used_);
    ++column_;
    pageFirst_ = first;
    used_ = bandTop_;
    lastFree_ = lastKept_ = -1;
    placedAny_ = false;
  }

  // A section that starts on the same page starts below everything before it on the page, in
  // its own first column. The columns of the section before are balanced first, as Word
  // balances them at a continuous section break.
  void NewBand(int first) {
    const bool balanced = sections_.Columns(bandSection_) > 1;
    BalanceBand(first);
    bandFirst_ = first;
    bandLine_ = first;
    bandTop_ = std::max(bandBottom_, used_);
    bandBottom_ = bandTop_;
    used_ = bandTop_;
    column_ = 0;
    bandSection_ = sections_.Of(static_cast<std::size_t>(flow_[first].paragraph));
    // Balanced columns are laid out for good: a break goes back no further than this band's
    // start, where no keep holds.
    if (balanced) {
      lastFree_ = lastKept_ = -1;
      flow_[first].before = Gap::Free;
    }
  }

  void Place(int i, double before) {
    FlowLine& line = flow_[i];
    line.page = page_;
    line.column = column_;
    line.top = used_ + before;
    placedAny_ = true;
    notes_ += NotesOf(i);
    used_ = line.top + line.box.height + (line.last ? spacing_[line.paragraph].after : 0);
    if (i > pageFirst_ && line.before == Gap::Free) lastFree_ = i;
    if (i > pageFirst_ && line.before == Gap::Kept) lastKept_ = i;
  }

  const LayoutInput& input_;
  const Sections& sections_;
  const PageFrames& frames_;
  Flow& flow_;
  const std::vector<TableRow>& rows_;
  std::vector<FlowLine> repeats_;
  std::vector<PageOfSection> pages_;
  bool placedAny_ = false;     // whether the page holds anything but repeated header rows
  double height_;              // of the current page's body
  std::vector<ParagraphSpacing> spacing_;
  int page_ = 0;
  int pageFirst_ = 0;          // the first line of the page's current column
  int column_ = 0;
  // The band of columns the current section fills on this page: its top, the lowest bottom of its
  // columns so far, its section and its first line.
  double bandTop_ = 0, bandBottom_ = 0;
  int bandSection_ = 0, bandFirst_ = 0, bandLine_ = 0;  // bandLine_: the band's first line on this page
  double used_ = 0;
  double notes_ = 0;           // the room the current page's footnotes take
  int lastFree_ = -1, lastKept_ = -1;
  int roomLine_ = -1;          // the room adjustment's line; -1 without one
  double roomHeight_ = 0;
  bool roomAdjusted_ = false;  // the current page's room is changed
};

PageSnapshot EmptyPage(const PageFrames& frames, const PageOfSection& of, int number) {
  PageSnapshot page = frames.On(of.section, number, of.first);
  page.number = number;
  page.headerFooter = frames.IndexOn(of.section, number, of.first);
  return page;
}

LineSnapshot Snapshot(const FlowLine& line, const LayoutParagraph& paragraph, const PageSetupValues& setup,
                      const PageSnapshot& page, bool withText) {
  LineSnapshot snapshot;
  snapshot.paragraph = line.paragraph + 1;
  snapshot.start = paragraph.start + line.box.start;
  snapshot.end = paragraph.start + line.box.end;
  snapshot.top = static_cast<float>(page.bodyTop + line.top);
  snapshot.height = static_cast<float>(line.box.height);
  snapshot.left = static_cast<float>(TextBoxLeft(setup) + ColumnLeft(setup.columns, PageTextBox(setup).width, line.column) + line.box.left);
  snapshot.width = static_cast<float>(line.box.width);
  snapshot.fontSize = line.box.fontSize;
  if (!withText) return snapshot;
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

// A page's start is its first line's in the story's order. Rows split across pages put later
// cells' first lines on a page before earlier cells' last lines, so starts never go backwards.
void SetPageStarts(const Flow& flow, const LayoutInput& input, PageLayout& layout) {
  std::vector<int> first(layout.pages.size(), -1);
  for (std::size_t i = 0; i < flow.size(); ++i)
    if (const FlowLine& line = flow[i]; first[line.page] < 0) first[line.page] = input.paragraphs[line.paragraph].start + line.box.start;
  int start = 0;
  for (std::size_t page = 0; page < layout.pages.size(); ++page) {
    start = std::max(start, first[page]);
    layout.pages[page].start = start;
  }
}

int CountPages(const LayoutInput& input) {
  const Sections sections(input);
  const PageFrames frames(input, sections);
  std::vector<TableRow> rows;
  Flow flow = BreakLines(input, sections, rows);
  return flow.empty() ? 1 : PageFiller(input, sections, frames, flow, rows).Run();
}

PageLayout Paginate(const LayoutInput& input) {
  const Sections sections(input);
  const PageFrames frames(input, sections);
  std::vector<TableRow> rows;
  Flow flow = BreakLines(input, sections, rows);
  PageFiller filler(input, sections, frames, flow, rows);
  const int pageCount = flow.empty() ? 1 : filler.Run();

  PageLayout layout;
  layout.pages.reserve(pageCount);
  layout.paragraphPage.reserve(input.paragraphs.size());
  std::vector<int> linesOnPage(pageCount);
  for (std::size_t i = 0; i < flow.size(); ++i) ++linesOnPage[flow[i].page];
  for (int page = 0; page < pageCount; ++page)
    layout.pages.push_back(EmptyPage(frames, filler.Pages()[static_cast<std::size_t>(page)], page + 1));
  SetPageStarts(flow, input, layout);
  for (std::size_t p = 0; p < input.paragraphs.size(); ++p)
    if (input.paragraphs[p].label) layout.listStrings.push_back({static_cast<int>(p), input.paragraphs[p].label->text});
  auto add = [&](const FlowLine& line) {
    PageSnapshot& page = layout.pages[line.page];
    // Room for a page's lines is taken when its first line comes, as the flow's lines go.
    if (page.lines.empty()) page.lines.reserve(linesOnPage[line.page]);
    page.lines.push_back(Snapshot(line, input.paragraphs[line.paragraph], sections.Setup(sections.Of(static_cast<std::size_t>(line.paragraph))),
                                  page, input.lineTexts));
  };
  for (const FlowLine& line : filler.Repeats()) add(line);
  // Each line goes as soon as its snapshot is made, so the flow and the snapshots are not held in
  // full at once.
  for (std::size_t i = 0; i < flow.size(); ++i) {
    const FlowLine& line = flow[i];
    add(line);
    if (line.first) layout.paragraphPage.push_back(line.page + 1);
    flow.ReleaseThrough(i);
  }
  return layout;
}

int PageLayout::PageOf(int offset) const {
  auto after = std::upper_bound(pages.begin(), pages.end(), offset,
                                [](int value, const PageSnapshot& page) { return value < page.start; });
  return after == pages.begin() ? 1 : static_cast<int>(after - pages.begin());
}

std::u16string PageLayout::ListString(int index) const {
  const auto found = std::lower_bound(listStrings.begin(), listStrings.end(), index, [](const auto& entry, int i) { return entry.first < i; });
  return found != listStrings.end() && found->first == index ? found->second : std::u16string();
}

int PageLayout::PageStart(int number) const {
  if (pages.empty()) return 0;
  const int index = std::clamp(number, 1, static_cast<int>(pages.size())) - 1;
  return pages[index].start;
}

}  // namespace docmodel
