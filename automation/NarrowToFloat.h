#pragma once
// A real of the parameter strings as the 32-bit float the word processor receives.

namespace automation {

// `value` rounded to float; a finite value beyond the float range becomes the infinity of its
// sign (a plain conversion of it is undefined), which the word processor refuses as it refuses
// any value out of its range. NaN stays NaN.
float NarrowToFloat(double value);

}  // namespace automation
