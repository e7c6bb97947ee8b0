#include "domain/whole_percent.h"

#include <cmath>
#include <limits>

namespace quelto {

std::int64_t wholePercent(double share) {
  const double percent = std::round(std::round(share * 100.0 * 1'000'000.0) / 1'000'000.0);
  if (std::isnan(percent)) return 0;
  // 2^63 is the first double outside the range; converting it would be undefined.
  constexpr double kLimit = 9223372036854775808.0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  if (percent >= kLimit) return kMax;
  if (percent <= -kLimit) return -kMax;
  return static_cast<std::int64_t>(percent);
}

}  // namespace quelto
