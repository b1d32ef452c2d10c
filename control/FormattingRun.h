#pragma once
// One pass of the control over one document: the binding chosen for it and the references the
// run holds while it lasts (the document's automation interface and the application object).

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"

namespace control {

struct FormattingRun {
  automation::HostKind host = automation::HostKind::Primary;
  automation::AutomationObject document;
  automation::AutomationObject application;
};

}  // namespace control
