#include "control/RemoveSegmentBookmarks.h"

#include "engine/WordDispIds.h"
#include "params/TextConventions.h"

namespace control {

using automation::AutomationObject;
using automation::Variant;

void RemoveSegmentBookmarks(const AutomationObject& document) {
  const auto bookmarks = document.Get<AutomationObject>(engine::disp::document::Bookmarks);
  const auto count = bookmarks.Get<std::int32_t>(engine::disp::bookmarks::Count);
  for (std::int32_t i = count; i >= 1; --i) {
    const auto bookmark = bookmarks.Call<AutomationObject>(engine::disp::bookmarks::Item, {Variant::ByRef(Variant::I4(i))});
    if (params::HasNamePrefix(bookmark.Get<std::u16string>(engine::disp::bookmark::Name))) {
      bookmark.Call(engine::disp::bookmark::Delete);
    }
  }
}

}  // namespace control
