/*
 * Turns the engine's plans for one day into a Tally through an ordered chain of tests, where the
 * first match decides.
 */
#include "ui/components/day_tally.h"

#include "domain/stats_engine.h"

namespace quelto {

Tally scheduledDayTally(const StatsEngine& engine, LocalDate day) {
  Tally tally;
  for (const HabitPlan& plan : engine.habits()) {
    if (!plan.isActive(day)) continue;
    const ScheduleRule* rule = plan.rule(day);
    if (rule == nullptr || !rule->isScheduled(day)) continue;
    if (engine.today() < day) {
      tally.count(ObligationStatus::future);
    } else if (engine.isDoneByPlan(plan, day)) {
      // Done and lapse are tested before the date, so a plan completed yesterday is not counted as
      // missed.
      tally.count(ObligationStatus::done);
    } else if (engine.isLapse(plan, day)) {
      tally.count(ObligationStatus::skipped);
    } else if (day < engine.today()) {
      tally.count(ObligationStatus::missed);
    } else {
      tally.count(ObligationStatus::pending);
    }
  }
  return tally;
}

}  // namespace quelto
