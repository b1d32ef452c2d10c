// Range: a (start, end) pair in one story that moves with edits; text, formatting and editing of
// those characters.

#include <algorithm>

#include "docmodel/ModelObject.h"
#include "docmodel/Objects.h"
#include "docmodel/TextUnits.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

const Member kRangeMembers[] = {
    {u"Text", 0x00, kGet | kPut},
    {u"Start", 0x03, kGet | kPut},
    {u"End", 0x04, kGet | kPut},
    {u"Font", 0x05, kGet | kPut},
    {u"StoryType", 0x07, kGet},
    {u"Paragraphs", 0x3B, kGet},
    {u"Collapse", 0x65, kMethod, 0, 1},
    {u"InsertBefore", 0x66, kMethod, 1, 1},
    {u"InsertAfter", 0x68, kMethod, 1, 1},
    {u"Delete", 0x7F, kMethod, 0, 2},
    {u"WholeStory", 0x80, kMethod},
    {u"Style", 0x97, kGet | kPut},
    {u"FitTextWidth", 0x108, kGet | kPut},
    {u"ParagraphFormat", 0x44E, kGet | kPut},
    {u"Select", 0xFFFF, kMethod},
};

class RangeObject : public ModelObject, public AnchorSource {
 public:
  RangeObject(HostRef host, const Anchor& anchor) : ModelObject(std::move(host), u"Range", kRangeMembers), anchor_(anchor) {}
  Anchor CurrentAnchor() const override { return anchor_; }

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    DocumentStore& store = anchor_.Store();
    Story& story = anchor_.Text();
    const bool put = kind == InvokeKind::Put;
    switch (member.id) {
      case 0x00:
        if (!put) return Variant::Text(story.Text(anchor_.Start(), anchor_.End()));
        PutText(args.back().ToText());
        return {};
      case 0x03:
        if (!put) return Variant::I4(anchor_.Start());
        SetStart(args.back().ToInt32());
        return {};
      case 0x04:
        if (!put) return Variant::I4(anchor_.End());
        SetEnd(args.back().ToInt32());
        return {};
      case 0x05:
        if (!put) return Variant::Object(MakeFont(SharedHost(), Target()));
        CopyFont(args.back());
        return {};
      case 0x07: return Variant::I4(StoryTypeOf(anchor_.StoryKey()));
      case 0x3B: return Variant::Object(MakeParagraphs(SharedHost(), anchor_.StoreRef(), anchor_.StoryKey(), anchor_));
      case 0x65: {
        const bool toStart = IntArg(args, 0, 1) != 0;
        const int at = toStart ? anchor_.Start() : anchor_.End();
        anchor_.Set(at, at);
        return {};
      }
      case 0x66: InsertBefore(args[0].ToText()); return {};
      case 0x68: InsertAfter(args[0].ToText()); return {};
      case 0x7F: return Variant::I4(Delete(IntArg(args, 0, 1), IntArg(args, 1, 1)));
      case 0x80: anchor_.Set(0, story.Length()); return {};
      case 0x97:
        if (!put) return Variant::Text(story.Paragraph(story.ParagraphIndexAt(anchor_.Start())).props.style);
        store.ApplyStyle(story, anchor_.Start(), anchor_.End(), StyleNameOf(store, args.back()));
        return {};
      case 0x108: {
        const auto [first, last] = store.ParagraphsOf(story, anchor_.Start(), anchor_.End());
        if (!put) {
          const float value = story.Paragraph(first).props.fitTextWidth;
          for (int i = first + 1; i <= last; ++i)
            if (story.Paragraph(i).props.fitTextWidth != value) return Variant::Float(static_cast<float>(kUndefined));
          return Variant::Float(value);
        }
        const float width = args.back().ToFloat();
        RequireMeasurement(width);
        for (int i = first; i <= last; ++i) story.Paragraph(i).props.fitTextWidth = width;
        store.Changed();
        return {};
      }
      case 0x44E:
        if (!put) return Variant::Object(MakeParagraphFormat(SharedHost(), Target()));
        CopyFormat(args.back());
        return {};
      case 0xFFFF:
        store.Select(anchor_.StoryKey(), anchor_.Start(), anchor_.End());
        host().active = anchor_.StoreRef();
        return {};
    }
    return {};
  }

  FormatTarget Target() const { return FormatTarget{anchor_.StoreRef(), {}, anchor_}; }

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

  void PutText(const std::u16string& text) {
    const int start = anchor_.Start();
    const bool collapsed = start == anchor_.End();
    anchor_.Store().Replace(anchor_.StoryKey(), start, anchor_.End(), text);
    if (collapsed) anchor_.Set(start, start + static_cast<int>(text.size()));
  }

  void InsertBefore(const std::u16string& text) {
    const int start = anchor_.Start();
    const bool collapsed = start == anchor_.End();
    anchor_.Store().Replace(anchor_.StoryKey(), start, start, text);
    if (collapsed) anchor_.Set(start, start + static_cast<int>(text.size()));
  }

  void InsertAfter(const std::u16string& text) {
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

  void CopyFont(const Variant& value) {
    const auto font = FontValuesOf(value.ToObject().Get());
    if (!font) throw automation::AutomationError(automation::status::kTypeMismatch, u"docmodel", u"docmodel: Range.Font needs a Font object");
    ApplyFont(Target(), *font);
  }

  void CopyFormat(const Variant& value) {
    const auto format = FormatValuesOf(value.ToObject().Get());
    if (!format)
      throw automation::AutomationError(automation::status::kTypeMismatch, u"docmodel",
                                        u"docmodel: Range.ParagraphFormat needs a ParagraphFormat object");
    ApplyFormat(Target(), *format);
  }

  Anchor anchor_;
};

}  // namespace

DispatchRef MakeRange(HostRef host, const Anchor& anchor) { return automation::MakeDispatch<RangeObject>(std::move(host), anchor); }

}  // namespace docmodel
