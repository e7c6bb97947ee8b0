#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/obligation.h"
#include "domain/period.h"
#include "domain/tally.h"
#include "domain/uuid.h"

namespace quelto {

// What the habits owed and did over the counted days of one period.
struct WindowReport {
  // The period reported on.
  Period period;
  // Its counted days: the whole period or its first part.
  DayRange window;
  // Totals over all included habits.
  GroupedTally groups;
  // Totals per habit; only habits that received a count or an obligation.
  std::unordered_map<Uuid, GroupedTally> perHabit;
  // Day-unit counts for every window day (zero when nothing was scheduled).
  std::map<LocalDate, Tally> perDay;
  // Day obligations day by day in plan order, then week obligations week by
  // week, then month obligations.
  std::vector<Obligation> obligations;
};

}  // namespace quelto
