// Paragraphs and Paragraph: the paragraphs of a story, or those a range touches.

#include "docmodel/FormatAccess.h"
#include "docmodel/ModelObject.h"
#include "docmodel/WordErrors.h"

namespace docmodel {
namespace {

using automation::InvokeKind;
using automation::Variant;

const Member kParagraphMembers[] = {
    {u"Range", 0x00, kGet},
    {u"Style", 0x64, kGet | kPut},
    {u"Format", 0x44E, kGet | kPut},
};

class ParagraphObject : public ModelObject, public AnchorSource {
 public:
  ParagraphObject(HostRef host, const Anchor& anchor) : ModelObject(std::move(host), u"Paragraph", kParagraphMembers), anchor_(anchor) {}
  Anchor CurrentAnchor() const override { return anchor_; }

 private:
  Variant Call(const Member& member, InvokeKind kind, Args& args) override {
    DocumentStore& store = anchor_.Store();
    switch (member.id) {
      case 0x00: return Variant::Object(MakeRange(SharedHost(), anchor_));
      case 0x64:
        if (kind != InvokeKind::Put) return Variant::Text(anchor_.Text().Paragraph(anchor_.Text().ParagraphIndexAt(anchor_.Start())).props.style);
        store.ApplyStyle(anchor_.Text(), anchor_.Start(), anchor_.End(), StyleNameOf(store, args.back()));
        return {};
      default: {
        FormatTarget target{anchor_.StoreRef(), {}, anchor_};
        if (kind != InvokeKind::Put) return Variant::Object(MakeParagraphFormat(SharedHost(), target));
        const auto format = FormatValuesOf(args.back().ToObject().Get());
        if (!format)
          throw automation::AutomationError(automation::status::kTypeMismatch, u"docmodel",
                                            u"docmodel: Paragraph.Format needs a ParagraphFormat object");
        ApplyFormat(target, *format);
        return {};
      }
    }
  }

  Anchor anchor_;
};

const Member kParagraphsMembers[] = {
    {u"Item", 0x00, kMethod, 1, 1},
    {u"Count", 0x02, kGet},
    {u"First", 0x03, kGet},
    {u"Last", 0x04, kGet},
};

class ParagraphsObject : public ModelObject {
 public:
  ParagraphsObject(HostRef host, StoreRef store, StoryId story, std::optional<Anchor> within)
      : ModelObject(std::move(host), u"Paragraphs", kParagraphsMembers), store_(std::move(store)), story_(story), within_(std::move(within)) {}

 private:
  std::pair<int, int> Extent() const {
    const Story& story = store_->StoryOf(story_);
    if (!within_) return {0, story.ParagraphCount() - 1};
    return store_->ParagraphsOf(story, within_->Start(), within_->End());
  }

  Variant Item(int number) const {
    const auto [first, last] = Extent();
    if (number < 1 || number > last - first + 1)
      throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
    const Story& story = store_->StoryOf(story_);
    const int index = first + number - 1;
    return Variant::Object(MakeParagraph(SharedHost(), Anchor(store_, story_, story.ParagraphStart(index), story.ParagraphEnd(index))));
  }

  Variant Call(const Member& member, InvokeKind, Args& args) override {
    const auto [first, last] = Extent();
    switch (member.id) {
      case 0x00: return Item(args[0].ToInt32());
      case 0x02: return Variant::I4(last - first + 1);
      case 0x03: return Item(1);
      default: return Item(last - first + 1);
    }
  }

  StoreRef store_;
  StoryId story_;
  std::optional<Anchor> within_;
};

}  // namespace

DispatchRef MakeParagraphs(HostRef host, StoreRef store, StoryId story, std::optional<Anchor> within) {
  return automation::MakeDispatch<ParagraphsObject>(std::move(host), std::move(store), story, std::move(within));
}

DispatchRef MakeParagraph(HostRef host, const Anchor& anchor) {
  return automation::MakeDispatch<ParagraphObject>(std::move(host), anchor);
}

}  // namespace docmodel
