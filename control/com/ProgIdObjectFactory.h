#pragma once
// Creates the automation object of a ProgID (or of a "{...}" class identifier text): an instance
// in any server context, once more without remote servers when that answers E_INVALIDARG, run,
// then asked for IDispatch.

#include "control/PlatformServices.h"

namespace control::com {

class ProgIdObjectFactory final : public ObjectFactory {
 public:
  automation::AutomationObject Create(std::u16string_view progId) override;
};

}  // namespace control::com
