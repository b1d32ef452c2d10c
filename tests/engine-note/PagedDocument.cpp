#include "PagedDocument.h"

#include <gtest/gtest.h>

#include "automation/WordDispIds.h"
#include "params/TextConventions.h"
#include "tests/support/Bindings.h"
#include "tests/support/Segments.h"

namespace engine::notetest {
namespace {

using automation::Variant;

// The header and footer (one 9-point line each) stay inside the 50-point margins.
constexpr float kHeaderFooterDistance = 30;

std::vector<std::u16string> ParagraphTexts(const std::vector<Row>& rows) {
  std::vector<std::u16string> texts;
  for (const auto& row : rows) {
    texts.insert(texts.end(), static_cast<std::size_t>(row.blanksBefore), u"");
    texts.push_back(row.text);
    texts.insert(texts.end(), static_cast<std::size_t>(row.blanksAfter), u"");
  }
  return texts;
}

params::SegmentTable SegmentsOf(const std::vector<Row>& rows) {
  params::SegmentTable table;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int position = static_cast<int>(i);
    testsupport::AddSegment(table, position, rows[i].kind, rows[i].text, rows[i].text);
  }
  return table;
}

AutomationObject RangeOf(const AutomationObject& document, int start, int end) {
  return document.Call<AutomationObject>(automation::disp::document::Range, {Variant::I4(start), Variant::I4(end)});
}

}  // namespace

std::vector<Row> BodyThen(int lines, std::vector<Row> closing) {
  std::vector<Row> rows;
  for (int k = 1; k <= lines; ++k) rows.push_back({u"WritContent", u"正文第" + params::DecimalText(k) + u"段"});
  rows.insert(rows.end(), closing.begin(), closing.end());
  return rows;
}

PagedDocument::PagedDocument(HostKind host, const std::vector<Row>& rows)
    : host(host),
      processor(testsupport::ProfileOf(host)),
      segments(SegmentsOf(rows)),
      document(processor.OpenDocument(ParagraphTexts(rows))) {
  const auto pageSetup = document.Get<AutomationObject>(automation::disp::document::PageSetup);
  pageSetup.Put(automation::disp::pageSetup::TopMargin, Variant::Float(kMarginTopBottom));
  pageSetup.Put(automation::disp::pageSetup::BottomMargin, Variant::Float(kMarginTopBottom));
  pageSetup.Put(automation::disp::pageSetup::LeftMargin, Variant::Float(kMarginLeftRight));
  pageSetup.Put(automation::disp::pageSetup::RightMargin, Variant::Float(kMarginLeftRight));
  // The small page after its margins: the default margins would not fit on it.
  pageSetup.Put(automation::disp::pageSetup::PageWidth, Variant::Float(180));
  pageSetup.Put(automation::disp::pageSetup::PageHeight, Variant::Float(230));
  pageSetup.Put(automation::disp::pageSetup::HeaderDistance, Variant::Float(kHeaderFooterDistance));
  pageSetup.Put(automation::disp::pageSetup::FooterDistance, Variant::Float(kHeaderFooterDistance));
  document.Get<AutomationObject>(automation::disp::document::Content)
      .Get<AutomationObject>(automation::disp::range::Font)
      .Put(automation::disp::font::Size, Variant::Float(10));

  const auto bookmarks = document.Get<AutomationObject>(automation::disp::document::Bookmarks);
  int start = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const int textStart = start + row.blanksBefore;
    const int textEnd = textStart + static_cast<int>(row.text.size()) + 1;
    const int end = textEnd + row.blanksAfter;
    if (row.keepTogether)
      RangeOf(document, textStart, textEnd)
          .Get<AutomationObject>(automation::disp::range::ParagraphFormat)
          .Put(automation::disp::paragraphFormat::KeepTogether, Variant::I4(-1));
    bookmarks.Call(automation::disp::bookmarks::Add,
                   {Variant::Text(std::u16string(segments.at(static_cast<int>(i)).bookmarkName)), RangeOf(document, start, end).AsArgument()});
    start = end;
  }
  Journal().Clear();
}

std::vector<std::u16string> PagedDocument::Texts() const {
  std::vector<std::u16string> texts;
  const auto view = View();
  for (int n = 1; n <= view.ParagraphCount(); ++n) texts.push_back(view.Paragraph(n).text);
  return texts;
}

docmodel::ParagraphSnapshot PagedDocument::Paragraph(std::u16string_view text) const {
  const auto view = View();
  for (int n = 1; n <= view.ParagraphCount(); ++n)
    if (view.Paragraph(n).text == text) return view.Paragraph(n);
  ADD_FAILURE() << "no paragraph holds that text";
  return {};
}

std::vector<std::u16string> PagedDocument::SegmentTexts(std::u16string_view kind) const {
  const auto view = View();
  const auto text = view.Text();
  const auto bookmarks = view.Bookmarks();
  std::vector<std::u16string> texts;
  for (const auto& [position, record] : segments) {
    if (record.kind != kind) continue;
    texts.push_back(u"(no bookmark)");
    for (const auto& bookmark : bookmarks)
      if (bookmark.name == record.bookmarkName) texts.back() = text.substr(bookmark.start, bookmark.end - bookmark.start);
  }
  return texts;
}

void PagedDocument::StyleBody(float lineSpacing) {
  const std::u16string name = u"quorinWritContent1";
  const auto style = document.Get<AutomationObject>(automation::disp::document::Styles)
                         .Call<AutomationObject>(automation::disp::styles::Add, {Variant::Text(name), Variant::I4(1)});
  const auto format = style.Get<AutomationObject>(automation::disp::style::ParagraphFormat);
  format.Put(automation::disp::paragraphFormat::LineSpacingRule, Variant::I4(4));  // exactly
  format.Put(automation::disp::paragraphFormat::LineSpacing, Variant::Float(lineSpacing));
  const auto bookmarks = document.Get<AutomationObject>(automation::disp::document::Bookmarks);
  for (const auto& [position, record] : segments)
    if (record.kind == u"WritContent")
      bookmarks.Call<AutomationObject>(automation::disp::bookmarks::Item, {Variant::Text(std::u16string(record.bookmarkName))})
          .Get<AutomationObject>(automation::disp::bookmark::Range)
          .Put(automation::disp::range::Style, Variant::Text(name));
  Journal().Clear();
}

void PagedDocument::ShowDraftView() {
  const auto view = document.Get<AutomationObject>(automation::disp::document::ActiveWindow)
                        .Get<AutomationObject>(automation::disp::window::View);
  view.Put(automation::disp::view::Type, Variant::I4(1));
  view.Put(automation::disp::view::DisplayOption11, Variant::Bool(true));
  Journal().Clear();
}

std::vector<float> WrittenValues(const docmodel::CallJournal& journal, std::u16string_view object,
                                 std::u16string_view member) {
  std::vector<float> values;
  for (const auto& call : journal.Of(object, member))
    if (call.kind == automation::InvokeKind::Put) values.push_back(call.arguments.back().ToFloat());
  return values;
}

}  // namespace engine::notetest
