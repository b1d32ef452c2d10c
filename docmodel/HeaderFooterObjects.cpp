// HeadersFooters, HeaderFooter and PageNumbers of the section. Each header and footer is a story
// of its own; its page number is a PAGE field in a frame of its own beside the story's text.

#include "docmodel/ModelObject.h"
#include "docmodel/Objects.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

const Member kPageNumbersMembers[] = {
    {u"Count", 0x01, kGet},
    {u"NumberStyle", 0x02, kGet | kPut},
    {u"ShowFirstPageNumber", 0x04, kGet | kPut},
    {u"RestartNumberingAtSection", 0x06, kGet | kPut},
    {u"StartingNumber", 0x07, kGet | kPut},
    {u"Add", 0x65, kMethod, 0, 2},
};

class PageNumbersObject : public ModelObject {
 public:
  PageNumbersObject(HostRef host, StoreRef store, StoryId story)
      : ModelObject(std::move(host), u"PageNumbers", kPageNumbersMembers), store_(std::move(store)), story_(story) {}

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    PageNumberValues& numbers = store_->HeaderFooter(story_).pageNumbers;
    const bool put = kind == InvokeKind::Put;
    Variant result;
    switch (member.id) {
      case 0x01: return Variant::I4(numbers.present ? 1 : 0);
      case 0x02:
        if (!put) return Variant::I4(numbers.numberStyle);
        ForEachOfSection([&](PageNumberValues& n) { n.numberStyle = args.back().ToInt32(); });
        break;
      case 0x04:
        if (!put) return Variant::Bool(numbers.firstPage);
        numbers.firstPage = args.back().ToBool();
        break;
      case 0x06:
        if (!put) return Variant::Bool(numbers.restartNumberingAtSection);
        ForEachOfSection([&](PageNumberValues& n) { n.restartNumberingAtSection = args.back().ToBool(); });
        break;
      case 0x07:
        if (!put) return Variant::I4(numbers.startingNumber);
        ForEachOfSection([&](PageNumberValues& n) { n.startingNumber = args.back().ToInt32(); });
        break;
      default:
        Add(numbers, args);
        if (story_.index == kPrimary && store_->PageSetup().oddAndEvenPagesHeaderFooter != 0)
          Add(store_->HeaderFooter({story_.kind, kEvenPages}).pageNumbers, args);
        result = NewObject<PageNumbersObject>(SharedHost(), store_, story_);
        break;
    }
    store_->Changed();
    return result;
  }

  // Add(alignment = right, firstPage = true): without a number on the first page, the
  // first-page header/footer becomes different. On the primary header/footer of a document with
  // different odd and even pages the even pages are numbered too, as Word numbers both.
  void Add(PageNumberValues& numbers, const Args& args) {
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
  }

  static constexpr int kPrimary = 1, kEvenPages = 3;

  StoreRef store_;
  StoryId story_;
};

const Member kHeaderFooterMembers[] = {
    {u"Range", 0x00, kGet},
    {u"Index", 0x02, kGet},
    {u"IsHeader", 0x03, kGet},
    {u"Exists", 0x04, kGet},
    {u"PageNumbers", 0x05, kGet},
};

class HeaderFooterObject : public ModelObject {
 public:
  HeaderFooterObject(HostRef host, StoreRef store, StoryId story)
      : ModelObject(std::move(host), u"HeaderFooter", kHeaderFooterMembers), store_(std::move(store)), story_(story) {}

 private:
  Variant Call(const Member& member, InvokeKind, Args&) override {
    switch (member.id) {
      case 0x00: return Variant::Object(MakeRange(SharedHost(), Anchor(store_, story_, 0, store_->StoryOf(story_).Length())));
      case 0x02: return Variant::I4(story_.index);
      case 0x03: return Variant::Bool(story_.kind == StoryId::Kind::Header);
      case 0x04: return Variant::Bool(story_.index <= store_->HeaderFooterCount());
      default: return Variant::Object(MakePageNumbers(SharedHost(), store_, story_));
    }
  }

  StoreRef store_;
  StoryId story_;
};

const Member kHeadersFootersMembers[] = {
    {u"Item", 0x00, kMethod, 1, 1},
    {u"Count", 0x01, kGet},
    {u"Application", 0x3E8, kGet},
};

class HeadersFootersObject : public ModelObject {
 public:
  HeadersFootersObject(HostRef host, StoreRef store, StoryId::Kind kind)
      : ModelObject(std::move(host), u"HeadersFooters", kHeadersFootersMembers), store_(std::move(store)), kind_(kind) {}

 private:
  Variant Call(const Member& member, InvokeKind, Args& args) override {
    switch (member.id) {
      case 0x00: {
        const int index = args[0].ToInt32();
        if (index < 1 || index > store_->HeaderFooterCount())
          throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
        return Variant::Object(MakeHeaderFooter(SharedHost(), store_, StoryId{kind_, index}));
      }
      case 0x01: return Variant::I4(store_->HeaderFooterCount());
      default: return Variant::Object(MakeApplication(SharedHost()));
    }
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
