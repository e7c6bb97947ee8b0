#pragma once

#include <vector>

#include "domain/celebration_event.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"

namespace quelto {

class ModelContext;

// Finds the goal progress that deserves congratulations once: a quarter,
// half, three quarters or all of a goal's result ("m25" … "m100"), a goal
// achieved ("done"), and a plan action meeting its plan in the running
// period ("plan-<tracker>-<first day key>"). Each goal keeps the keys
// already offered in its celebration data; a goal's first pass is silent.
class CelebrationService {
 public:
  // The new celebrations, in goal order (milestone, "done", then plans in
  // tracker order), each with its goal's identifier. The keys are recorded
  // on the goals; with `save` the context is saved when anything was
  // recorded, ignoring a failure (the changes wait for the next save).
  // A context that cannot be read gives nothing and changes nothing.
  static std::vector<CelebrationEvent> checkCelebrations(ModelContext& context, LocalDate today,
                                                         const PeriodCalendar& calendar, bool save = true);
};

}  // namespace quelto
