// Characters, Words and Sentences: the main story cut into the units Range.Delete counts
// (docmodel/text/TextUnits.h), each item a Range. The cut is made when the collection is asked,
// so it follows edits.

#include <algorithm>

#include "automation/WordDispIds.h"
#include "docmodel/objects/ModelObject.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/text/TextUnits.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {
namespace {

using automation::Variant;

class TextUnitsObject : public TableObject<TextUnitsObject> {
 public:
  TextUnitsObject(HostRef host, StoreRef store, int unit)
      : TableObject(std::move(host), TypeOf(unit), Members()), store_(std::move(store)), unit_(unit) {}

 private:
  static std::u16string_view TypeOf(int unit) { return unit == 2 ? u"Words" : unit == 3 ? u"Sentences" : u"Characters"; }

  static Table Members() {
    namespace t = automation::disp::textUnits;
    static const MemberOf<Self> members[] = {
        Method(u"Item", t::Item, {Arg::Int}, 1, [](Self& o, Args& args) { return o.Item(args[0].ToInt32()); }),
        Get(u"Count", t::Count, [](Self& o) { return Variant::I4(static_cast<int>(o.Units().size())); }),
        Get(u"First", t::First, [](Self& o) { return o.Item(1); }),
        Get(u"Last", t::Last, [](Self& o) { return o.Item(static_cast<int>(o.Units().size())); }),
    };
    return members;
  }

  std::vector<std::pair<int, int>> Units() const {
    const Story& story = store_->Main();
    std::vector<std::pair<int, int>> units;
    for (int at = 0; at < story.Length();) {
      int end = std::max(UnitExtent(story, at, unit_, 1).to, at + 1);
      if (unit_ == 3) end = SentenceTail(story, end);
      units.emplace_back(at, end);
      at = end;
    }
    return units;
  }

  // A sentence takes the spaces after it and the paragraph mark that ends it, as Word's do.
  static int SentenceTail(const Story& story, int end) {
    const auto space = [](char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000; };
    if (end > 0 && story.CharAt(end - 1) == u'\r') return end;
    while (end < story.Length() && space(story.CharAt(end))) ++end;
    if (end < story.Length() && story.CharAt(end) == u'\r') ++end;
    return end;
  }

  Variant Item(int number) const {
    const auto units = Units();
    if (number < 1 || number > static_cast<int>(units.size()))
      throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
    const auto [start, end] = units[static_cast<std::size_t>(number - 1)];
    return ObjectResult(MakeRange(SharedHost(), Anchor(store_, {}, start, end)));
  }

  StoreRef store_;
  int unit_;
};

}  // namespace

DispatchRef MakeTextUnits(HostRef host, StoreRef store, int unit) {
  return automation::MakeDispatch<TextUnitsObject>(std::move(host), std::move(store), unit);
}

}  // namespace docmodel
