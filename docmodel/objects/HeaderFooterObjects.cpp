// HeadersFooters, HeaderFooter and PageNumbers of the section. Each header and footer is a story
// of its own; its page number is a PAGE field in a frame of its own beside the story's text.

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

class PageNumbersObject : public TableObject<PageNumbersObject> {
 public:
  PageNumbersObject(HostRef host, StoreRef store, StoryId story)
      : TableObject(std::move(host), u"PageNumbers", Members()), store_(std::move(store)), story_(story) {}

 private:
  static Table Members() {
    namespace n = automation::disp::pageNumbers;
    static const MemberOf<Self> members[] = {
        Get(u"Count", n::Count, [](Self& o) { return Variant::I4(o.Numbers().present ? 1 : 0); }),
        Property(u"NumberStyle", n::NumberStyle, Arg::Int, [](Self& o) { return Variant::I4(o.Numbers().numberStyle); },
                 [](Self& o, const Variant& value) { o.ForEachOfSection([&](PageNumberValues& n) { n.numberStyle = value.ToInt32(); }); }),
        Property(u"ShowFirstPageNumber", n::ShowFirstPageNumber, Arg::Bool, [](Self& o) { return Variant::Bool(o.Numbers().firstPage); },
                 [](Self& o, const Variant& value) {
                   o.Numbers().firstPage = value.ToBool();
                   o.store_->Changed();
                 }),
        Property(u"RestartNumberingAtSection", n::RestartNumberingAtSection, Arg::Bool,
                 [](Self& o) { return Variant::Bool(o.Numbers().restartNumberingAtSection); },
                 [](Self& o, const Variant& value) {
                   o.ForEachOfSection([&](PageNumberValues& n) { n.restartNumberingAtSection = value.ToBool(); });
                 }),
        Property(u"StartingNumber", n::StartingNumber, Arg::Int, [](Self& o) { return Variant::I4(o.Numbers().startingNumber); },
                 [](Self& o, const Variant& value) { o.ForEachOfSection([&](PageNumberValues& n) { n.startingNumber = value.ToInt32(); }); }),
        Method(u"Add", n::Add, {Arg::Int, Arg::Bool}, 0, [](Self& o, Args& args) { return o.Add(args); }),
    };
    return members;
  }

  PageNumberValues& Numbers() const { return store_->HeaderFooter(story_).pageNumbers; }

  // Add(alignment = right, firstPage = true). On the primary header/footer of a document with
  // different odd and even pages the even pages are numbered too, as Word numbers both.
  Variant Add(const Args& args) {
    Number(Numbers(), args);
    if (story_.index == kPrimary && store_->PageSetup().oddAndEvenPagesHeaderFooter != 0)
      Number(store_->HeaderFooter({story_.kind, kEvenPages}).pageNumbers, args);
    store_->Changed();
    return NewObject<PageNumbersObject>(SharedHost(), store_, story_);
  }

  // Without a number on the first page, the first-page header/footer becomes different.
  void Number(PageNumberValues& numbers, const Args& args) {
    numbers.present = true;
    numbers.alignment = IntArg(args, 0, 2);
    numbers.firstPage = HasArg(args, 1) ? args[1].ToBool() : true;
    if (!numbers.firstPage) store_->PageSetup().differentFirstPageHeaderFooter = -1;
  }

  // Numbering (start, restart, style) belongs to the section: every header and footer shows it.
  template <typename Change>
  void ForEachOfSection(Change change) {
    for (StoryId::Kind kind : {StoryId::Kind::Header, StoryId::Kind::Footer})
      for (int index = 1; index <= 3; ++index) change(store_->HeaderFooter({kind, index}).pageNumbers);
    store_->Changed();
  }

  static constexpr int kPrimary = 1, kEvenPages = 3;

  StoreRef store_;
  StoryId story_;
};

class HeaderFooterObject : public TableObject<HeaderFooterObject> {
 public:
  HeaderFooterObject(HostRef host, StoreRef store, StoryId story)
      : TableObject(std::move(host), u"HeaderFooter", Members()), store_(std::move(store)), story_(story) {}

 private:
  static Table Members() {
    namespace h = automation::disp::headerFooter;
    static const MemberOf<Self> members[] = {
        Get(u"Range", h::Range,
            [](Self& o) { return ObjectResult(MakeRange(o.SharedHost(), Anchor(o.store_, o.story_, 0, o.store_->StoryOf(o.story_).Length()))); }),
        Get(u"Index", h::Index, [](Self& o) { return Variant::I4(o.story_.index); }),
        Get(u"IsHeader", h::IsHeader, [](Self& o) { return Variant::Bool(o.story_.kind == StoryId::Kind::Header); }),
        Get(u"Exists", h::Exists, [](Self& o) { return Variant::Bool(o.Exists()); }),
        Get(u"PageNumbers", h::PageNumbers, [](Self& o) { return ObjectResult(MakePageNumbers(o.SharedHost(), o.store_, o.story_)); }),
    };
    return members;
  }

  // As Word answers: the primary one always; the first page's only with a different first page,
  // the even pages' only with different odd and even pages.
  bool Exists() const {
    namespace hf = automation::disp::headersFooters;
    const PageSetupValues& page = store_->PageSetup();
    if (story_.index > store_->HeaderFooterCount()) return false;
    if (story_.index == hf::FirstPage) return page.differentFirstPageHeaderFooter != 0;
    if (story_.index == hf::EvenPages) return page.oddAndEvenPagesHeaderFooter != 0;
    return true;
  }

  StoreRef store_;
  StoryId story_;
};

class HeadersFootersObject : public TableObject<HeadersFootersObject> {
 public:
  HeadersFootersObject(HostRef host, StoreRef store, StoryId::Kind kind)
      : TableObject(std::move(host), u"HeadersFooters", Members()), store_(std::move(store)), kind_(kind) {}

 private:
  static Table Members() {
    namespace h = automation::disp::headersFooters;
    static const MemberOf<Self> members[] = {
        Method(u"Item", h::Item, {Arg::Int}, 1, [](Self& o, Args& args) { return o.Item(args[0].ToInt32()); }),
        Get(u"Count", h::Count, [](Self& o) { return Variant::I4(o.store_->HeaderFooterCount()); }),
        Get(u"Application", h::Application, [](Self& o) { return ObjectResult(MakeApplication(o.SharedHost())); }),
    };
    return members;
  }

  Variant Item(int index) const {
    if (index < 1 || index > store_->HeaderFooterCount())
      throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
    return ObjectResult(MakeHeaderFooter(SharedHost(), store_, StoryId{kind_, index}));
  }

  StoreRef store_;
  StoryId::Kind kind_;
};

}  // namespace

DispatchRef MakeHeadersFooters(HostRef host, StoreRef store, StoryId::Kind kind) {
  return automation::MakeDispatch<HeadersFootersObject>(std::move(host), std::move(store), kind);
}

DispatchRef MakeHeaderFooter(HostRef host, StoreRef store, StoryId story) {
  return automation::MakeDispatch<HeaderFooterObject>(std::move(host), std::move(store), story);
}

DispatchRef MakePageNumbers(HostRef host, StoreRef store, StoryId story) {
  return automation::MakeDispatch<PageNumbersObject>(std::move(host), std::move(store), story);
}

}  // namespace docmodel
