#pragma once
// A two-paragraph docmodel document in the profile of one binding, the page record of the
// built-in default page list, and small helpers to fill and read headers and footers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "docmodel/objects/WordProcessor.h"
#include "params/PageRecord.h"
#include "tests/support/Bindings.h"

namespace pagelayout::test {

// The default page list as parsed: A4, numbers in the footers, different odd and even pages,
// a numbered first page, no grid, distances 3.5 and 4 cm.
params::PageRecord JudgmentPage();

enum class Story { Header, Footer };

class LayoutFixture {
 public:
  explicit LayoutFixture(automation::HostKind host);

  automation::HostKind host;
  docmodel::WordProcessor processor;
  automation::AutomationObject document;

  docmodel::DocumentView View() const { return processor.View(document); }
  docmodel::CallJournal& Journal() { return processor.Journal(); }

  // Section 1's Headers or Footers collection, reached by automation.
  automation::AutomationObject Collection(Story story) const;
  automation::AutomationObject Range(Story story, int index) const;
  docmodel::HeaderFooterSnapshot Snapshot(Story story, int index) const;

  // Gives header/footer `index` text and a bottom border, as a document from elsewhere has them.
  void Seed(Story story, int index, std::u16string text) const;
};

using testsupport::BindingName;
using testsupport::kBothBindings;

// Checks that every object obtained since `liveBefore` was counted has been released. The
// journal's records hold references to the objects passed as arguments, so it is cleared first.
void ExpectObjectsReleased(docmodel::CallJournal& journal, long liveBefore);

// The journal's calls of one object type, in order: (member DISPID, kind).
std::vector<std::pair<automation::DispId, automation::InvokeKind>> CallsOn(const docmodel::CallJournal& journal,
                                                                           std::u16string_view object);

}  // namespace pagelayout::test
