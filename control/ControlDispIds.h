#pragma once
// The DISPIDs of the control's own methods (`_DQuorinFormat`), by which the dispatch table, the
// Windows module, the tools and the tests name them. The word processor's DISPIDs are in
// automation/WordDispIds.h.

#include "automation/Dispatch.h"

namespace control::method {

inline constexpr automation::DispId kGetCtrlGuid = 1;
inline constexpr automation::DispId kGetVersion = 2;
inline constexpr automation::DispId kExecWordStyle = 3;
inline constexpr automation::DispId kSetWordStyleParams = 4;
inline constexpr automation::DispId kGetGuid = 5;
inline constexpr automation::DispId kSetWordStyle = 6;
inline constexpr automation::DispId kGetDocAppVersion = 7;

}  // namespace control::method
