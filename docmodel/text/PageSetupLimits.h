#pragma once
// The page setups Word takes. A write that would leave the page setup outside them fails with
// 4608 "Value out of range" and changes nothing.

#include "automation/Dispatch.h"
#include "docmodel/text/Values.h"

namespace docmodel {

// Raises 4608 unless Word would take `candidate`, the page setup after writing property `changed`;
// `normalFontSize` is the Normal style's size, which bounds the document grid's counts.
void RequireAcceptedPageSetup(const PageSetupValues& candidate, automation::DispId changed, float normalFontSize);

}  // namespace docmodel
