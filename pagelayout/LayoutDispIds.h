#pragma once
// The page layout calls the word processor by the DISPIDs of the shared table.

#include "automation/WordDispIds.h"

namespace pagelayout {
namespace dispid = automation::disp;
}  // namespace pagelayout
