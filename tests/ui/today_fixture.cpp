#include "ui/today_fixture.h"

#include <algorithm>
#include <unordered_set>

#include "domain/completion_mark.h"
#include "domain/habit_plan.h"
#include "domain/schedule_rule.h"
#include "store/completion.h"
#include "store/store_provider.h"

namespace quelto::test {

TodayTest::TodayTest()
    : context(ModelContext::open({{folder.path() / "main.store", StoreProvider::allModels()}})) {}

std::shared_ptr<Habit> TodayTest::addHabit(std::string title, HabitMeasure measure, Cadence cadence,
                                           std::vector<std::int64_t> weekdays, std::optional<std::int64_t> dayTarget,
                                           std::optional<std::int64_t> weeklyTarget) {
  ScheduleRule rule;
  rule.cadence = cadence;
  rule.weekdays = std::move(weekdays);
  rule.effectiveFrom = day(20250101);
  rule.dayTarget = dayTarget;
  rule.weeklyTarget = weeklyTarget;
  const auto order = static_cast<std::int64_t>(context->count<Habit>());
  auto habit = std::make_shared<Habit>(Uuid::generate(), std::move(title), day(20250101), rule, order, clock.now());
  habit->setMeasureRaw(std::string(rawValue(measure)));
  context->insert(habit);
  context->save();
  return habit;
}

void TodayTest::addMark(const Habit& habit, LocalDate on, bool isDone, std::int64_t amount) {
  auto row = std::make_shared<Completion>(Uuid::generate(), habit.id(), on, clock.now());
  row->setIsDone(isDone);
  row->setAmountMilli(amount);
  context->insert(row);
  context->save();
}

std::vector<std::shared_ptr<Habit>> TodayTest::allHabits() const {
  auto habits = context->fetchAll<Habit>();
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
    if (const auto date = row->date()) marks.push_back({row->habitID(), *date, row->isDone(), row->amountMilli()});
  }
  return StatsEngine(std::move(plans), marks, calendar, today, healthFed);
}

void TodayTest::failWrites(bool fail) {
  if (!fail) {
    context->setStatementHook({});
    return;
  }
  context->setStatementHook([](std::string_view sql) {
    return !(sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE"));
  });
}

}  // namespace quelto::test
