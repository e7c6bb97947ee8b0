#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/habit_history.h"
#include "domain/stats_engine.h"
#include "store/habit.h"
#include "ui/calendar/calendar_screen_model.h"
#include "ui/calendar/habit_grid_model.h"
#include "ui/calendar/month_calendar_model.h"

namespace quelto {
namespace {

using bench::History;
using bench::kCalendar;
using bench::kToday;
using bench::makeHistory;

std::vector<std::shared_ptr<Habit>> habitsOf(const History& h) {
  std::vector<std::shared_ptr<Habit>> habits;
  for (const HabitPlan& plan : h.plans) {
    auto habit = std::make_shared<Habit>(plan.id(), "h", plan.startDate(), plan.rules().front(),
                                         static_cast<std::int64_t>(habits.size()), Instant{});
    habit->setRules(plan.rules());
    habits.push_back(std::move(habit));
  }
  return habits;
}

// The habit grid for a month, rebuilt after every click: the listed habits,
// every day cell, every day total, the weekly and monthly tables. Compare
// the time with a 16 ms frame.
void BM_HabitGridMonth(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  HabitGridModel grid;
  grid.setInputs(kToday, StatsEngine(h.plans, h.marks, kCalendar, kToday), kCalendar, habitsOf(h));
  for (auto _ : state) {
    std::size_t drawn = 0;
    const std::vector<LocalDate> days = grid.shownRange().days();
    for (const auto& habit : grid.dailyHabits()) {
      const HabitPlan plan = habit->plan();
      for (const LocalDate& day : days) drawn += grid.dayCell(*habit, plan, day).enabled;
    }
    for (const LocalDate& day : days) drawn += grid.dayTotal(day).text.size();
    for (const auto& section : grid.periodSections()) drawn += section.rows.size();
    benchmark::DoNotOptimize(drawn);
  }
}
BENCHMARK(BM_HabitGridMonth)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMillisecond);

// The calendar view of a month, rebuilt after every save: the month grid,
// the summary and the habit list.
void BM_CalendarMonth(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
  const auto habits = habitsOf(h);
  CalendarScreenModel screen;
  screen.setToday(kToday);
  for (auto _ : state) {
    const Period month = screen.monthPeriod();
    std::size_t drawn = MonthCalendarModel::make(engine, kToday, kCalendar, month.range()).days.size();
    drawn += MonthSummaryModel::make(engine, month).note.size();
    drawn += MonthHabitListModel::make(engine, month, habits).rows.size();
    benchmark::DoNotOptimize(drawn);
  }
}
BENCHMARK(BM_CalendarMonth)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
