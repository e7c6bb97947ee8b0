// The trophies page's model as it evaluates: its own engine over every mark,
// every habit's streak report and the stored events, on realistic histories
// with 300 trophies and 300 history events.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/habit_history.h"
#include "store/trophy_record.h"
#include "ui/mascot/trophies_model.h"

namespace quelto {
namespace {

using bench::countMarks;
using bench::History;
using bench::kCalendar;
using bench::kToday;
using bench::makeHistory;

void BM_TrophiesPageModel(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<TrophyHabit> habits;
  for (const HabitPlan& plan : h.plans) habits.push_back({plan.id(), "Привычка", plan});
  std::vector<std::shared_ptr<TrophyRecord>> records;
  for (int i = 0; i < 600; ++i) {
    auto record = std::make_shared<TrophyRecord>(Instant(1e8));
    record->setKey("event|" + std::to_string(i));
    record->setKindRaw(i % 2 == 0 ? "streak" : "planDone");
    record->setTitle("7 дней подряд");
    record->setDetail("Привычка");
    record->setDayKey(LocalDate::fromDayNumber(kToday.dayNumber() - i).dayKey());
    records.push_back(record);
  }
  for (auto _ : state) {
    const TrophiesModel model = trophiesModel(records, habits, h.marks, kToday, kCalendar);
    benchmark::DoNotOptimize(model.streaks.size());
  }
  countMarks(state, h.marks.size());
}
BENCHMARK(BM_TrophiesPageModel)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
