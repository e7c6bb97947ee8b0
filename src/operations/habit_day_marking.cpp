/*
 * Changes what a habit has recorded for one day: ticking it, marking it failed, or setting and
 * adding amounts. Each change reads the day's rows, works out the wanted values from the plan,
 * replaces all rows by at most one, stamps the day and saves once. Missing values mean that the
 * day is cleared. Checks that refuse a change come before the first write, so a refusal leaves
 * nothing pending in the context.
 */
#include "operations/habit_day_marking.h"

#include <algorithm>
#include <string>

#include "domain/day_range.h"
#include "domain/habit_plan.h"
#include "operations/data_services.h"
#include "operations/mark_stamps.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {
namespace {

using Rows = std::vector<std::shared_ptr<Completion>>;

Rows dayRows(const Habit& habit, LocalDate day, const ModelContext& context) {
  return fetchCompletions(habit.id(), DayRange(day), context);
}

bool anyDone(const Rows& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row->isDone(); });
}

bool anyNotDone(const Rows& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return !row->isDone(); });
}

// The largest amount among `rows`; 0 without rows.
std::int64_t largestAmount(const Rows& rows) {
  if (rows.empty()) return 0;
  std::int64_t largest = rows.front()->amountMilli();
  for (const auto& row : rows) largest = std::max(largest, row->amountMilli());
  return largest;
}

void stampDay(const Habit& habit, LocalDate day, ModelContext& context, DataServices& services) {
  stampMarkClock(markClockKey(habit.id(), day), context, services);
}

// The next state of an amount habit's day in the tick cycle.
MarkState nextCountedState(HabitMeasure measure, const Rows& rows) {
  // An at-least habit flips between done and cleared, and a day with an amount short of the norm
  // goes to done. Otherwise an empty day becomes not done, a not-done day is cleared, and a day
  // holding only done rows becomes not done.
  if (measure == HabitMeasure::atLeast) return anyDone(rows) ? MarkState::cleared : MarkState::done;
  if (rows.empty()) return MarkState::notDone;
  return anyNotDone(rows) ? MarkState::cleared : MarkState::notDone;
}

}  // namespace

