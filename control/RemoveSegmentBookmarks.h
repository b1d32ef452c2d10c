#pragma once
// Deletes the run's working bookmarks: those whose name begins with the name prefix.

#include "automation/AutomationObject.h"

namespace control {

// Reads the bookmark count once and walks from the last bookmark to the first; the prefix is
// compared exactly, case included, on the first six characters. Failures are raised.
void RemoveSegmentBookmarks(const automation::AutomationObject& document);

}  // namespace control
