#pragma once
// One control object with the portable services it runs on: an empty registry, a message box
// that records what the control shows, and an object factory over the tool's word processor.
// The tool reaches the control only through its dispatch entry (Control()).

#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "docmodel/objects/WordProcessor.h"
#include "hosting/DocModelObjectFactory.h"
#include "hosting/InMemoryRegistry.h"
#include "hosting/RecordedMessageBox.h"

namespace tools {

class ControlHost {
 public:
  // "Word.application" gives `wordProcessor`'s application; `wordProcessor` outlives the host.
  explicit ControlHost(docmodel::WordProcessor& wordProcessor);
  ControlHost(const ControlHost&) = delete;
  ControlHost& operator=(const ControlHost&) = delete;

  const automation::AutomationObject& Control() const { return control_; }
  // Texts of the message boxes the control showed, in order.
  const std::vector<std::u16string>& Messages() const { return messageBox_.Messages(); }

 private:
  hosting::InMemoryRegistry registry_;
  hosting::RecordedMessageBox messageBox_;
  hosting::DocModelObjectFactory factory_;
  automation::AutomationObject control_;  // last: released before the services it uses
};

}  // namespace tools
