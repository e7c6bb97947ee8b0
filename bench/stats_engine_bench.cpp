#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "domain/stats_engine.h"

namespace quelto {
namespace {

const LocalDate kToday(2024, 3, 13);
const PeriodCalendar kCalendar(1);

// A mix of the kinds of habits a user keeps, each marked on about two days
// in three since it started `years` years before today.
struct History {
  std::vector<HabitPlan> plans;
  std::vector<CompletionMark> marks;
};

History makeHistory(int habits, int years) {
  History h;
  std::mt19937_64 random(42);
  const std::int64_t todayNumber = kToday.dayNumber();
  const std::int64_t first = todayNumber - 365 * years;
  for (int i = 0; i < habits; ++i) {
    const LocalDate start = LocalDate::fromDayNumber(first);
    ScheduleRule rule{Cadence::daily, {}, start, std::nullopt, std::nullopt};
    HabitMeasure measure = HabitMeasure::check;
    switch (i % 6) {
      case 1:
        measure = HabitMeasure::atLeast;
        rule.dayTarget = 2000;
        break;
      case 2:
        measure = HabitMeasure::atMost;
        rule.dayTarget = 3000;
        break;
      case 3:
        rule.cadence = Cadence::weekly;
        rule.weeklyTarget = 3;
        break;
      case 4:
        rule.cadence = Cadence::weekdays;
        rule.weekdays = {1, 3, 5};
        break;
      case 5:
        rule.cadence = Cadence::monthly;
        break;
      default:
        break;
    }
    ScheduleRule later = rule;
    later.effectiveFrom = LocalDate::fromDayNumber(first + 200);
    h.plans.emplace_back(Uuid::generate(), start, std::vector<ScheduleRule>{rule, later},
                         std::vector<DayRange>{DayRange(LocalDate::fromDayNumber(first + 100),
                                                        LocalDate::fromDayNumber(first + 110))},
                         std::nullopt, measure);
    for (std::int64_t n = first; n <= todayNumber; ++n) {
      const std::uint64_t roll = random() % 3;
      if (roll == 0) continue;
      h.marks.push_back({h.plans.back().id(), LocalDate::fromDayNumber(n), roll == 1,
                         measure == HabitMeasure::check ? 0 : static_cast<std::int64_t>(random() % 4000)});
    }
  }
  return h;
}

void BM_BuildEngine(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
    benchmark::DoNotOptimize(engine);
  }
  state.counters["marks"] = static_cast<double>(h.marks.size());
  state.counters["ns_per_mark"] = benchmark::Counter(static_cast<double>(h.marks.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// What the Today screen asks: every habit's state today and the week's and
// month's obligations.
void BM_TodayScreen(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
  const DayRange week = kCalendar.weekRange(kToday);
  const DayRange month = Period::containing(PeriodKind::month, kToday, kCalendar).range();
  for (auto _ : state) {
    int done = 0;
    for (const HabitPlan& plan : engine.habits()) {
      done += engine.dayState(plan, kToday) == DayCellState::done;
      done += engine.obligation(plan, PeriodKind::week, week).has_value();
      done += engine.obligation(plan, PeriodKind::month, month).has_value();
    }
    benchmark::DoNotOptimize(done);
  }
  state.counters["marks"] = static_cast<double>(h.marks.size());
}

// One day-state question; its cost must not depend on the length of the history.
void BM_DayState(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
  std::size_t i = 0;
  for (auto _ : state) {
    const HabitPlan& plan = engine.habits()[i++ % engine.habits().size()];
    benchmark::DoNotOptimize(engine.dayState(plan, kToday));
  }
}

// The month report of the statistics screen.
void BM_MonthReport(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
  const Period month = Period::containing(PeriodKind::month, kToday, kCalendar);
  for (auto _ : state) benchmark::DoNotOptimize(engine.elapsedWindowReport(month));
}

#define HISTORIES Args({30, 3})->Args({200, 10})
BENCHMARK(BM_BuildEngine)->HISTORIES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TodayScreen)->HISTORIES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DayState)->HISTORIES;
BENCHMARK(BM_MonthReport)->HISTORIES->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quelto
