#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/habit_history.h"
#include "domain/stats_engine.h"
#include "domain/streaks.h"

namespace quelto {
namespace {

using bench::countMarks;
using bench::History;
using bench::kCalendar;
using bench::kToday;
using bench::makeHistory;

// Streak reports for every habit, as the mascot's scan asks for them.
void BM_StreakReportsAllHabits(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
  for (auto _ : state) {
    std::int64_t best = 0;
    for (const HabitPlan& plan : engine.habits()) best += Streaks::report(plan, engine).current.best;
    benchmark::DoNotOptimize(best);
  }
  countMarks(state, h.marks.size());
}

// The yardstick for one habit's report: one pass over that habit's own marks
// (what any per-habit answer must at least read).
void BM_PassOverOneHabitsMarks(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const Uuid id = h.plans.front().id();
  std::vector<CompletionMark> own;
  for (const CompletionMark& m : h.marks) {
    if (m.habitID == id) own.push_back(m);
  }
  for (auto _ : state) {
    std::int64_t done = 0;
    for (const CompletionMark& m : own) done += m.isDone ? 1 : 0;
    benchmark::DoNotOptimize(done);
  }
  state.counters["marks"] = static_cast<double>(own.size());
}

// One habit's report, for each kind of habit (index = kind of the history).
void BM_StreakReportOneHabit(benchmark::State& state) {
  const History h = makeHistory(6, static_cast<int>(state.range(1)));
  const StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
  const HabitPlan& plan = engine.habits()[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(Streaks::report(plan, engine));
  countMarks(state, h.marks.size() / 6);
}

BENCHMARK(BM_StreakReportsAllHabits)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassOverOneHabitsMarks)->Args({1, 10})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreakReportOneHabit)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {10}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quelto
