// The members that identify the control: GetCtrlGuid and GetVersion with its sample run.

#include <exception>

#include "automation/WordDispIds.h"
#include "control/CQuorinFormatCtrl.h"
#include "control/Identity.h"
#include "control/Messages.h"
#include "control/MethodFailure.h"
#include "control/SampleRun.h"
#include "params/BuiltinParameters.h"

namespace control {

using automation::AutomationObject;
using automation::Variant;

std::u16string CQuorinFormatCtrl::GetCtrlGuid() const {
  return std::u16string(identity::kControlVersion) +
         identity::kControlClsid.Format({.braces = false, .upperCase = false});
}

std::u16string CQuorinFormatCtrl::GetVersion() {
  const std::u16string version(identity::kReportedVersion);
  AutomationObject application;
  try {
    if (services_.objectFactory != nullptr) application = services_.objectFactory->Create(sample::kApplicationProgId);
  } catch (const std::exception&) {
    application.Reset();
  }
  if (application.Empty()) {
    ShowMessage(message::kOpenFailed);
    return version;
  }
  RunStep(u"Visible", [&] { application.Put(automation::disp::application::Visible, Variant::Bool(true)); });
  const auto document = RunStep(u"Documents.Open", [&] {
    return application.Get<AutomationObject>(automation::disp::application::Documents)
        .Call<AutomationObject>(automation::disp::documents::Open,
                                {Variant::ByRef(Variant::Text(std::u16string(sample::kDocumentPath)))});
  });
  SetWordStyle(document, std::make_shared<const std::u16string>(params::SampleSegmentList()),
               params::DefaultStyleList(), params::DefaultPageList(), params::SamplePlacementRules());
  return version;
}

}  // namespace control
