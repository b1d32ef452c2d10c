#pragma once
// The parsed parameters the control keeps between calls.

#include "params/PageRecord.h"
#include "params/PlacementSettings.h"
#include "params/SegmentRecord.h"
#include "params/StyleRecord.h"

namespace control {

struct ParameterState {
  params::SegmentTable segmentTable;
  params::StyleTable styleTable;
  params::PageRecord pageRecord;  // all 34 fields empty until the first parse
  params::PlacementSettings placementSettings;
};

}  // namespace control
