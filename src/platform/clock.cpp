/*
 * Turns the system clock's Unix time into fractional seconds counted from Instant's own reference
 * moment.
 */
#include "platform/clock.h"

#include <chrono>

namespace quelto {

Instant SystemClock::now() const {
  const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
  return Instant(std::chrono::duration<double>(sinceUnixEpoch).count() - Instant::kReferenceToUnix);
}

}  // namespace quelto