Rows fetchCompletions(const Uuid& habitID, const DayRange& range, const ModelContext& context) {
  const std::int64_t first = range.start().dayKey();
  const std::int64_t last = range.end().dayKey();
  // A day, week or month is a few hash look-ups over the numbers between its
  // keys (which also finds rows whose key names no real day); a long range
  // scans.
  constexpr std::int64_t kLookUpLimit = 20'000;
  // Both ends are included, so a span of exactly 20,000 still takes the look-ups, 20,001 of them.
  // A range whose last key is below its first gives no rows.
  if (last - first <= kLookUpLimit) {
    Rows rows;
    for (std::int64_t key = first; key <= last; ++key) {
      auto found = context.fetchByKey<Completion>(HabitDayKey{habitID, key});
      rows.insert(rows.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return rows;
  }
  return context.fetch<Completion>([&](const Completion& row) {
    return row.habitID() == habitID && row.dateKey() >= first && row.dateKey() <= last;
  });
}

// Writes a new row with a new identifier instead of editing an old one, which also merges
// duplicate rows of a day into one. Neither stamps nor saves; callers do both afterwards.
void replaceDayRows(const Uuid& habitID, LocalDate day, const Rows& rows, const std::optional<CompletionValues>& values,
                    std::string_view source, ModelContext& context, DataServices& services) {
  for (const auto& row : rows) context.remove(row);
  if (!values) return;
  auto row = std::make_shared<Completion>(Uuid::generate(), habitID, day, services.now());
  row->setIsDone(values->isDone);
  row->setAmountMilli(values->amount);
  row->setSourceRaw(std::string(source));
  context.insert(row);
}

// The mascot hears of an action only once it is stored, so a rolled-back change is never reported.
bool saveAndReport(ModelContext& context, DataServices& services) {
  if (!services.savePath().saveOrRollback(context)) return false;
  services.reportAction();
  return true;
}

void toggleHabitDay(const Habit& habit, LocalDate day, LocalDate today, ModelContext& context,
                    DataServices& services) {
  if (day > today || habit.isHealthFed()) return;
  const Rows rows = dayRows(habit, day, context);
  const HabitPlan plan = habit.plan();

  std::optional<CompletionValues> next;
  if (plan.measure() == HabitMeasure::check) {
    // A not-done row (from a queued change) counts as unmarked: it becomes done.
    if (!anyDone(rows)) {
      // Only adding a mark needs an active day. Clearing skips this check, so a mark left on a day
      // the plan no longer covers can still be taken off.
      if (!plan.isActive(day)) return;
      next = CompletionValues{true, 0};
    }
  } else {
    next = completionValues(nextCountedState(plan.measure(), rows), std::nullopt, day, plan);
    if (next) {
      if (!plan.isActive(day)) return;
      // A limit habit's mark is written only on a day its rule schedules; at-least habits may be
      // ticked on any active day.
      if (plan.measure() == HabitMeasure::atMost && !plan.isScheduledByRule(day)) return;
    }
  }
  replaceDayRows(habit.id(), day, rows, next, "", context, services);
  // The stamp is set for clearing as well, since a cleared day leaves no row that could carry the
  // time of the change.
  stampDay(habit, day, context, services);
  saveAndReport(context, services);
}

void markHabitDayFailed(const Habit& habit, LocalDate day, LocalDate today, ModelContext& context,
                        DataServices& services) {
  const HabitPlan plan = habit.plan();
  if (day > today || habit.isHealthFed() || !plan.isActive(day) || !plan.isScheduledByRule(day)) return;
  const Rows rows = dayRows(habit, day, context);
  // The day already counts as failed. Replacing its rows would lose a recorded amount, so they
  // stay, with no new stamp and no save.
  if (plan.measure() == HabitMeasure::atMost && anyNotDone(rows)) return;
  replaceDayRows(habit.id(), day, rows, completionValues(MarkState::notDone, std::nullopt, day, plan), "", context,
                 services);
  stampDay(habit, day, context, services);
  saveAndReport(context, services);
}

std::int64_t fetchDayAmount(const Habit& habit, LocalDate day, const ModelContext& context) {
  return largestAmount(dayRows(habit, day, context));
}

bool setHabitAmount(const Habit& habit, std::int64_t amount, LocalDate day, LocalDate today, std::string_view source,
                    ModelContext& context, DataServices& services) {
  // An empty source stands for an entry by hand. A health-fed habit takes amounts only from a
  // named source, and a check habit takes none.
  if (day > today || habit.measure() == HabitMeasure::check || (habit.isHealthFed() && source.empty())) return false;
  const std::int64_t capped = std::min(amount, kHabitAmountCap);
  const HabitPlan plan = habit.plan();
  const std::optional<CompletionValues> values = completionForAmount(plan, capped, day);
  // Having no values means clearing, which is allowed on inactive days too.
  if (values && !plan.isActive(day)) return false;

  const Rows rows = dayRows(habit, day, context);
  if (!values) {
    // The day is empty and should be empty: a success without a stamp, a save or a report.
    if (rows.empty()) return true;
  } else if (rows.size() == 1 && rows.front()->amountMilli() == values->amount &&
             rows.front()->isDone() == values->isDone && rows.front()->sourceRaw() == source) {
    // Writing the same amount again changes nothing and must not renew the stamp. Two rows with
    // the wanted values do not get here; they are replaced by one.
    return true;
  }
  replaceDayRows(habit.id(), day, rows, values, source, context, services);
  stampDay(habit, day, context, services);
  if (!services.savePath().saveOrRollback(context)) return false;
  // Amounts from a named source are not actions of the user, so the mascot is not told of them.
  // This is why saveAndReport is not used here.
  if (source.empty()) services.reportAction();
  return true;
}

std::int64_t fetchAmountToAddTo(const Habit& habit, LocalDate day, const ModelContext& context) {
  const Rows rows = dayRows(habit, day, context);
  const std::int64_t current = largestAmount(rows);
  // With rows of 0 and 500 the base is 500. Rows that all hold 0 go on to the check for a done
  // mark.
  if (!rows.empty() && current != 0) return current;
  // With a day target of 3000, a plain done mark gives the base 3000, so adding 500 asks for 3500.
  // Starting from 0 would ask for 500 and could turn a finished day into an unfinished one.
  if (habit.measure() == HabitMeasure::atLeast &&
      std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row->isDone() && row->amountMilli() == 0; })) {
    // A done mark without an amount stands for the day's norm.
    return habit.plan().dayTarget(day);
  }
  return 0;
}

bool addHabitAmount(const Habit& habit, std::int64_t step, LocalDate day, LocalDate today, ModelContext& context,
                    DataServices& services) {
  const std::int64_t base = fetchAmountToAddTo(habit, day, context);
  std::int64_t sum = 0;
  // An overflowing sum is replaced by the bound it ran past: 0 for a negative step, the cap for a
  // positive one.
  if (__builtin_add_overflow(base, step, &sum)) sum = step <= 0 ? 0 : kHabitAmountCap;
  // Taking 500 from 300 gives -200, which is raised to 0 here; the upper cap is applied by
  // setHabitAmount, which also makes all the checks on day and habit.
  return setHabitAmount(habit, std::max<std::int64_t>(sum, 0), day, today, "", context, services);
}

}  // namespace quelto
