/*
 * Reads one habit through the statistics engine and turns it into the plain texts and cells of its
 * row. The plan is worked out once per call and shared by today's text and the strip, while the
 * month's count comes from a separate window report. Nothing is stored here, so the caller asks
 * again when the habit or the day changes.
 */
#include "ui/goals/linked_habit_row_model.h"

#include <unordered_set>

#include "domain/cadence.h"
#include "domain/habit_plan.h"
#include "domain/habit_quantity.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"
#include "store/habit.h"

namespace quelto {

namespace {

constexpr std::int64_t kStripDays = 14;

std::string todayText(const Habit& habit, const HabitPlan& plan, const StatsEngine& engine, LocalDate today) {
  switch (engine.dayState(plan, today)) {
    case DayCellState::done:
      return localized("Сегодня ✓");
    case DayCellState::skipped:
      // For an at-most habit the skipped state reads as a slip, for the others as not done.
      return plan.measure() == HabitMeasure::atMost ? localized("Сегодня: срыв") : localized("Сегодня: не выполнено");
    case DayCellState::missed:
    case DayCellState::pending:
      if (plan.measure() == HabitMeasure::atLeast) {
        // Only a positive amount is shown as progress; with 0 recorded the text falls through to
        // "не отмечено", as it does for habits that are not at-least.
        if (const std::int64_t amount = engine.amount(habit.id(), today); amount > 0) {
          return localized("Сегодня: ") + habit.quantity(today).progressText(amount);
        }
      }
      return localized("Сегодня: не отмечено");
    case DayCellState::future:
    case DayCellState::notScheduled:
    case DayCellState::inactive:
      break;
  }
  return localized("Сегодня не запланировано");
}

}  // namespace

std::string linkedHabitTodayText(const Habit& habit, const StatsEngine& engine, LocalDate today) {
  return todayText(habit, habit.plan(), engine, today);
}

LinkedHabitRowContent linkedHabitRowContent(const Habit& habit, const StatsEngine& engine, LocalDate today) {
  const HabitPlan plan = habit.plan();
  LinkedHabitRowContent row;
  row.id = habit.id();
  row.title = habit.title();
  row.iconName = habit.iconName();
  row.colorName = habit.colorName();
  row.todayText = todayText(habit, plan, engine, today);

  // The whole calendar month, days after today included; the month does
  // not depend on the first weekday.
  const DayRange month(LocalDate::firstOfMonth(today.year(), today.month()),
                       LocalDate::lastOfMonth(today.year(), today.month()));
  // The report covers the month and is narrowed to this habit's id.
  const WindowReport report =
      engine.windowReport(Period(PeriodKind::month, month), month, std::unordered_set<Uuid>{habit.id()});
  std::int64_t done = 0;
  // A habit that the report leaves out counts as 0 done.
  if (const auto found = report.perHabit.find(habit.id()); found != report.perHabit.end()) {
    // Adding up all three cadences gives one count without asking which of them the habit follows.
    done = found->second.daily.done + found->second.weekly.done + found->second.monthly.done;
  }
  row.monthText = localizedFormat("В этом месяце: %lld", {done});

  // The latest rule alone decides about the strip: a habit that is weekly now gets none, even if
  // it was daily last week.
  const Cadence cadence = habit.latestRule().cadence;
  if (cadence == Cadence::daily || cadence == Cadence::weekdays) {
    std::int64_t doneDays = 0;
    // Built on day numbers, so the strip runs across month and year ends.
    for (std::int64_t offset = -(kStripDays - 1); offset <= 0; ++offset) {
      // Offsets run from -13 to 0, oldest day first: for 7 March in a common year the strip starts
      // on 22 February.
      const LocalDate day = LocalDate::fromDayNumber(today.dayNumber() + offset);
      row.strip.push_back({day, engine.dayState(plan, day), engine.fraction(plan, day)});
      // The number in the spoken label comes from this question to the engine, not from the cell
      // state pushed above.
      if (engine.isDoneByPlan(plan, day)) ++doneDays;
    }
    row.stripLabel = localizedFormat("Последние две недели: выполнено %lld", {doneDays});
  }
  return row;
}

}  // namespace quelto
