// Bookmarks and Bookmark: named spans of the main story, listed alphabetically.

#include <algorithm>

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

[[noreturn]] void NoSuchBookmark() {
  throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
}

class BookmarkObject : public TableObject<BookmarkObject> {
 public:
  BookmarkObject(HostRef host, StoreRef store, std::u16string name)
      : TableObject(std::move(host), u"Bookmark", Members()), store_(std::move(store)), name_(std::move(name)) {}
  BookmarkObject(HostRef host, StoreRef store, BookmarkRecord& record)
      : TableObject(std::move(host), u"Bookmark", Members()), store_(std::move(store)), name_(record.name), record_(&record),
        removals_(store_->BookmarkRemovals()) {}

 private:
  static Table Members() {
    namespace b = automation::disp::bookmark;
    static const MemberOf<Self> members[] = {
        Get(u"Name", b::Name, [](Self& o) { return Variant::Text(o.Record().name); }),
        Get(u"Range", b::Range, [](Self& o) {
          return ObjectResult(MakeRange(o.SharedHost(), Anchor(o.store_, {}, o.Record().span)));
        }),
        Get(u"Empty", b::Empty, [](Self& o) { return Variant::Bool(o.Record().span.Start() == o.Record().span.End()); }),
        Property(u"Start", b::Start, Arg::Int, [](Self& o) { return Variant::I4(o.Record().span.Start()); },
                 [](Self& o, const Variant& value) {
                   Span& span = o.Record().span;
                   span.Set(value.ToInt32(), std::max(span.End(), value.ToInt32()));
                 }),
        Property(u"End", b::End, Arg::Int, [](Self& o) { return Variant::I4(o.Record().span.End()); },
                 [](Self& o, const Variant& value) {
                   Span& span = o.Record().span;
                   span.Set(std::min(span.Start(), std::min(value.ToInt32(), o.store_->Main().Length())), value.ToInt32());
                 }),
        Method(u"Select", b::Select, [](Self& o, Args&) {
          o.store_->Select({}, o.Record().span);
          o.host().active = o.store_;
          return Variant();
        }),
        Method(u"Delete", b::Delete, [](Self& o, Args&) { o.store_->DeleteBookmark(o.Record()); return Variant(); }),
    };
    return members;
  }

  // The bookmark this object names; 5941 once it is gone. The record found last is still the one
  // while no bookmark has been removed since.
  BookmarkRecord& Record() const {
    const int removals = store_->BookmarkRemovals();
    if (!record_ || removals != removals_) {
      record_ = store_->FindBookmark(name_);
      removals_ = removals;
    }
    if (!record_) NoSuchBookmark();
    return *record_;
  }

  StoreRef store_;
  std::u16string name_;
  mutable BookmarkRecord* record_ = nullptr;
  mutable int removals_ = 0;
};

class BookmarksObject : public TableObject<BookmarksObject> {
 public:
  BookmarksObject(HostRef host, StoreRef store) : TableObject(std::move(host), u"Bookmarks", Members()), store_(std::move(store)) {}

 private:
  static Table Members() {
    namespace b = automation::disp::bookmarks;
    static const MemberOf<Self> members[] = {
        Method(u"Item", b::Item, {Arg::Any}, 1, [](Self& o, Args& args) { return o.Item(args[0]); }),
        Get(u"Count", b::Count, [](Self& o) { return Variant::I4(static_cast<int>(o.store_->Bookmarks().size())); }),
        Method(u"Add", b::Add, {Arg::Text, Arg::Object}, 1,
               [](Self& o, Args& args) { return o.Add(TextOf(args[0]), args.size() > 1 ? args[1] : Variant()); }),
        Method(u"Exists", b::Exists, {Arg::Text}, 1,
               [](Self& o, Args& args) { return Variant::Bool(o.store_->FindBookmark(args[0].ToText()) != nullptr); }),
    };
    return members;
  }

  // Item(name or 1-based number in alphabetical order).
  Variant Item(const Variant& which) {
    const auto& bookmarks = store_->Bookmarks();
    BookmarkRecord* found = nullptr;
    if (which.Type() == automation::VariantType::Text) {
      found = store_->FindBookmark(which.ToText());
    } else {
      const int index = which.ToInt32();
      if (index >= 1 && index <= static_cast<int>(bookmarks.size())) found = bookmarks[static_cast<std::size_t>(index - 1)].get();
    }
    if (!found) NoSuchBookmark();
    return NewObject<BookmarkObject>(SharedHost(), store_, *found);
  }

  // At the range, else at the selection (at the start when the selection is in another story).
  Variant Add(std::u16string_view name, const Variant& where) {
    if (where.IsEmpty()) {
      if (store_->selectionStory != StoryId{}) return NewObject<BookmarkObject>(SharedHost(), store_, store_->AddBookmark(name, 0, 0));
      return NewObject<BookmarkObject>(SharedHost(), store_, store_->AddBookmark(name, *store_->selection));
    }
    const auto anchor = AnchorOf(where.ToObject().Get());
    if (!anchor || anchor->StoreRef() != store_ || anchor->StoryKey() != StoryId{})
      throw automation::AutomationError(automation::status::kInvalidArgument, u"docmodel",
                                        u"docmodel: Bookmarks.Add needs a range of this document's main text");
    return NewObject<BookmarkObject>(SharedHost(), store_, store_->AddBookmark(name, anchor->Place()));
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
