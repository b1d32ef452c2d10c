#pragma once
// The run driver and the identity members call the word processor by the DISPIDs of the shared
// table; the control's own methods (`_DQuorinFormat`) have theirs below, which the dispatch table,
// the Windows module and the tools use by name.

#include "automation/Dispatch.h"
#include "automation/WordDispIds.h"

namespace control {
namespace disp = automation::disp;

namespace method {
inline constexpr automation::DispId kGetCtrlGuid = 1;
inline constexpr automation::DispId kGetVersion = 2;
inline constexpr automation::DispId kExecWordStyle = 3;
inline constexpr automation::DispId kSetWordStyleParams = 4;
inline constexpr automation::DispId kGetGuid = 5;
inline constexpr automation::DispId kSetWordStyle = 6;
inline constexpr automation::DispId kGetDocAppVersion = 7;
}  // namespace method
}  // namespace control
