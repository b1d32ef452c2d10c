// Window, View, Pane and Pages: the document's display state and its page count.

#include "docmodel/ModelObject.h"
#include "docmodel/Objects.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

const Member kWindowMembers[] = {
    {u"ActivePane", 0x01, kGet},
    {u"Selection", 0x04, kGet},
    {u"View", 0x0E, kGet},
};

class WindowObject : public ModelObject {
 public:
  WindowObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"Window", kWindowMembers), store_(std::move(store)) {}

 private:
  Variant Call(const Member& member, InvokeKind, Args&) override {
    switch (member.id) {
      case 0x01: return Variant::Object(MakePane(SharedHost(), store_));
      case 0x04: return Variant::Object(MakeSelection(SharedHost(), store_));
      default: return Variant::Object(MakeView(SharedHost(), store_));
    }
  }

  StoreRef store_;
};

const Member kViewMembers[] = {
    {u"Type", 0x00, kGet | kPut},
    {u"", 0x11, kGet | kPut},  // a Boolean display option
};

class ViewObject : public ModelObject {
 public:
  ViewObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"View", kViewMembers), store_(std::move(store)) {}

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    const bool put = kind == InvokeKind::Put;
    if (member.id == 0x00) {
      if (!put) return Variant::I4(store_->viewType);
      store_->viewType = args.back().ToInt32();
      return {};
    }
    if (!put) return Variant::Bool(store_->viewOption11);
    store_->viewOption11 = args.back().ToBool();
    return {};
  }

  StoreRef store_;
};

const Member kPaneMembers[] = {
    {u"View", 0x0E, kGet},
    {u"Pages", 0x13, kGet},
};

class PaneObject : public ModelObject {
 public:
  PaneObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"Pane", kPaneMembers), store_(std::move(store)) {}

 private:
  Variant Call(const Member& member, InvokeKind, Args&) override {
    if (member.id == 0x0E) return Variant::Object(MakeView(SharedHost(), store_));
    return Variant::Object(MakePages(SharedHost(), store_));
  }

  StoreRef store_;
};

const Member kPagesMembers[] = {
    {u"Count", 0x02, kGet},
};

class PagesObject : public ModelObject {
 public:
  PagesObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"Pages", kPagesMembers), store_(std::move(store)) {}

 private:
  Variant Call(const Member&, InvokeKind, Args&) override {
    return Variant::I4(static_cast<int>(store_->Layout().pages.size()));
  }

  StoreRef store_;
};

}  // namespace

DispatchRef MakeWindow(HostRef host, StoreRef store) { return automation::MakeDispatch<WindowObject>(std::move(host), std::move(store)); }
DispatchRef MakeView(HostRef host, StoreRef store) { return automation::MakeDispatch<ViewObject>(std::move(host), std::move(store)); }
DispatchRef MakePane(HostRef host, StoreRef store) { return automation::MakeDispatch<PaneObject>(std::move(host), std::move(store)); }
DispatchRef MakePages(HostRef host, StoreRef store) { return automation::MakeDispatch<PagesObject>(std::move(host), std::move(store)); }

}  // namespace docmodel
