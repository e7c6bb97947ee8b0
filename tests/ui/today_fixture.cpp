/*
 * Fills the test store and turns it into the engine that screens are given. Habits and marks go in
 * through the save helpers of the base fixture, and engine() reads everything back, so it reflects
 * only what is in the store when it is called.
 */
#include "ui/today_fixture.h"

#include <algorithm>
#include <unordered_set>

#include "domain/completion_mark.h"
#include "domain/habit_plan.h"
#include "store/completion.h"

namespace quelto::test {

std::shared_ptr<Habit> TodayTest::addHabit(std::string title, HabitMeasure measure, Cadence cadence,
                                           std::vector<std::int64_t> weekdays, std::optional<std::int64_t> dayTarget,
                                           std::optional<std::int64_t> weeklyTarget) {
  // The count before saving becomes the sort order: with three habits stored, the new one gets 3
  // and comes last.
  const auto order = static_cast<std::int64_t>(context->count<Habit>());
  return saveHabit(std::move(title), order, measure, cadence, std::move(weekdays), dayTarget, weeklyTarget);
}

void TodayTest::addMark(const Habit& habit, LocalDate on, bool isDone, std::int64_t amount) {
  saveMark(habit, on, isDone, amount, clock.now());
}

std::vector<std::shared_ptr<Habit>> TodayTest::allHabits() const {
  auto habits = context->fetchAll<Habit>();
  // Stable, so habits with equal sort orders keep the order in which they were fetched.
  std::stable_sort(habits.begin(), habits.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return habits;
}

StatsEngine TodayTest::engine() const {
  std::vector<HabitPlan> plans;
  std::unordered_set<Uuid> healthFed;
  for (const auto& habit : allHabits()) {
    plans.push_back(habit->plan());
    if (habit->isHealthFed()) healthFed.insert(habit->id());
  }
  std::vector<CompletionMark> marks;
  for (const auto& row : context->fetchAll<Completion>()) {
    // A row whose date cannot be read gives no mark and is skipped.
    if (const auto date = row->date()) marks.push_back({row->habitID(), *date, row->isDone(), row->amountMilli()});
  }
  return StatsEngine(std::move(plans), marks, calendar, today, healthFed);
}

}  // namespace quelto::test
