/*
 * Sorts habits and goal steps into the lists of one day and counts them for the summary card. Day
 * rows and resting habits come from each habit's plan and the rule in force, while week and month
 * tasks come from the engine's obligations. The day's tally walks the engine's own plans instead
 * of the habit list, so its total need not equal the number of rows.
 */
#include "ui/today/day_lists.h"

#include "domain/day_cell_state.h"
#include "domain/habit_plan.h"
#include "domain/stats_engine.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"

namespace quelto {
namespace {

// The rule in force on `day` when the plan runs that day; null otherwise.
const ScheduleRule* activeRule(const HabitPlan& plan, LocalDate day) {
  // Callers must handle null, which also covers a plan that is not active on the day.
  if (!plan.isActive(day)) return nullptr;
  return plan.rule(day);
}

bool isScheduledOn(const HabitPlan& plan, LocalDate day) {
  return plan.isActive(day) && plan.isScheduledByRule(day);
}

}  // namespace

HabitList dayHabits(const HabitList& allHabits, LocalDate date) {
  HabitList result;
  for (const auto& habit : allHabits) {
    if (isScheduledOn(habit->plan(), date)) result.push_back(habit);
  }
  return result;
}

HabitList restDayHabits(const HabitList& allHabits, LocalDate date) {
  HabitList result;
  for (const auto& habit : allHabits) {
    const HabitPlan plan = habit->plan();
    const ScheduleRule* rule = activeRule(plan, date);
    if (rule == nullptr) continue;
    // Other cadences are not tied to particular days; without this test such a habit could be
    // named as resting whenever its rule does not schedule the date.
    if (rule->cadence != Cadence::daily && rule->cadence != Cadence::weekdays) continue;
    if (!rule->isScheduled(date)) result.push_back(habit);
  }
  return result;
}

std::vector<PeriodTask> periodTasks(const HabitList& allHabits, PeriodKind unit, LocalDate date,
                                    const StatsEngine& engine) {
  std::vector<PeriodTask> result;
  if (unit == PeriodKind::day) return result;
  // A unit that is neither day nor week is taken as the month, from its first to its last day: 14
  // February 2024 gives 1 to 29 February.
  const DayRange range = unit == PeriodKind::week
                             ? engine.calendar().weekRange(date)
                             : DayRange(LocalDate::firstOfMonth(date.year(), date.month()),
                                        LocalDate::lastOfMonth(date.year(), date.month()));
  for (const auto& habit : allHabits) {
    // A habit without an obligation in the range is dropped, so every task returned has an item to
    // count.
    if (auto obligation = engine.obligation(habit->plan(), unit, range)) {
      result.push_back({habit, *obligation});
    }
  }
  return result;
}

std::vector<DayGoalStep> goalStepsOfDay(const GoalList& goals, LocalDate date, LocalDate today) {
  std::vector<DayGoalStep> result;
  const bool isToday = date == today;
  for (const auto& goal : goals) {
    if (goal->statusRaw() == "achieved") continue;
    for (const auto& step : goal->orderedSteps()) {
      const auto& plannedKey = step->plannedDayKey();
      // A step without a planned day, or with a key that does not parse, is left out even if it
      // was done today.
      if (!plannedKey) continue;
      const auto planned = LocalDate::fromDayKey(*plannedKey);
      if (!planned) continue;
      bool keep = false;
      if (!isToday) {
        keep = *planned == date;
      } else {
        // With today the 10th, an open step planned for the 8th is kept and one planned for the
        // 8th but done on the 9th is not. A step planned for the 15th and done today is kept as
        // well. Viewed on the 8th, both of the first two appear, since other days look at the plan
        // alone.
        keep = *planned == today || (!step->isDone() && *planned < today) ||
               (step->isDone() && step->doneDayKey() == today.dayKey());
      }
      if (keep) result.push_back({step, goal});
    }
  }
  return result;
}

Tally dayTally(const StatsEngine& engine, LocalDate date) {
  Tally tally;
  // The week strip asks this for seven days of every plan on each refresh:
  // one look-up of the day's marks per plan, not one per question.
  for (const HabitPlan& plan : engine.habits()) {
    switch (engine.baseDayState(plan, date)) {
      case DayCellState::future: ++tally.future; break;
      case DayCellState::done: ++tally.done; break;
      case DayCellState::skipped: ++tally.skipped; break;
      case DayCellState::missed: ++tally.missed; break;
      case DayCellState::pending: ++tally.pending; break;
      // These add to no count, so the tally can total less than the number of plans.
      case DayCellState::notScheduled:
      case DayCellState::inactive: break;
    }
  }
  return tally;
}

DaySummary daySummary(const HabitList& allHabits, LocalDate date, const StatsEngine& engine) {
  return daySummary(periodTasks(allHabits, PeriodKind::week, date, engine),
                    periodTasks(allHabits, PeriodKind::month, date, engine), date, engine);
}

DaySummary daySummary(const std::vector<PeriodTask>& weekTasks, const std::vector<PeriodTask>& monthTasks,
                      LocalDate date, const StatsEngine& engine) {
  DaySummary summary;
  summary.tally = dayTally(engine, date);
  summary.weekly = obligationTally(weekTasks);
  summary.monthly = obligationTally(monthTasks);
  // Compared with the engine's own today, so an engine built for an earlier day would move the
  // mascot to that day.
  summary.showsMascot = date == engine.today();
  for (const HabitPlan& plan : engine.habits()) {
    // Limit habits do not count as an action: a day with nothing else scheduled leaves `hasAction`
    // false. One match settles it, hence the break.
    if (plan.measure() != HabitMeasure::atMost && isScheduledOn(plan, date)) {
      summary.hasAction = true;
      break;
    }
  }
  return summary;
}

Tally obligationTally(const std::vector<PeriodTask>& tasks) {
  Tally tally;
  for (const auto& task : tasks) tally.add(task.item);
  return tally;
}

}  // namespace quelto
