#pragma once
// The parsed parameters the control keeps between calls. Each part is an immutable table shared
// with the runs that read it: a parse publishes a new table, and a run takes the four at its start
// (`FormattingParameters`), so a call that enters while the run waits for the word processor
// replaces the control's parts without touching what the run is reading, and no step copies them.

#include <memory>

#include "params/PageRecord.h"
#include "params/PlacementSettings.h"
#include "params/SegmentRecord.h"
#include "params/StyleRecord.h"

namespace control {

struct ParameterState {
  std::shared_ptr<const params::SegmentTable> segmentTable = std::make_shared<const params::SegmentTable>();
  std::shared_ptr<const params::StyleTable> styleTable = std::make_shared<const params::StyleTable>();
  // all 34 fields empty until the first parse
  std::shared_ptr<const params::PageRecord> pageRecord = std::make_shared<const params::PageRecord>();
  std::shared_ptr<const params::PlacementSettings> placementSettings =
      std::make_shared<const params::PlacementSettings>();
};

}  // namespace control
