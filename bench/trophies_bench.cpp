// The trophies page's model as it evaluates after a save: the stored events,
// every habit's streak report and the engine, on realistic histories kept in
// a store (one mark per habit and day, saved day by day across the habits)
// with 300 trophies and 300 history events.
//
// `AfterOneMark` is what the page does: it asks the window's engines, which
// follow the one saved mark, and reports again only the habit whose marks
// changed. `EveryMark` reads every mark into a fresh engine and reports
// every habit at each evaluation, for comparison.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/habit_history.h"
#include "operations/stats_engine_cache.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/trophy_record.h"
#include "ui/mascot/trophies_model.h"

namespace quelto {
namespace {

using bench::countMarks;
using bench::History;
using bench::kCalendar;
using bench::kToday;
using bench::makeHistory;

struct Store {
  std::unique_ptr<ModelContext> context;
  std::shared_ptr<Habit> ticked;  // the habit whose today mark the runs flip
  std::size_t marks = 0;
};

Store makeStore(int habits, int years) {
  const History h = makeHistory(habits, years);
  Store store{ModelContext::inMemory(StoreProvider::allModels()), nullptr, h.marks.size()};
  std::int64_t order = 0;
  for (const HabitPlan& plan : h.plans) {
    auto habit = std::make_shared<Habit>(plan.id(), "Привычка " + std::to_string(order), plan.startDate(),
                                         plan.rules().front(), order, Instant(1e8));
    habit->setRules(plan.rules());
    habit->setPauses(plan.pauses());
    habit->setMeasureRaw(std::string(rawValue(plan.measure())));
    store.context->insert(habit);
    if (order == 0) store.ticked = habit;
    ++order;
  }
  // The history's marks, today's left out so that a run can add one.
  for (const CompletionMark& mark : h.marks) {
    if (mark.date == kToday) continue;
    auto row = std::make_shared<Completion>(Uuid::generate(), mark.habitID, mark.date, Instant(1e8));
    row->setIsDone(mark.isDone);
    row->setAmountMilli(mark.amount);
    store.context->insert(row);
  }
  for (int i = 0; i < 600; ++i) {
    auto record = std::make_shared<TrophyRecord>(Instant(1e8));
    record->setKey("event|" + std::to_string(i));
    record->setKindRaw(i % 2 == 0 ? "streak" : "planDone");
    record->setTitle("7 дней подряд");
    record->setDetail("Привычка");
    record->setDayKey(LocalDate::fromDayNumber(kToday.dayNumber() - i).dayKey());
    store.context->insert(record);
  }
  store.context->save();
  return store;
}

// Adds or removes today's done mark of one habit and saves, outside the timing.
void flipTodayMark(benchmark::State& state, Store& store, std::shared_ptr<Completion>& mark) {
  state.PauseTiming();
  if (mark) {
    store.context->remove(mark);
    mark = nullptr;
  } else {
    mark = std::make_shared<Completion>(Uuid::generate(), store.ticked->id(), kToday, Instant(2e8));
    mark->setIsDone(true);
    store.context->insert(mark);
  }
  store.context->save();
  state.ResumeTiming();
}

void BM_TrophiesPageAfterOneMark(benchmark::State& state) {
  Store store = makeStore(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  StatsEngineCache engines;
  TrophyStreakReports kept;
  // The page as it was shown before the save.
  (void)trophiesModel(*store.context, engines.engine(*store.context, kToday, kCalendar), &kept);
  std::shared_ptr<Completion> mark;
  for (auto _ : state) {
    flipTodayMark(state, store, mark);
    const TrophiesModel model =
        trophiesModel(*store.context, engines.engine(*store.context, kToday, kCalendar), &kept);
    benchmark::DoNotOptimize(model.streaks.size());
  }
  countMarks(state, store.marks);
}
BENCHMARK(BM_TrophiesPageAfterOneMark)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMillisecond);

void BM_TrophiesPageEveryMark(benchmark::State& state) {
  Store store = makeStore(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  StatsEngineCache engines;
  std::shared_ptr<Completion> mark;
  for (auto _ : state) {
    flipTodayMark(state, store, mark);
    engines.clear();
    const TrophiesModel model = trophiesModel(*store.context, engines.engine(*store.context, kToday, kCalendar));
    benchmark::DoNotOptimize(model.streaks.size());
  }
  countMarks(state, store.marks);
}
BENCHMARK(BM_TrophiesPageEveryMark)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
