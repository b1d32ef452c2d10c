#pragma once
// The engine calls the word processor by the DISPIDs of the shared table.

#include "automation/WordDispIds.h"

namespace engine {
namespace disp = automation::disp;
}  // namespace engine
