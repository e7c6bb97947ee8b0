// One mascot event scan after one new done mark, on 200 habits with ten
// years of marks (about two days in three done) and 50 goals, in memory.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "mascot/tovi_center.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"

namespace quelto {
namespace {

void BM_ToviScanAfterOneMark(benchmark::State& state) {
  const auto habits = state.range(0);
  const LocalDate today(2025, 1, 1);
  const LocalDate first = LocalDate::fromDayNumber(today.dayNumber() - 3650);
  auto context = ModelContext::inMemory(StoreProvider::allModels());
  std::shared_ptr<Habit> ticked;
  // Day by day across the habits, as a person saves them.
  std::vector<Uuid> ids;
  for (std::int64_t h = 0; h < habits; ++h) {
    ScheduleRule rule;
    rule.effectiveFrom = first;
    auto habit = std::make_shared<Habit>(Uuid::generate(), "Привычка " + std::to_string(h), first, rule, h, Instant(1e8));
    context->insert(habit);
    ids.push_back(habit->id());
    if (h == 0) ticked = habit;
  }
  for (std::int64_t d = 0; d < 3650; ++d) {
    const LocalDate day = LocalDate::fromDayNumber(first.dayNumber() + d);
    for (std::int64_t h = 0; h < habits; ++h) {
      if ((d + h) % 3 == 0) continue;
      auto mark = std::make_shared<Completion>(Uuid::generate(), ids[static_cast<std::size_t>(h)], day, Instant(1e8 + d));
      mark->setIsDone(true);
      context->insert(mark);
    }
  }
  for (int g = 0; g < 50; ++g) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель " + std::to_string(g), Instant(1e8));
    goal->setKindRaw("savings");
    goal->setTargetMinor(100000);
    context->insert(goal);
  }
  InMemorySettings settings;
  ManualClock clock(today.date("UTC") + 12 * 3600);
  ToviCenter center(settings, clock);
  center.collectEvents(*context, today, PeriodCalendar(1), false);  // the silent first scan
  bool done = false;
  std::shared_ptr<Completion> todayMark;
  for (auto _ : state) {
    state.PauseTiming();
    // Alternately add and remove today's mark of one habit.
    if (!done) {
      todayMark = std::make_shared<Completion>(Uuid::generate(), ticked->id(), today, clock.now());
      todayMark->setIsDone(true);
      context->insert(todayMark);
    } else {
      context->remove(todayMark);
    }
    done = !done;
    state.ResumeTiming();
    center.collectEvents(*context, today, PeriodCalendar(1), false);
  }
}
BENCHMARK(BM_ToviScanAfterOneMark)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
