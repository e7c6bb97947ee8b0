// The mascot's event scans: the first of a process, which runs just after
// the window's first frame and counts every mark, and one after one new
// done mark, as it runs after every save. 200 habits with ten years of marks saved day by day across the
// habits (about two days in three done), 50 goals with 20,000 goal logs. The
// engine the save updated is followed as the window does, and counted in.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "mascot/tovi_center.h"
#include "operations/stats_engine_cache.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"

namespace quelto {
namespace {

constexpr std::int64_t kDays = 3650;
constexpr std::int64_t kGoals = 50;
constexpr std::int64_t kGoalLogs = 20000;

const LocalDate kToday(2025, 1, 1);

struct ScannedStore {
  std::unique_ptr<ModelContext> context;
  std::shared_ptr<Habit> ticked;  // the first habit
};

ScannedStore makeStore(std::int64_t habits) {
  const LocalDate today = kToday;
  const LocalDate first = LocalDate::fromDayNumber(today.dayNumber() - kDays);
  auto context = ModelContext::inMemory(StoreProvider::allModels());
  std::vector<std::shared_ptr<Goal>> goals;
  for (std::int64_t g = 0; g < kGoals; ++g) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель " + std::to_string(g), Instant(1e8));
    goal->setKindRaw("savings");
    goal->setTargetMinor(100000);
    context->insert(goal);
    goals.push_back(goal);
  }
  std::shared_ptr<Habit> ticked;
  std::vector<Uuid> ids;
  for (std::int64_t h = 0; h < habits; ++h) {
    ScheduleRule rule;
    rule.effectiveFrom = first;
    auto habit = std::make_shared<Habit>(Uuid::generate(), "Привычка " + std::to_string(h), first, rule, h, Instant(1e8));
    if (h % 4 == 0) habit->setGoalID(goals[static_cast<std::size_t>(h / 4 % kGoals)]->id());
    context->insert(habit);
    ids.push_back(habit->id());
    if (h == 0) ticked = habit;
  }
  // Day by day across the habits, as a person saves them.
  for (std::int64_t d = 0; d < kDays; ++d) {
    const LocalDate day = LocalDate::fromDayNumber(first.dayNumber() + d);
    for (std::int64_t h = 0; h < habits; ++h) {
      auto mark = std::make_shared<Completion>(Uuid::generate(), ids[static_cast<std::size_t>(h)], day, Instant(1e8 + d));
      mark->setIsDone((d + h) % 3 != 0);
      context->insert(mark);
    }
    for (std::int64_t l = d * kGoalLogs / kDays; l < (d + 1) * kGoalLogs / kDays; ++l) {
      context->insert(std::make_shared<GoalLog>(Uuid::generate(), goals[static_cast<std::size_t>(l % kGoals)]->id(), day,
                                                1000 + l, "", Instant(1e8 + d)));
    }
  }
  context->save();
  return {std::move(context), ticked};
}

void BM_ToviFirstScan(benchmark::State& state) {
  const ScannedStore store = makeStore(state.range(0));
  InMemorySettings settings;
  ManualClock clock(kToday.date("UTC") + 12 * 3600);
  StatsEngineCache engines;
  const StatsEngine engine = engines.engine(*store.context, kToday, PeriodCalendar(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto center = std::make_unique<ToviCenter>(settings, clock);
    state.ResumeTiming();
    center->collectEvents(*store.context, engine, false);
    state.PauseTiming();
    center.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ToviFirstScan)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ToviScanAfterOneMark(benchmark::State& state) {
  const ScannedStore store = makeStore(state.range(0));
  ModelContext* context = store.context.get();
  const std::shared_ptr<Habit>& ticked = store.ticked;
  const LocalDate today = kToday;
  InMemorySettings settings;
  ManualClock clock(today.date("UTC") + 12 * 3600);
  ToviCenter center(settings, clock);
  StatsEngineCache engines;
  center.collectEvents(*context, engines.engine(*context, today, PeriodCalendar(1)), false);  // the silent first scan
  bool done = false;
  std::shared_ptr<Completion> todayMark;
  for (auto _ : state) {
    state.PauseTiming();
    // Alternately add and remove today's mark of one habit, saved.
    if (!done) {
      todayMark = std::make_shared<Completion>(Uuid::generate(), ticked->id(), today, clock.now());
      todayMark->setIsDone(true);
      context->insert(todayMark);
    } else {
      context->remove(todayMark);
    }
    context->save();
    done = !done;
    state.ResumeTiming();
    center.collectEvents(*context, engines.engine(*context, today, PeriodCalendar(1)), false);
  }
}
BENCHMARK(BM_ToviScanAfterOneMark)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
