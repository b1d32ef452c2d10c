#pragma once
// The run driver and the identity members call the word processor by the DISPIDs of the shared
// table.

#include "automation/WordDispIds.h"

namespace control {
namespace disp = automation::disp;
}  // namespace control
