#include "automation/NarrowToFloat.h"

#include <cmath>
#include <limits>

namespace automation {

float NarrowToFloat(double value) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return value > 0 ? kInfinity : -kInfinity;
  return static_cast<float>(value);
}

}  // namespace automation
