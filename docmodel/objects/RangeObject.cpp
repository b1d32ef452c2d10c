// Range: a (start, end) pair in one story that moves with edits; text, formatting and editing of
// those characters.

#include <algorithm>

#include "automation/WordDispIds.h"
#include "docmodel/objects/FormatAccess.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/TextUnits.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

class RangeObject : public TableObject<RangeObject>, public AnchorSource {
 public:
  RangeObject(HostRef host, Anchor&& anchor) : TableObject(std::move(host), u"Range", Members()), anchor_(std::move(anchor)) {}
  Anchor CurrentAnchor() const override { return anchor_; }

 private:
  static Table Members() {
    namespace r = automation::disp::range;
    static const MemberOf<Self> members[] = {
        Property(u"Text", r::Text, Arg::Text, [](Self& o) { return Variant::Text(o.Text()); },
                 [](Self& o, const Variant& value) { o.PutText(TextOf(value)); }),
        Property(u"Start", r::Start, Arg::Int, [](Self& o) { return Variant::I4(o.anchor_.Start()); },
                 [](Self& o, const Variant& value) { o.SetStart(value.ToInt32()); }),
        Property(u"End", r::End, Arg::Int, [](Self& o) { return Variant::I4(o.anchor_.End()); },
                 [](Self& o, const Variant& value) { o.SetEnd(value.ToInt32()); }),
        Property(u"Font", r::Font, Arg::Object, [](Self& o) { return ObjectResult(MakeFont(o.SharedHost(), o.Target())); },
                 [](Self& o, const Variant& value) { CopyFontFrom(o.Target(), value, "Range.Font"); }),
        Get(u"StoryType", r::StoryType, [](Self& o) { return Variant::I4(StoryTypeOf(o.anchor_.StoryKey())); }),
        Get(u"Paragraphs", r::Paragraphs,
            [](Self& o) { return ObjectResult(MakeParagraphs(o.SharedHost(), o.anchor_.StoreRef(), o.anchor_.StoryKey(), o.anchor_)); }),
        Method(u"Collapse", r::Collapse, {Arg::Int}, 0, [](Self& o, Args& args) { o.Collapse(IntArg(args, 0, 1) != 0); return Variant(); }),
        Method(u"InsertBefore", r::InsertBefore, {Arg::Text}, 1, [](Self& o, Args& args) { o.InsertBefore(TextOf(args[0])); return Variant(); }),
        Method(u"InsertAfter", r::InsertAfter, {Arg::Text}, 1, [](Self& o, Args& args) { o.InsertAfter(TextOf(args[0])); return Variant(); }),
        Method(u"Delete", r::Delete, {Arg::Int, Arg::Int}, 0,
               [](Self& o, Args& args) { return Variant::I4(o.Delete(IntArg(args, 0, 1), IntArg(args, 1, 1))); }),
        Method(u"WholeStory", r::WholeStory, [](Self& o, Args&) { o.anchor_.Set(0, o.anchor_.Text().Length()); return Variant(); }),
        Property(u"Style", r::Style, Arg::Any, [](Self& o) { return ParagraphStyleObjectAt(o.SharedHost(), o.anchor_); },
                 [](Self& o, const Variant& value) { ApplyStyleTo(o.anchor_, value); }),
        Property(u"FitTextWidth", r::FitTextWidth, Arg::Float, [](Self& o) { return o.FitTextWidth(); },
                 [](Self& o, const Variant& value) { o.SetFitTextWidth(value.ToFloat()); }),
        Property(u"ParagraphFormat", r::ParagraphFormat, Arg::Object,
                 [](Self& o) { return ObjectResult(MakeParagraphFormat(o.SharedHost(), o.Target())); },
                 [](Self& o, const Variant& value) { CopyFormatFrom(o.Target(), value, "Range.ParagraphFormat"); }),
        Method(u"Select", r::Select, [](Self& o, Args&) { o.Select(); return Variant(); }),
        Get(u"ListFormat", r::ListFormat, [](Self& o) { return ObjectResult(MakeListFormat(o.SharedHost(), o.anchor_)); }),
        {{u"Information", r::Information, kGet, Arg::Any, {Arg::Int}, 1}, [](Self& o, Args& args) { return o.Information(args[0].ToInt32()); }},
    };
    return members;
  }

  FormatTarget Target() const { return FormatTarget{anchor_.StoreRef(), {}, anchor_}; }

  // Information(what) of a range of the main story, from docmodel's pages; the active end is the
  // range's end, its last character when it holds any. A header's or footer's range answers -1
  // for the page questions, as Word does in print layout outside the body.
  Variant Information(int what) const {
    namespace r = automation::disp::range;
    const DocumentStore& store = anchor_.Store();
    const bool main = anchor_.StoryKey().kind == StoryId::Kind::Main;
    const int activeEnd = anchor_.End() > anchor_.Start() ? anchor_.End() - 1 : anchor_.Start();
    switch (what) {
      case r::ActiveEndPageNumber:
        return Variant::I4(main ? store.Layout().PageOf(activeEnd) : -1);
      case r::ActiveEndAdjustedPageNumber:
        return Variant::I4(main ? AdjustedPageNumber(store.Layout().PageOf(activeEnd)) : -1);
      case r::NumberOfPagesInDocument:
        return Variant::I4(static_cast<int>(store.Layout().pages.size()));
      case r::FirstCharacterLineNumber:
        return Variant::I4(main ? LineOnPage(anchor_.Start()) : -1);
      case r::WithInTable: {
        const Story& story = anchor_.Text();
        return Variant::Bool(story.Paragraph(story.ParagraphIndexAt(anchor_.Start())).props.tableDepth > 0);
      }
      default:
        Refuse(automation::status::kInvalidArgument, "Range.Information answers 1, 3, 4, 10 and 12 only, not " + std::to_string(what));
    }
  }

