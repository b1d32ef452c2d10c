#include "control/RemoveSegmentBookmarks.h"

#include "automation/WordDispIds.h"
#include "params/TextConventions.h"

namespace control {

using automation::AutomationObject;
using automation::Variant;

void RemoveSegmentBookmarks(const AutomationObject& document) {
  const auto bookmarks = document.Get<AutomationObject>(automation::disp::document::Bookmarks);
  const auto count = bookmarks.Get<std::int32_t>(automation::disp::bookmarks::Count);
  for (std::int32_t i = count; i >= 1; --i) {
    const auto bookmark = bookmarks.Call<AutomationObject>(automation::disp::bookmarks::Item, {Variant::ByRef(Variant::I4(i))});
    if (params::HasNamePrefix(bookmark.Get<std::u16string>(automation::disp::bookmark::Name))) {
      bookmark.Call(automation::disp::bookmark::Delete);
    }
  }
}

}  // namespace control
