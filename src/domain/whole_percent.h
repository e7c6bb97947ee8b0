#pragma once

#include <cstdint>

namespace quelto {

// A share as a whole percentage: share × 100 rounded first to six decimal
// places and then to a whole number, both times halves away from zero, so
// 0.285 gives 29 and 0.9999999996 gives 100 despite binary noise.
// NaN gives 0; results beyond the 64-bit range saturate at ±INT64_MAX.
std::int64_t wholePercent(double share);

}  // namespace quelto
