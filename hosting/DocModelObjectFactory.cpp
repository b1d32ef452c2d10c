#include "hosting/DocModelObjectFactory.h"

#include "unicode/AsciiCase.h"

#include "automation/AutomationError.h"
#include "control/SampleRun.h"

namespace hosting {

automation::AutomationObject DocModelObjectFactory::Create(std::u16string_view progId) {
  if (wordProcessor_ != nullptr && unicode::EqualsIgnoringAsciiCase(progId, control::sample::kApplicationProgId)) {
    return wordProcessor_->Application();
  }
  throw automation::AutomationError(kClassNotRegistered, u"",
                                    u"class not registered: " + std::u16string(progId));
}

}  // namespace hosting
