#pragma once

#include "domain/local_date.h"
#include "domain/tally.h"

namespace quelto {

class StatsEngine;

// The habits scheduled on `day` by a fixed-day rule (daily, or weekdays
// that list the day), each active plan of the engine counted once under the
// first that holds: future when the engine's today is before the day, done,
// skipped for a lapse, missed before the engine's today, else pending.
// Weekly and monthly tasks never count. One pass over the plans.
Tally scheduledDayTally(const StatsEngine& engine, LocalDate day);

}  // namespace quelto
