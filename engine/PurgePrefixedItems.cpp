#include "engine/PurgePrefixedItems.h"

#include "automation/WordDispIds.h"
#include "params/TextConventions.h"

namespace engine {
namespace {

using automation::DispId;
using automation::Variant;

// The members one purge walk calls on a collection and on its items.
struct NamedCollection {
  DispId count, item;   // of the collection
  DispId name, erase;   // of an item
};
constexpr NamedCollection kStyles{automation::disp::styles::Count, automation::disp::styles::Item,
                                  automation::disp::style::NameLocal, automation::disp::style::Delete};
constexpr NamedCollection kBookmarks{automation::disp::bookmarks::Count, automation::disp::bookmarks::Item,
                                     automation::disp::bookmark::Name, automation::disp::bookmark::Delete};

// Deletes the prefixed items of one collection, last to first, so that a deletion never moves an
// item still to be visited.
void DeletePrefixed(const AutomationObject& collection, const NamedCollection& members) {
  for (auto i = collection.Get<std::int32_t>(members.count); i >= 1; --i) {
    const auto item = collection.Call<AutomationObject>(members.item, {Variant::I4(i)});
    if (params::HasNamePrefix(item.Get<std::u16string>(members.name))) item.Call(members.erase);
  }
}

}  // namespace

void PurgePrefixedItems(HostKind, AutomationObject document) {
  DeletePrefixed(document.Get<AutomationObject>(automation::disp::document::Styles), kStyles);
  DeletePrefixed(document.Get<AutomationObject>(automation::disp::document::Bookmarks), kBookmarks);
}

}  // namespace engine
