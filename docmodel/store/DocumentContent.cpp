#include "docmodel/store/DocumentContent.h"

#include <algorithm>
#include <stdexcept>

#include "automation/AutomationError.h"
#include "docmodel/store/DocumentStore.h"
#include "docmodel/store/DocumentView.h"
#include "unicode/Quoted.h"
#include "unicode/Utf.h"

namespace docmodel {
namespace {

std::invalid_argument Fault(const std::string& what) { return std::invalid_argument("document content: " + what); }

StoryId HeaderId(int index) { return {StoryId::Kind::Header, index}; }
StoryId FooterId(int index) { return {StoryId::Kind::Footer, index}; }

void SetStyles(DocumentStore& store, const std::vector<StyleSnapshot>& styles) {
  for (const auto& style : styles) {
    StyleRecord* record = store.FindStyle(style.name);
    if (!record) {
      StyleRecord added;
      added.name = style.name;
      store.Styles().push_back(std::move(added));
      record = &store.Styles().back();
    }
    record->type = style.type;
    record->font = style.font;
    record->format = style.format;
    record->list = style.list;
  }
  std::sort(store.Styles().begin(), store.Styles().end(), [](const auto& a, const auto& b) { return a.name < b.name; });
}

// Fills a story that holds one paragraph per content paragraph.
void FillStory(DocumentStore& store, Story& story, const std::vector<ContentParagraph>& paragraphs,
               const std::u16string& defaultStyle, const std::string& where) {
  for (int i = 0; i < static_cast<int>(paragraphs.size()); ++i) {
    const ContentParagraph& source = paragraphs[static_cast<std::size_t>(i)];
    ParagraphRecord& target = story.Paragraph(i);
    const std::string at = where + " paragraph " + std::to_string(i + 1);
    target.props.style = source.style.empty() ? defaultStyle : source.style;
    if (!store.FindStyle(target.props.style))
      throw Fault(at + " has the style " + unicode::Quoted(target.props.style) + ", which the document lacks");
    target.props.format = story.Formats().Intern(source.format);
    target.props.fitTextWidth = source.fitTextWidth;
    target.props.tableDepth = source.tableDepth;
    target.props.mark = source.mark;
    target.props.tableMark = source.tableMark;
    target.props.keptFormat = source.keptFormat;
    target.props.list = source.list;
    target.props.sectionEnd = source.sectionEnd;
    if (source.runs.empty()) continue;
    std::vector<FontRun> runs;
    int covered = 0;
    for (const auto& run : source.runs) {
      if (run.length <= 0) continue;
      const int font = story.Fonts().Intern(run.font);
      if (!runs.empty() && runs.back().font == font) runs.back().length += run.length;
      else runs.push_back({run.length, font});
      covered += run.length;
    }
    if (covered != target.Length())
      throw Fault(at + ": its runs cover " + std::to_string(covered) + " characters, not " + std::to_string(target.Length()));
    target.runs = std::move(runs);
  }
}

std::vector<std::u16string> TextsOf(const std::vector<ContentParagraph>& paragraphs, const std::string& where) {
  std::vector<std::u16string> texts;
  texts.reserve(paragraphs.size());
  for (const auto& p : paragraphs) {
    if (p.text.find(u'\r') != std::u16string::npos) throw Fault(where + " text holds a paragraph mark");
    texts.push_back(p.text);
  }
  return texts;
}

void SetHeaderFooter(DocumentStore& store, StoryId id, const ContentHeaderFooter& content, const std::u16string& style,
                     const std::string& where) {
  HeaderFooterRecord& record = store.HeaderFooter(id);
  record.pageNumbers = content.pageNumbers;
  record.verbatim = content.verbatim;
  if (content.paragraphs.empty()) return;
  ParagraphProperties props;
  props.style = style;
  record.story->Reset(TextsOf(content.paragraphs, where), props);
  FillStory(store, *record.story, content.paragraphs, style, where);
}

void SetBookmarks(DocumentStore& store, const std::vector<BookmarkSnapshot>& bookmarks) {
  for (const auto& b : bookmarks) {
    if (b.start < 0 || b.end < b.start || b.end > store.Main().Length())
      throw Fault("bookmark " + unicode::Quoted(b.name) + " lies outside the text");
    try {
      store.AddBookmark(b.name, b.start, b.end);
    } catch (const automation::AutomationError&) {
      throw Fault(unicode::Quoted(b.name) + " is not a valid bookmark name");
    }
  }
}

void SetKept(DocumentStore& store, const std::vector<KeptSnapshot>& kept) {
  for (const auto& k : kept) {
    // A character stands before the final mark; a point may stand behind it, after the text.
    const int last = store.Main().Length() - (k.kind == KeptKind::Character ? 2 : 0);
    if (k.offset < 0 || k.offset > last) throw Fault("kept markup at " + std::to_string(k.offset) + " lies outside the text");
    store.AddKept(k);
  }
}

std::vector<ContentParagraph> ParagraphsOf(const Story& story) {
  std::vector<ContentParagraph> paragraphs;
  paragraphs.reserve(static_cast<std::size_t>(story.ParagraphCount()));
  for (int i = 0; i < story.ParagraphCount(); ++i) {
    const ParagraphRecord& record = story.Paragraph(i);
    ContentParagraph p;
    p.text = record.text;
    p.style = record.props.style;
    p.format = story.Formats().Get(record.props.format);
    p.fitTextWidth = record.props.fitTextWidth;
    p.tableDepth = record.props.tableDepth;
    p.mark = record.props.mark;
    p.tableMark = record.props.tableMark;
    p.keptFormat = record.props.keptFormat;
    p.list = record.props.list;
    p.sectionEnd = record.props.sectionEnd;
    for (const auto& run : record.runs) p.runs.push_back({run.length, story.Fonts().Get(run.font)});
    paragraphs.push_back(std::move(p));
  }
  return paragraphs;
}

}  // namespace

std::shared_ptr<DocumentStore> StoreOfContent(const DocumentContent& content, std::shared_ptr<ApplicationState> application) {
  auto stored = std::make_shared<DocumentStore>(TextsOf(content.paragraphs, "main story"), std::move(application));
  DocumentStore& store = *stored;
  SetStyles(store, content.styles);
  if (!content.paragraphs.empty()) FillStory(store, store.Main(), content.paragraphs, kNormalStyle, "main story");
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    SetHeaderFooter(store, HeaderId(i + 1), content.headers[static_cast<std::size_t>(i)], kHeaderStyle, "header " + n);
    SetHeaderFooter(store, FooterId(i + 1), content.footers[static_cast<std::size_t>(i)], kFooterStyle, "footer " + n);
  }
  SetBookmarks(store, content.bookmarks);
  SetKept(store, content.kept);
  store.PageSetup() = content.pageSetup;
  store.lists = content.lists;
  store.lastSection = content.lastSection;
  store.origin = content.origin;
  store.Changed();
  store.undoEntries = 0;
  return stored;
}

DocumentContent ContentOfStore(const DocumentStore& store) {
  const DocumentView view(store);
  DocumentContent content;
  content.paragraphs = ParagraphsOf(store.Main());
  for (const auto& name : view.StyleNames()) content.styles.push_back(*view.Style(name));
  content.bookmarks = view.Bookmarks();
  content.kept = store.Kept();
  content.pageSetup = view.PageSetup();
  content.lists = store.lists;
  content.lastSection = store.lastSection;
  content.origin = store.origin;
  for (int i = 0; i < 3; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    for (const StoryId id : {HeaderId(i + 1), FooterId(i + 1)}) {
      const HeaderFooterRecord& record = store.HeaderFooter(id);
      (id.kind == StoryId::Kind::Header ? content.headers : content.footers)[slot] = {ParagraphsOf(*record.story), record.pageNumbers, record.verbatim};
    }
  }
  return content;
}

}  // namespace docmodel
