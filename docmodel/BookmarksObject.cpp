// Bookmarks and Bookmark: named spans of the main story, listed alphabetically.

#include <algorithm>

#include "docmodel/ModelObject.h"
#include "docmodel/Objects.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

[[noreturn]] void NoSuchBookmark() {
  throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
}

const Member kBookmarkMembers[] = {
    {u"Name", 0x00, kGet},
    {u"Range", 0x01, kGet},
    {u"Empty", 0x02, kGet},
    {u"Start", 0x03, kGet | kPut},
    {u"End", 0x04, kGet | kPut},
    {u"Select", 0x0A, kMethod},
    {u"Delete", 0x0B, kMethod},
};

class BookmarkObject : public ModelObject {
 public:
  BookmarkObject(HostRef host, StoreRef store, std::u16string name)
      : ModelObject(std::move(host), u"Bookmark", kBookmarkMembers), store_(std::move(store)), name_(std::move(name)) {}

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    BookmarkRecord* bookmark = store_->FindBookmark(name_);
    if (!bookmark) NoSuchBookmark();
    Span& span = bookmark->span;
    const int length = store_->Main().Length();
    switch (member.id) {
      case 0x00: return Variant::Text(bookmark->name);
      case 0x01: return Variant::Object(MakeRange(SharedHost(), Anchor(store_, {}, span.Start(), span.End())));
      case 0x02: return Variant::Bool(span.Start() == span.End());
      case 0x03:
        if (kind != InvokeKind::Put) return Variant::I4(span.Start());
        span.Set(args.back().ToInt32(), std::max(span.End(), args.back().ToInt32()));
        return {};
      case 0x04:
        if (kind != InvokeKind::Put) return Variant::I4(span.End());
        span.Set(std::min(span.Start(), std::min(args.back().ToInt32(), length)), args.back().ToInt32());
        return {};
      case 0x0A:
        store_->Select({}, span.Start(), span.End());
        host().active = store_;
        return {};
      default:
        store_->DeleteBookmark(*bookmark);
        return {};
    }
  }

  StoreRef store_;
  std::u16string name_;
};

const Member kBookmarksMembers[] = {
    {u"Item", 0x00, kMethod, 1, 1},
    {u"Count", 0x02, kGet},
    {u"Add", 0x05, kMethod, 1, 2},
    {u"Exists", 0x06, kMethod, 1, 1},
};

class BookmarksObject : public ModelObject {
 public:
  BookmarksObject(HostRef host, StoreRef store) : ModelObject(std::move(host), u"Bookmarks", kBookmarksMembers), store_(std::move(store)) {}

 private:
  Variant Call(const Member& member, InvokeKind, Args& args) override {
    switch (member.id) {
      case 0x00: {
        const auto& bookmarks = store_->Bookmarks();
        const BookmarkRecord* found = nullptr;
        if (args[0].Type() == automation::VariantType::Text) {
          found = store_->FindBookmark(args[0].ToText());
        } else {
          const int index = args[0].ToInt32();
          if (index >= 1 && index <= static_cast<int>(bookmarks.size())) found = bookmarks[static_cast<std::size_t>(index - 1)].get();
        }
        if (!found) NoSuchBookmark();
        return NewObject<BookmarkObject>(SharedHost(), store_, found->name);
      }
      case 0x02: return Variant::I4(static_cast<int>(store_->Bookmarks().size()));
      case 0x05: return Add(args[0].ToText(), args.size() > 1 ? args[1] : Variant());
      default: return Variant::Bool(store_->FindBookmark(args[0].ToText()) != nullptr);
    }
  }

  Variant Add(const std::u16string& name, const Variant& where) {
    int start = store_->selection->Start(), end = store_->selection->End();
    if (!where.IsEmpty()) {
      const auto anchor = AnchorOf(where.ToObject().Get());
      if (!anchor || anchor->StoreRef() != store_ || anchor->StoryKey() != StoryId{})
        throw automation::AutomationError(automation::status::kInvalidArgument, u"docmodel",
                                          u"docmodel: Bookmarks.Add needs a range of this document's main text");
      start = anchor->Start();
      end = anchor->End();
    } else if (store_->selectionStory != StoryId{}) {
      start = end = 0;
    }
    const BookmarkRecord& added = store_->AddBookmark(name, start, end);
    return NewObject<BookmarkObject>(SharedHost(), store_, added.name);
  }

  StoreRef store_;
};

}  // namespace

DispatchRef MakeBookmarks(HostRef host, StoreRef store) {
  return automation::MakeDispatch<BookmarksObject>(std::move(host), std::move(store));
}

DispatchRef MakeBookmark(HostRef host, StoreRef store, std::u16string name) {
  return automation::MakeDispatch<BookmarkObject>(std::move(host), std::move(store), std::move(name));
}

}  // namespace docmodel
