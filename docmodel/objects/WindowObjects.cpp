// Window, View, Pane and Pages: the document's display state and its page count.

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"

namespace docmodel {
namespace {

using automation::Variant;

class WindowObject : public TableObject<WindowObject> {
 public:
  WindowObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Window", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    namespace w = automation::disp::window;
    static const MemberOf<Self> members[] = {
        Get(u"ActivePane", w::ActivePane, [](Self& o) { return ObjectResult(MakePane(o.SharedHost(), o.store_)); }),
        Get(u"Selection", w::Selection, [](Self& o) { return ObjectResult(MakeSelection(o.SharedHost(), o.store_)); }),
        Get(u"View", w::View, [](Self& o) { return ObjectResult(MakeView(o.SharedHost(), o.store_)); }),
    };
    return members;
  }

  StoreRef store_;
};

class ViewObject : public TableObject<ViewObject> {
 public:
  ViewObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"View", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    namespace v = automation::disp::view;
    static const MemberOf<Self> members[] = {
        Property(u"Type", v::Type, Arg::Int, [](Self& o) { return Variant::I4(o.store_->viewType); },
                 [](Self& o, const Variant& value) { o.store_->viewType = value.ToInt32(); }),
        Property(u"", v::DisplayOption11, Arg::Bool, [](Self& o) { return Variant::Bool(o.store_->viewOption11); },
                 [](Self& o, const Variant& value) { o.store_->viewOption11 = value.ToBool(); }),
    };
    return members;
  }

  StoreRef store_;
};

class PaneObject : public TableObject<PaneObject> {
 public:
  PaneObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Pane", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    namespace p = automation::disp::pane;
    static const MemberOf<Self> members[] = {
        Get(u"View", p::View, [](Self& o) { return ObjectResult(MakeView(o.SharedHost(), o.store_)); }),
        Get(u"Pages", p::Pages, [](Self& o) { return ObjectResult(MakePages(o.SharedHost(), o.store_)); }),
    };
    return members;
  }

  StoreRef store_;
};

class PagesObject : public TableObject<PagesObject> {
 public:
  PagesObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Pages", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    static const MemberOf<Self> members[] = {
        Get(u"Count", automation::disp::pages::Count, [](Self& o) { return Variant::I4(static_cast<int>(o.store_->Layout().pages.size())); }),
    };
    return members;
  }

  StoreRef store_;
};

}  // namespace

DispatchRef MakeWindow(HostRef host, StoreRef store) { return automation::MakeDispatch<WindowObject>(std::move(host), std::move(store)); }
DispatchRef MakeView(HostRef host, StoreRef store) { return automation::MakeDispatch<ViewObject>(std::move(host), std::move(store)); }
DispatchRef MakePane(HostRef host, StoreRef store) { return automation::MakeDispatch<PaneObject>(std::move(host), std::move(store)); }
DispatchRef MakePages(HostRef host, StoreRef store) { return automation::MakeDispatch<PagesObject>(std::move(host), std::move(store)); }

}  // namespace docmodel
