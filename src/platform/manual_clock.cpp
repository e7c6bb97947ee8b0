/*
 * Keeps one stored instant that changes only through set() and advance(), so repeated reads agree.
 */
#include "platform/manual_clock.h"

namespace quelto {

ManualClock::ManualClock(Instant start) : now_(start) {}

Instant ManualClock::now() const { return now_; }

void ManualClock::set(Instant instant) { now_ = instant; }

void ManualClock::advance(double seconds) { now_ = now_ + seconds; }

}  // namespace quelto
