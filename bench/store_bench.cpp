// Opening the main store and saving changes, at the size of a long-used
// store: 200 habits with ten years of daily marks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "store/completion.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/mark_clock.h"
#include "store/model_context.h"
#include "store/store_provider.h"

namespace quelto {
namespace {

constexpr std::int64_t kHabits = 200;
constexpr std::int64_t kDaysPerHabit = 3650;
constexpr std::int64_t kGoals = 50;
constexpr std::int64_t kStepsPerGoal = 20;

// A temporary folder for the fixture files, removed when the program ends.
struct BenchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("quelto-store-bench-" + std::to_string(::getpid()));
  BenchFolder() { std::filesystem::create_directories(path); }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& benchFolder() {
  static const BenchFolder folder;
  return folder.path;
}

// Builds (once per size) a store file holding `habits` habits with ten years of marks each,
// their change stamps for the last year, and the steps of 50 goals.
std::filesystem::path storeWithHabits(std::int64_t habits) {
  static std::map<std::int64_t, std::filesystem::path> made;
  if (auto found = made.find(habits); found != made.end()) return found->second;
  const std::filesystem::path path = benchFolder() / ("main-" + std::to_string(habits) + ".store");
  auto context = ModelContext::open({{path, StoreProvider::allModels()}});
  const LocalDate first(2015, 1, 1);
  for (std::int64_t h = 0; h < habits; ++h) {
    const Uuid habit = Uuid::generate();
    ScheduleRule rule;
    rule.effectiveFrom = first;
    context->insert(std::make_shared<Habit>(habit, "Привычка " + std::to_string(h), first, rule, h, Instant(1e8)));
    for (std::int64_t d = 0; d < kDaysPerHabit; ++d) {
      const LocalDate day = LocalDate::fromDayNumber(first.dayNumber() + d);
      auto mark = std::make_shared<Completion>(Uuid::generate(), habit, day, Instant(1e8 + d));
      mark->setAmountMilli(d % 7 * 250);
      context->insert(mark);
      if (d >= kDaysPerHabit - 365) {
        context->insert(std::make_shared<MarkClock>(habit.toString() + "|" + std::to_string(day.dayKey()),
                                                    MarkVersion{Instant(1e8 + d), "bench-device"}));
      }
    }
  }
  for (std::int64_t g = 0; g < kGoals * kStepsPerGoal; ++g) {
    context->insert(std::make_shared<GoalStep>(Uuid::generate(), "Шаг " + std::to_string(g), g % 2 == 0, g));
  }
  context->save();
  made.emplace(habits, path);
  return path;
}

void BM_OpenMainStore(benchmark::State& state) {
  const std::filesystem::path path = storeWithHabits(state.range(0));
  std::size_t rows = 0;
  for (auto _ : state) {
    auto context = ModelContext::open({{path, StoreProvider::allModels()}});
    rows = context->count<Habit>() + context->count<Completion>() + context->count<MarkClock>() +
           context->count<GoalStep>();
    benchmark::DoNotOptimize(context);
    state.PauseTiming();  // closing is not opening
    context.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.SetComplexityN(static_cast<std::int64_t>(rows));
}
BENCHMARK(BM_OpenMainStore)->Arg(25)->Arg(50)->Arg(100)->Arg(kHabits)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void saveChanges(benchmark::State& state, std::size_t changesPerSave) {
  const std::filesystem::path path = storeWithHabits(kHabits);
  auto context = ModelContext::open({{path, StoreProvider::allModels()}});
  const auto marks = context->fetchAll<Completion>();
  std::size_t next = 0;
  std::int64_t value = 1;
  for (auto _ : state) {
    for (std::size_t i = 0; i < changesPerSave; ++i) {
      // Spread the changes over the whole store, as edits of many habits are.
      marks[(next += 7919) % marks.size()]->setAmountMilli(++value);
    }
    context->save();
  }
}

void BM_SaveOneChangedCompletion(benchmark::State& state) { saveChanges(state, 1); }
BENCHMARK(BM_SaveOneChangedCompletion)->Unit(benchmark::kMillisecond);

void BM_SaveBatchOf1000Changes(benchmark::State& state) { saveChanges(state, 1000); }
BENCHMARK(BM_SaveBatchOf1000Changes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
