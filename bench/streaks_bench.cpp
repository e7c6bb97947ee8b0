#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "domain/stats_engine.h"
#include "domain/streaks.h"

namespace quelto {
namespace {

const LocalDate kToday(2024, 3, 13);
const PeriodCalendar kCalendar(1);

struct History {
  std::vector<HabitPlan> plans;
  std::vector<CompletionMark> marks;
};

// Habits of every cadence, each started `years` years ago with a rule change
// and a pause, marked on about two days in three.
History makeHistory(int habits, int years) {
  History h;
  std::mt19937_64 random(7);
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

// Streak reports for every habit, as the mascot's scan asks for them.
void BM_StreakReportsAllHabits(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
  for (auto _ : state) {
    std::int64_t best = 0;
    for (const HabitPlan& plan : engine.habits()) best += Streaks::report(plan, engine).current.best;
    benchmark::DoNotOptimize(best);
  }
  state.counters["marks"] = static_cast<double>(h.marks.size());
  state.counters["ns_per_mark"] = benchmark::Counter(static_cast<double>(h.marks.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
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
  state.counters["marks"] = static_cast<double>(h.marks.size() / 6);
  state.counters["ns_per_mark"] = benchmark::Counter(static_cast<double>(h.marks.size() / 6),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

BENCHMARK(BM_StreakReportsAllHabits)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassOverOneHabitsMarks)->Args({1, 10})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreakReportOneHabit)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {10}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quelto
