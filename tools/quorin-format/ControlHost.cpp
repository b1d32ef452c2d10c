#include "tools/quorin-format/ControlHost.h"

#include "control/CQuorinFormatCtrl.h"

namespace tools {

ControlHost::ControlHost() { CreateControl(); }

ControlHost::ControlHost(docmodel::WordProcessor& wordProcessor) : factory_(wordProcessor) { CreateControl(); }

void ControlHost::CreateControl() {
  control_ = automation::AutomationObject(
      automation::MakeDispatch<control::CQuorinFormatCtrl>(control::PlatformServices{&registry_, &messageBox_, &factory_}));
}

}  // namespace tools