  // The number the page shows: counted from the starting number of the primary footer's (else
  // header's) page numbers when they restart.
  int AdjustedPageNumber(int page) const {
    const DocumentStore& store = anchor_.Store();
    for (const auto kind : {StoryId::Kind::Footer, StoryId::Kind::Header}) {
      const PageNumberValues& numbers = store.HeaderFooter(StoryId{kind, 1}).pageNumbers;
      if (numbers.present && numbers.restartNumberingAtSection) return page + numbers.startingNumber - 1;
    }
    return page;
  }

  // The line (1-based) of the page that holds `offset`, counted from the page's first line.
  int LineOnPage(int offset) const {
    const PageLayout& layout = anchor_.Store().Layout();
    const auto& page = layout.pages[static_cast<std::size_t>(layout.PageOf(offset) - 1)];
    for (std::size_t i = 0; i < page.lines.size(); ++i)
      if (offset < page.lines[i].end || i + 1 == page.lines.size()) return static_cast<int>(i) + 1;
    return 1;
  }

  // Word answers an empty header's or footer's text with its mark "\r"; WPS answers "".
  std::u16string Text() const {
    const Story& story = anchor_.Text();
    const bool emptyHeaderFooter = anchor_.StoryKey().kind != StoryId::Kind::Main && story.Length() == 1;
    if (emptyHeaderFooter && host().profile == HostProfile::Wps) return {};
    return story.Text(anchor_.Place());
  }

  void Collapse(bool toStart) {
    const int at = toStart ? anchor_.Start() : anchor_.End();
    anchor_.Set(at, at);
  }

  // The paragraphs' common fit width, or kUndefined when they differ.
  Variant FitTextWidth() const {
    const Story& story = anchor_.Text();
    const auto [first, last] = anchor_.Paragraphs();
    const float value = story.Paragraph(first).props.fitTextWidth;
    for (int i = first + 1; i <= last; ++i)
      if (story.Paragraph(i).props.fitTextWidth != value) return Variant::Float(static_cast<float>(kUndefined));
    return Variant::Float(value);
  }

  void SetFitTextWidth(float width) {
    DocumentStore& store = anchor_.Store();
    Story& story = anchor_.Text();
    RequireMeasurement(width);
    const auto [first, last] = anchor_.Paragraphs();
    for (int i = first; i <= last; ++i) story.Paragraph(i).props.fitTextWidth = width;
    store.Changed();
  }

  void Select() {
    anchor_.Store().Select(anchor_.StoryKey(), anchor_.Place());
    host().active = anchor_.StoreRef();
  }

  static int StoryTypeOf(StoryId id) {
    // Word's story types: main text 1; even, primary, first-page headers 6, 7, 10; footers 8, 9, 11.
    if (id.kind == StoryId::Kind::Main) return 1;
    static const int headers[] = {7, 10, 6}, footers[] = {9, 11, 8};
    return (id.kind == StoryId::Kind::Header ? headers : footers)[id.index - 1];
  }

  void SetStart(int value) {
    if (value < 0) throw WordError(kErrorValueOutOfRange, u"Value out of range");
    anchor_.Set(value, std::max(value, anchor_.End()));
  }
  void SetEnd(int value) {
    if (value < 0) throw WordError(kErrorValueOutOfRange, u"Value out of range");
    const int end = std::min(value, anchor_.Text().Length());
    anchor_.Set(std::min(anchor_.Start(), end), end);
  }

  void PutText(std::u16string_view text) {
    const int start = anchor_.Start();
    const bool collapsed = start == anchor_.End();
    anchor_.Store().Replace(anchor_.StoryKey(), start, anchor_.End(), text);
    if (collapsed) anchor_.Set(start, start + static_cast<int>(text.size()));
  }

  void InsertBefore(std::u16string_view text) {
    const int start = anchor_.Start();
    const bool collapsed = start == anchor_.End();
    anchor_.Store().Replace(anchor_.StoryKey(), start, start, text);
    if (collapsed) anchor_.Set(start, start + static_cast<int>(text.size()));
  }

  void InsertAfter(std::u16string_view text) {
    const int end = anchor_.End();
    const int length = anchor_.Text().Length();
    // Behind the story's final mark nothing can go: the text goes in front of it.
    const int at = end >= length ? length - 1 : end;
    const bool collapsed = anchor_.Start() == end;
    anchor_.Store().Replace(anchor_.StoryKey(), at, at, text);
    const int size = static_cast<int>(text.size());
    if (at == end) anchor_.Set(anchor_.Start(), end + size);
    else if (collapsed) anchor_.Set(at, at + size);
  }

  int Delete(int unit, int count) {
    DocumentStore& store = anchor_.Store();
    const int start = anchor_.Start(), end = anchor_.End();
    if (start != end) return store.Delete(anchor_.StoryKey(), start, end) ? 1 : 0;
    if (count == 0) return 0;
    const auto [from, to, units] = UnitExtent(anchor_.Text(), start, unit, count);
    if (from >= to) return 0;
    const int before = anchor_.Text().Length();
    if (!store.Delete(anchor_.StoryKey(), from, to)) return 0;
    return before == anchor_.Text().Length() ? 0 : units;
  }

  Anchor anchor_;
};

}  // namespace

DispatchRef MakeRange(HostRef host, Anchor anchor) { return automation::MakeDispatch<RangeObject>(std::move(host), std::move(anchor)); }

}  // namespace docmodel
