// Selection: the document's selection, in whichever story it lies.

#include <algorithm>

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"

namespace docmodel {
namespace {

using automation::Variant;

// A page number given as text ("3"); 0 when the text is not a number.
int PageNumberText(const Variant& name) {
  try {
    return name.ToInt32();
  } catch (const automation::AutomationError&) {
    return 0;
  }
}

class SelectionObject : public TableObject<SelectionObject>, public AnchorSource {
 public:
  SelectionObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Selection", Members()), store_(std::move(store)) {}
  Anchor CurrentAnchor() const override {
    return Anchor(store_, store_->selectionStory, *store_->selection);
  }

 private:
  static Table Members() {
    namespace s = automation::disp::selection;
    static const MemberOf<Self> members[] = {
        Property(u"Text", s::Text, Arg::Text, [](Self& o) { return Variant::Text(o.Span().story().Text(o.Span())); },
                 [](Self& o, const Variant& value) { o.PutText(value.ToText()); }),
        Property(u"Start", s::Start, Arg::Int, [](Self& o) { return Variant::I4(o.Span().Start()); },
                 [](Self& o, const Variant& value) { o.Select(value.ToInt32(), std::max(value.ToInt32(), o.Span().End())); }),
        Property(u"End", s::End, Arg::Int, [](Self& o) { return Variant::I4(o.Span().End()); },
                 [](Self& o, const Variant& value) { o.Select(std::min(o.Span().Start(), value.ToInt32()), value.ToInt32()); }),
        Get(u"Font", s::Font, [](Self& o) { return ObjectResult(MakeFont(o.SharedHost(), FormatTarget{o.store_, {}, o.CurrentAnchor()})); }),
        Method(u"InRange", s::InRange, {Arg::Object}, 1, [](Self& o, Args& args) { return Variant::Bool(o.InRange(args[0])); }),
        Method(u"GoTo", s::GoTo, {Arg::Int, Arg::Int, Arg::Int, Arg::Any}, 0, [](Self& o, Args& args) { return o.GoTo(args); }),
        Get(u"Range", s::Range, [](Self& o) { return ObjectResult(MakeRange(o.SharedHost(), o.CurrentAnchor())); }),
        Method(u"ClearFormatting", s::ClearFormatting, [](Self& o, Args&) {
          o.store_->ClearFormatting(o.Span());
          return Variant();
        }),
    };
    return members;
  }

  docmodel::Span& Span() const { return *store_->selection; }
  void Select(int start, int end) { store_->Select(store_->selectionStory, start, end); }

  void PutText(const std::u16string& text) {
    const StoryId story = store_->selectionStory;
    const int start = Span().Start();
    store_->Replace(story, start, Span().End(), text);
    store_->Select(story, start, start + static_cast<int>(text.size()));
  }

  bool InRange(const Variant& value) const {
    const auto range = AnchorOf(value.ToObject().Get());
    return range && range->StoreRef() == store_ && range->StoryKey() == store_->selectionStory && range->Start() <= Span().Start() &&
           Span().End() <= range->End();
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
    return ObjectResult(MakeRange(SharedHost(), Anchor(store_, {}, at, at)));
  }

  StoreRef store_;
};

}  // namespace

DispatchRef MakeSelection(HostRef host, StoreRef store) {
  return automation::MakeDispatch<SelectionObject>(std::move(host), std::move(store));
}

}  // namespace docmodel
