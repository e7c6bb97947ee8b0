// Making a backup, reading it, restoring it into a full store and exporting
// the history, at the size of a long-used store: 200 habits with ten years
// of marks (about 700,000), 50 goals with 20,000 logs and a few cover photos.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include <unistd.h>

#include "backup/backup_loader.h"
#include "backup/backup_maker.h"
#include "backup/backup_restore.h"
#include "backup/history_export.h"
#include "bench/habit_history.h"
#include "domain/stats_engine.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"

namespace quelto {
namespace {

using bench::kToday;

// The process id in the name keeps two runs at the same time out of each other's folder.
struct BenchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("quelto-backup-bench-" + std::to_string(::getpid()));
  BenchFolder() { std::filesystem::create_directories(path); }
  // The error_code overload reports a failed removal through its argument instead of throwing,
  // because an exception leaving a destructor would end the program.
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// The data once: habits and marks of the shared history, goals, logs, photos.
struct Data {
  // makeHistory gives each habit one mark per day with both ends counted, so 200 habits over 10 *
  // 365 + 1 days make 730,200 marks.
  bench::History history = bench::makeHistory(200, 10);
  std::unique_ptr<ModelContext> store = ModelContext::inMemory(StoreProvider::allModels());
  std::vector<std::shared_ptr<Habit>> habits;

  Data() {
    const Instant created = kToday.date("UTC");
    for (const auto& plan : history.plans) {
      auto habit = bench::storedHabit(plan, "Привычка", 0, created);
      habits.push_back(habit);
      store->insert(habit);
    }
    for (const auto& mark : history.marks) {
      // The completion refers to its habit by the plan's id, so it matches the habit stored above
      // only because storedHabit keeps that id.
      store->insert(std::make_shared<Completion>(CompletionFields{Uuid::generate(), mark.habitID, mark.date.dayKey(),
                                                                  mark.isDone, created, mark.amount, ""}));
    }
    for (int g = 0; g < 50; ++g) {
      auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", created);
      // Photos go to goals 0, 1 and 2 only, 300,000 bytes each, so 900,000 bytes of image data in
      // the store.
      if (g < 3) goal->setImageData(Bytes(300'000, static_cast<std::uint8_t>(g)));
      store->insert(goal);
      for (int l = 0; l < 400; ++l) {
        // The remainder keeps the day keys between 20240101 and 20240128, which are real dates.
        // With 400 logs the 28 days repeat, so the first eight hold 15 logs and the others 14.
        store->insert(std::make_shared<GoalLog>(GoalLogFields{Uuid::generate(), goal->id(), 20240101 + l % 28, l,
                                                              "", created, "", std::nullopt}));
      }
    }
    store->save();
  }
};

// Built on the first call and then shared read-only by the benchmarks here. Call it before the
// timed loop, or the first pass also pays for building the store.
const Data& data() {
  static const Data kData;
  return kData;
}

void BM_MakeBackup(benchmark::State& state) {
  const Data& d = data();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // A fixed instant keeps the run independent of the wall clock.
    const std::string backup = makeBackupData(*d.store, Instant(0));
    bytes = backup.size();
    benchmark::DoNotOptimize(backup.data());
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  bench::countMarks(state, d.history.marks.size());
}
// The fixed count of three stops the library from choosing its own number of passes, which keeps
// runs over this much data short.
BENCHMARK(BM_MakeBackup)->Unit(benchmark::kMillisecond)->Iterations(3);

// The backup text is made once before the loop, so only reading it is timed. loadBackup returns a
// variant, and any alternative other than BackupFile marks the run as failed.
void BM_LoadBackup(benchmark::State& state) {
  const std::string backup = makeBackupData(*data().store, Instant(0));
  for (auto _ : state) {
    auto result = loadBackup(backup);
    if (!std::holds_alternative<BackupFile>(result)) state.SkipWithError("the backup did not load");
    benchmark::DoNotOptimize(result);
  }
  bench::countMarks(state, data().history.marks.size());
}
BENCHMARK(BM_LoadBackup)->Unit(benchmark::kMillisecond)->Iterations(3);

// Restores into a full main store on disk: the safety copy of the data it
// replaces, the deletion and insertion, and the one save.
void BM_RestoreIntoFullStore(benchmark::State& state) {
  // std::get throws if the backup did not load, so a bad backup ends the run here instead of
  // timing a restore of nothing.
  const BackupFile file = std::get<BackupFile>(loadBackup(makeBackupData(*data().store, Instant(0))));
  // Declared before the stores so that it is destroyed after them: the folder is deleted only once
  // the provider that works in it is gone.
  BenchFolder folder;
  StoreProvider stores(folder.path);
  ModelContext& main = stores.container(false).mainContext();
  InMemorySettings settings;
  NotificationCenter notifications;
  ManualClock clock(kToday.date("UTC"));
  ManualScheduler scheduler(&clock);
  DataServices services(notifications, settings, clock, scheduler);
  // The store on disk starts empty. This untimed restore fills it, so that the timed ones have a
  // full set of data to replace.
  if (!restoreBackup(file, main, stores, services, folder.path / "Backups")) state.SkipWithError("first restore");
  for (auto _ : state) {
    // Moves the clock on so that no two restores run at the same reading.
    clock.advance(1);
    if (!restoreBackup(file, main, stores, services, folder.path / "Backups")) state.SkipWithError("restore failed");
  }
  bench::countMarks(state, data().history.marks.size());
}
BENCHMARK(BM_RestoreIntoFullStore)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HistoryCsv(benchmark::State& state) {
  const Data& d = data();
  // The engine is built outside the loop, so the time covers only the writing of the CSV text.
  const StatsEngine engine(d.history.plans, d.history.marks, bench::kCalendar, kToday);
  for (auto _ : state) {
    const std::string csv = makeHistoryCSV(d.habits, engine);
    benchmark::DoNotOptimize(csv.data());
  }
  bench::countMarks(state, d.history.marks.size());
}
BENCHMARK(BM_HistoryCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quelto
