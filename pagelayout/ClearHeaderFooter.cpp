#include "pagelayout/ClearHeaderFooter.h"

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "pagelayout/ApplyNormalStyle.h"
#include "pagelayout/ClearParagraphBorders.h"

namespace pagelayout {

using automation::AutomationObject;
using automation::HostKind;
using automation::Variant;

namespace {

namespace hf = automation::disp::headersFooters;

struct WipedStory {
  AutomationObject range;
  bool hadText = false;  // only known where the text was read before the wipe
};

int Count(const AutomationObject& collection) { return collection.Get<std::int32_t>(hf::Count); }

AutomationObject RangeOf(const AutomationObject& collection, int index) {
  const auto story = collection.Call<AutomationObject>(hf::Item, {Variant::I4(index)});
  return story.Get<AutomationObject>(automation::disp::headerFooter::Range);
}

// Empties header/footer `index` and widens its range to the whole story. `readText`: remember
// whether it held text before.
WipedStory Wipe(const AutomationObject& collection, int index, bool readText) {
  WipedStory wiped{RangeOf(collection, index)};
  if (readText) wiped.hadText = !wiped.range.Get<std::u16string>(automation::disp::range::Text).empty();
  wiped.range.Put(automation::disp::range::Text, Variant::Text(u""));
  wiped.range.Call(automation::disp::range::WholeStory);
  return wiped;
}

AutomationObject CurrentSelection(const AutomationObject& application) {
  return application.Get<AutomationObject>(automation::disp::application::Selection);
}

// A selection outside the main text (the cursor left in a header, say) loses its formatting.
// The word processor may lack ClearFormatting: its failure is ignored, nothing else is.
void CheckSelection(const AutomationObject& selection, const AutomationObject& mainText) {
  if (selection.Call<bool>(automation::disp::selection::InRange, {mainText.AsArgument()})) return;
  try {
    selection.Call(automation::disp::selection::ClearFormatting);
  } catch (const automation::AutomationError&) {
  }
}

// Deletes one character of leftover content (unit 1, count 1); the result is not used.
void DeleteLeftover(HostKind host, const AutomationObject& range) {
  using automation::IntegerArgument;
  using automation::VariantType;
  range.Call(automation::disp::range::Delete,
             {IntegerArgument(host, 1, VariantType::Int), IntegerArgument(host, 1, VariantType::Int)});
}

void BordersOff(const AutomationObject& range) {
  ClearParagraphBorders(range.Get<AutomationObject>(automation::disp::range::ParagraphFormat));
}

}  // namespace

void ClearHeaderFooter(HostKind host, AutomationObject document, AutomationObject collection) {
  const bool primary = host == HostKind::Primary;
  const auto application = collection.Get<AutomationObject>(hf::Application);
  auto selection = CurrentSelection(application);
  const auto mainText = document.Get<AutomationObject>(automation::disp::document::Content);

  // Primary: every step below always. Fallback reads the even and primary ones' text first and
  // only clears borders (and deletes, for even pages) where there was text; its first page gets
  // a single deletion.
  if (Count(collection) > 2) {
    const auto even = Wipe(collection, hf::EvenPages, !primary);
    selection = CurrentSelection(application);
    CheckSelection(selection, mainText);
    if (primary || even.hadText) {
      BordersOff(even.range);
      DeleteLeftover(host, even.range);
    }
  }
  if (Count(collection) > 1) {
    const auto first = Wipe(collection, hf::FirstPage, false);
    selection = CurrentSelection(application);
    CheckSelection(selection, mainText);
    DeleteLeftover(host, first.range);
    if (primary) {
      BordersOff(first.range);
      DeleteLeftover(host, first.range);
    }
  }
  const auto main = Wipe(collection, hf::Primary, !primary);
  CheckSelection(selection, mainText);
  DeleteLeftover(host, main.range);
  if (primary || main.hadText) BordersOff(main.range);

  for (int index : {hf::Primary, hf::FirstPage, hf::EvenPages}) {
    if (Count(collection) >= index) ApplyNormalStyle(RangeOf(collection, index));
  }
}

}  // namespace pagelayout
