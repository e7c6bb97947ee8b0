/*
 * Toggles one mark that stands for a whole week or month. It first turns away days that cannot be
 * marked, then leaves weekly targets of two or more to toggleHabitDay, and otherwise removes the
 * period's marking rows or writes one on the given day. On that last route, rows and stamps change
 * together in the context before the single saveAndReport at the end.
 */
#include "operations/period_marks.h"

#include <memory>
#include <optional>
#include <vector>

#include "domain/day_range.h"
#include "domain/habit_plan.h"
#include "operations/habit_day_marking.h"
#include "domain/mark_rules.h"
#include "operations/mark_stamps.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {
namespace {

using Rows = std::vector<std::shared_ptr<Completion>>;

// The rule on the first active day decides for the whole range, even if a later day has another
// rule. A weekly target of 3 hands over; a target of 1, or none, does not.
bool handsOverToDayMarks(const HabitPlan& plan, const DayRange& range) {
  const auto first = plan.firstActiveDay(range);
  if (!first) return false;
  const ScheduleRule* rule = plan.rule(*first);
  return rule != nullptr && rule->cadence == Cadence::weekly && rule->weeklyTarget && *rule->weeklyTarget >= 2;
}

// Stamps the day of every row that has a valid day, then deletes the rows.
void unmark(const Habit& habit, const Rows& rows, ModelContext& context, DataServices& services) {
  for (const auto& row : rows) {
    if (const auto rowDay = row->date()) stampMarkClock(markClockKey(habit.id(), *rowDay), context, services);
  }
  for (const auto& row : rows) context.remove(row);
}

}  // namespace

void togglePeriodMark(const Habit& habit, const DayRange& range, LocalDate day, LocalDate today,
                      ModelContext& context, DataServices& services) {
  if (day > today || !range.contains(day) || habit.isHealthFed()) return;
  const HabitPlan plan = habit.plan();
  if (handsOverToDayMarks(plan, range)) {
    toggleHabitDay(habit, day, today, context, services);
    return;
  }

  const Rows rows = fetchCompletions(habit.id(), range, context);
  // Works on a copy because the full list is needed again below, to find the partial rows of the
  // day being marked.
  Rows marking = rows;
  if (plan.measure() == HabitMeasure::atLeast) {
    // Partial amounts do not mark the period and stay.
    std::erase_if(marking, [](const auto& row) { return !row->isDone(); });
  }

  if (!marking.empty()) {
    unmark(habit, marking, context, services);
  } else {
    // Tested only on the way to marking, so a marked period can still be unmarked through an
    // inactive day.
    if (!plan.isActive(day)) return;
    // For atLeast, a partial row on this day is passed to replaceDayRows, while partial rows on
    // the period's other days are not.
    Rows ofDay = rows;
    std::erase_if(ofDay, [&](const auto& row) { return row->dateKey() != day.dayKey(); });
    const std::optional<CompletionValues> values =
        plan.measure() == HabitMeasure::atLeast ? completionValues(MarkState::done, std::nullopt, day, plan)
                                                : CompletionValues{true, 0};
    replaceDayRows(habit.id(), day, ofDay, values, "", context, services);
    stampMarkClock(markClockKey(habit.id(), day), context, services);
  }
  saveAndReport(context, services);
}

}  // namespace quelto
