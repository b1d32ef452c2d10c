// Selection: the document's selection, in whichever story it lies.

#include <algorithm>

#include "docmodel/ModelObject.h"
#include "docmodel/Objects.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

const Member kSelectionMembers[] = {
    {u"Text", 0x00, kGet | kPut},
    {u"Start", 0x03, kGet | kPut},
    {u"End", 0x04, kGet | kPut},
    {u"Font", 0x05, kGet},
    {u"InRange", 0x7E, kMethod, 1, 1},
    {u"GoTo", 0xAD, kMethod, 0, 4},
    {u"Range", 0x190, kGet},
    {u"ClearFormatting", 0x3F1, kMethod},
};

// A page number given as text ("3"); 0 when the text is not a number.
int PageNumberText(const Variant& name) {
  try {
    return name.ToInt32();
  } catch (const automation::AutomationError&) {
    return 0;
  }
}

class SelectionObject : public ModelObject, public AnchorSource {
 public:
  SelectionObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"Selection", kSelectionMembers), store_(std::move(store)) {}
  Anchor CurrentAnchor() const override {
    return Anchor(store_, store_->selectionStory, store_->selection->Start(), store_->selection->End());
  }

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    Span& span = *store_->selection;
    const StoryId story = store_->selectionStory;
    const bool put = kind == InvokeKind::Put;
    switch (member.id) {
      case 0x00: {
        if (!put) return Variant::Text(span.story().Text(span.Start(), span.End()));
        const int start = span.Start();
        const std::u16string text = args.back().ToText();
        store_->Replace(story, start, span.End(), text);
        store_->Select(story, start, start + static_cast<int>(text.size()));
        return {};
      }
      case 0x03:
        if (!put) return Variant::I4(span.Start());
        store_->Select(story, args.back().ToInt32(), std::max(args.back().ToInt32(), span.End()));
        return {};
      case 0x04:
        if (!put) return Variant::I4(span.End());
        store_->Select(story, std::min(span.Start(), args.back().ToInt32()), args.back().ToInt32());
        return {};
      case 0x05: return Variant::Object(MakeFont(SharedHost(), FormatTarget{store_, {}, CurrentAnchor()}));
      case 0x7E: {
        const auto range = AnchorOf(args[0].ToObject().Get());
        const bool inside = range && range->StoreRef() == store_ && range->StoryKey() == story && range->Start() <= span.Start() &&
                            span.End() <= range->End();
        return Variant::Bool(inside);
      }
      case 0xAD: return GoTo(args);
      case 0x190: return Variant::Object(MakeRange(SharedHost(), CurrentAnchor()));
      default: store_->ClearFormatting(span.story(), span.Start(), span.End()); return {};
    }
  }

  // GoTo(what, which, count, name): pages only (what 1). A page named by `name` wins; otherwise
  // which 1 absolute (count), 2 next, 3 previous (count pages from the selection's page), -1 last.
  Variant GoTo(const Args& args) {
    const int what = IntArg(args, 0, 1);
    if (what != 1) Refuse(automation::status::kInvalidArgument, "Selection.GoTo goes to pages (what 1) only");
    const int which = IntArg(args, 1, 1), count = IntArg(args, 2, 1);
    const PageLayout& layout = store_->Layout();
    const int pages = static_cast<int>(layout.pages.size());
    const int current = store_->selectionStory == StoryId{} ? layout.PageOf(store_->selection->Start()) : 1;
    int page = HasArg(args, 3) ? PageNumberText(args[3]) : 0;
    if (page == 0) {
      switch (which) {
        case 2: page = current + count; break;
        case 3: page = current - count; break;
        case -1: page = pages; break;
        default: page = count; break;
      }
    }
    page = std::clamp(page, 1, pages);
    const int at = layout.PageStart(page);
    store_->Select({}, at, at);
    host().active = store_;
    return Variant::Object(MakeRange(SharedHost(), Anchor(store_, {}, at, at)));
  }

  StoreRef store_;
};

}  // namespace

DispatchRef MakeSelection(HostRef host, StoreRef store) {
  return automation::MakeDispatch<SelectionObject>(std::move(host), std::move(store));
}

}  // namespace docmodel
