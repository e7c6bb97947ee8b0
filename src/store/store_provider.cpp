/*
 * Decides which files make up a store, opens them under a folder lock and caches one container per
 * demo flag. A request goes from container() to openContainer(), which takes the lock unless it is
 * already held, then passes the layout from storeFiles() to ModelContext. When the lock or the
 * open fails, the error text goes into failedToOpen_ and an in-memory container takes the store's
 * place, which didFailToOpen() later reports.
 */
#include "store/store_provider.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/file_io.h"
#include "platform/store_lock.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/mark_clock.h"
#include "store/model_container.h"
#include "store/model_type.h"
#include "store/sql_error.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto {
namespace {

// The error_code overload does not throw on a file system error; such a path counts as missing.
bool fileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

StoreProvider::StoreProvider(const std::filesystem::path& dataFolder) : folder_(dataFolder / "Stores") {}

// Defaulted here rather than in the header, where ModelContainer is only declared and unique_ptr
// could not delete it.
StoreProvider::~StoreProvider() = default;

const std::vector<const ModelType*>& StoreProvider::allModels() {
  static const std::vector<const ModelType*> kModels{
      &modelType<Habit>(),      &modelType<Completion>(),  &modelType<DayNote>(),    &modelType<Goal>(),
      &modelType<GoalStep>(),   &modelType<MarkClock>(),   &modelType<GoalLog>(),    &modelType<GoalTracker>(),
      &modelType<TrackerLog>(), &modelType<HealthLink>(),  &modelType<HealthDay>(),  &modelType<TrophyRecord>(),
  };
  return kModels;
}

const std::vector<const ModelType*>& StoreProvider::deviceOnlyModels() {
  static const std::vector<const ModelType*> kModels{&modelType<HealthDay>()};
  return kModels;
}

const std::vector<const ModelType*>& StoreProvider::cloudModels() {
  static const std::vector<const ModelType*> kModels = [] {
    std::vector<const ModelType*> models;
    for (const ModelType* model : allModels()) {
      // Types are compared by address, which works because both lists point at the same modelType
      // objects.
      if (std::find(deviceOnlyModels().begin(), deviceOnlyModels().end(), model) == deviceOnlyModels().end()) {
        models.push_back(model);
      }
    }
    return models;
  }();
  return kModels;
}

std::vector<ModelContext::StoreFile> StoreProvider::storeFiles(const std::filesystem::path& folder,
                                                               std::string_view storeName, bool demo) {
  const std::string name(storeName);
  // The marker is tested first; its content is never read.
  const bool split = !demo && (fileExists(folder / (name + ".cloud-ready")) || fileExists(folder / (name + "-device.store")));
  if (!split) return {{folder / (name + ".store"), allModels()}};
  return {{folder / (name + ".store"), cloudModels()}, {folder / (name + "-device.store"), deviceOnlyModels()}};
}

std::unique_ptr<ModelContainer> StoreProvider::openContainer(std::string_view storeName, bool demo) {
  // Owner-only, like every folder of ours; one that cannot be made shows up as a failed open.
  (void)ensureFolder(folder_);
  keepFolderPrivate(folder_);
  if (!lock_) {
    StoreLock::Attempt attempt = StoreLock::acquire(folder_);
    if (!attempt.lock) {
      // lock_ stays null here, so opening the other store tries for the lock again. emplace keeps
      // an error already recorded under this flag.
      failedToOpen_.emplace(demo, attempt.error);
      return std::make_unique<ModelContainer>(ModelContext::inMemory(allModels()));
    }
    lock_ = std::move(attempt.lock);
  }
  try {
    return std::make_unique<ModelContainer>(ModelContext::open(storeFiles(folder_, storeName, demo)));
  } catch (const std::exception& error) {
    failedToOpen_.emplace(demo, error.what());
  }
  return std::make_unique<ModelContainer>(ModelContext::inMemory(allModels()));
}

ModelContainer& StoreProvider::container(bool demo) {
  auto found = cache_.find(demo);
  // The in-memory substitute is cached like a real store, which is why a failed open is not
  // repeated.
  if (found == cache_.end()) found = cache_.emplace(demo, openContainer(demo ? "demo" : "main", demo)).first;
  return *found->second;
}

StoreProvider::StoreKind StoreProvider::storeKind(const ModelContext& context) const {
  for (const auto& [demo, container] : cache_) {
    // Contexts are matched by address, so a second context on the same files gives none.
    if (&container->mainContext() == &context) return demo ? StoreKind::demo : StoreKind::main;
  }
  return StoreKind::none;
}

bool StoreProvider::didFailToOpen(const ModelContext& context) const {
  const StoreKind kind = storeKind(context);
  // Without this test an unknown context would be looked up under false and take on the main
  // store's failure.
  if (kind == StoreKind::none) return false;
  return failedToOpen_.contains(kind == StoreKind::demo);
}

}  // namespace quelto
