// Restores whatever loadBackup accepts into a store in memory that already
// holds data: the restore must succeed (nothing in it may fail on a checked
// backup) and the store must then write a backup that loads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <variant>

#include "backup/backup_loader.h"
#include "backup/backup_maker.h"
#include "backup/backup_restore.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/mark_clock.h"
#include "store/store_provider.h"

namespace {

struct World {
  quelto::InMemorySettings settings;
  quelto::NotificationCenter notifications;
  quelto::ManualClock clock{quelto::Instant(790'000'000)};
  quelto::ManualScheduler scheduler{&clock};
  quelto::DataServices services{notifications, settings, clock, scheduler};
  // Never opened: the in-memory store is no cached store, so no safety copy is taken.
  quelto::StoreProvider stores{std::filesystem::temp_directory_path() / "quelto-fuzz-unused"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto result = quelto::loadBackup(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto* file = std::get_if<quelto::BackupFile>(&result);
  if (file == nullptr) return 0;

  static World world;
  auto store = quelto::ModelContext::inMemory(quelto::StoreProvider::allModels());
  // Something to replace: a health-fed habit with a health mark and a stamp.
  quelto::HabitFields habit;
  habit.id = file->habits.empty() ? quelto::Uuid::generate() : file->habits.front().id;
  habit.healthMetricRaw = "steps";
  store->insert(std::make_shared<quelto::Habit>(habit));
  store->insert(std::make_shared<quelto::Completion>(
      quelto::CompletionFields{quelto::Uuid::generate(), habit.id, 20240301, true, {}, 5000, "health"}));
  store->insert(std::make_shared<quelto::MarkClock>(
      quelto::MarkClockFields{habit.id.toString() + "|20240301", quelto::Instant(1), "mac-X"}));
  store->save();

  if (!quelto::restoreBackup(*file, *store, world.stores, world.services, "/nonexistent")) std::abort();
  const auto again = quelto::loadBackup(quelto::makeBackupData(*store, world.clock.now()));
  if (!std::holds_alternative<quelto::BackupFile>(again)) std::abort();
  return 0;
}
