// Paragraphs and Paragraph: the paragraphs of a story, or those a range touches.

#include "automation/WordDispIds.h"
#include "docmodel/objects/FormatAccess.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

class ParagraphObject : public TableObject<ParagraphObject>, public AnchorSource {
 public:
  ParagraphObject(HostRef host, Anchor&& anchor) : TableObject(std::move(host), u"Paragraph", Members()), anchor_(std::move(anchor)) {}
  Anchor CurrentAnchor() const override { return anchor_; }

 private:
  static Table Members() {
    namespace p = automation::disp::paragraph;
    static const MemberOf<Self> members[] = {
        Get(u"Range", p::Range, [](Self& o) { return ObjectResult(MakeRange(o.SharedHost(), o.anchor_)); }),
        Property(u"Style", p::Style, Arg::Any, [](Self& o) { return ParagraphStyleObjectAt(o.SharedHost(), o.anchor_); },
                 [](Self& o, const Variant& value) { ApplyStyleTo(o.anchor_, value); }),
        Property(u"Format", p::Format, Arg::Object, [](Self& o) { return ObjectResult(MakeParagraphFormat(o.SharedHost(), o.Target())); },
                 [](Self& o, const Variant& value) { CopyFormatFrom(o.Target(), value, "Paragraph.Format"); }),
    };
    return members;
  }

  FormatTarget Target() const { return FormatTarget{anchor_.StoreRef(), {}, anchor_}; }

  Anchor anchor_;
};

class ParagraphsObject : public TableObject<ParagraphsObject> {
 public:
  ParagraphsObject(HostRef host, StoreRef store, StoryId story, std::optional<Anchor> within)
      : TableObject(std::move(host), u"Paragraphs", Members()), store_(std::move(store)), story_(story), within_(std::move(within)) {}

 private:
  static Table Members() {
    namespace p = automation::disp::paragraphs;
    static const MemberOf<Self> members[] = {
        Method(u"Item", p::Item, {Arg::Int}, 1, [](Self& o, Args& args) { return o.Item(args[0].ToInt32()); }),
        Get(u"Count", p::Count, [](Self& o) { return Variant::I4(o.Count()); }),
        Get(u"First", p::First, [](Self& o) { return o.Item(1); }),
        Get(u"Last", p::Last, [](Self& o) { return o.Item(o.Count()); }),
    };
    return members;
  }

  std::pair<int, int> Extent() const {
    const Story& story = store_->StoryOf(story_);
    if (!within_) return {0, story.ParagraphCount() - 1};
    return within_->Paragraphs();
  }

  int Count() const {
    const auto [first, last] = Extent();
    return last - first + 1;
  }

  Variant Item(int number) const {
    const auto [first, last] = Extent();
    if (number < 1 || number > last - first + 1)
      throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
    Story& story = store_->StoryOf(story_);
    return ObjectResult(MakeParagraph(SharedHost(), Anchor(store_, story_, Span::OverParagraph(story, first + number - 1))));
  }

  StoreRef store_;
  StoryId story_;
  std::optional<Anchor> within_;
};

}  // namespace

DispatchRef MakeParagraphs(HostRef host, StoreRef store, StoryId story, std::optional<Anchor> within) {
  return automation::MakeDispatch<ParagraphsObject>(std::move(host), std::move(store), story, std::move(within));
}

DispatchRef MakeParagraph(HostRef host, Anchor anchor) {
  return automation::MakeDispatch<ParagraphObject>(std::move(host), std::move(anchor));
}

}  // namespace docmodel
