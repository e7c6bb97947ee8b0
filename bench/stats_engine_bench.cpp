#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/habit_history.h"
#include "domain/stats_engine.h"

namespace quelto {
namespace {

using bench::countMarks;
using bench::History;
using bench::kCalendar;
using bench::kToday;
using bench::makeHistory;

void BM_BuildEngine(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
    benchmark::DoNotOptimize(engine);
  }
  countMarks(state, h.marks.size());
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

#define HISTORIES QUELTO_HISTORIES
BENCHMARK(BM_BuildEngine)->HISTORIES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TodayScreen)->HISTORIES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DayState)->HISTORIES;
BENCHMARK(BM_MonthReport)->HISTORIES->Unit(benchmark::kMicrosecond);

// A tick as the engine sees it: one habit-day changes, and the engine that
// answered before follows it (the window then asks its questions again).
void BM_EngineFollowsOneTick(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
  bool done = false;
  for (auto _ : state) {
    done = !done;
    const HabitDayMarks today{h.plans.front().id(), kToday, {{h.plans.front().id(), kToday, done, 0}}};
    engine = engine.withChangedDays({today}).withInputs(h.plans, kCalendar, kToday);
    benchmark::DoNotOptimize(engine.isDone(h.plans.front().id(), kToday));
  }
  countMarks(state, h.marks.size());
}
BENCHMARK(BM_EngineFollowsOneTick)->HISTORIES->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quelto
