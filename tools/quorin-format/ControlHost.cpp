#include "tools/quorin-format/ControlHost.h"

#include "control/CQuorinFormatCtrl.h"

namespace tools {

ControlHost::ControlHost(docmodel::WordProcessor& wordProcessor)
    : factory_(wordProcessor),
      control_(automation::MakeDispatch<control::CQuorinFormatCtrl>(
          control::PlatformServices{&registry_, &messageBox_, &factory_})) {}

}  // namespace tools
