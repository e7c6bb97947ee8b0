#include "backup/backup_restore.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "backup/backup_rows.h"
#include "backup/safety_copies.h"
#include "domain/mark_rules.h"
#include "operations/data_services.h"
#include "operations/mark_stamps.h"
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
#include "store/store_provider.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto {
namespace {

// The days a restored mark's stamp is renewed for, back from today.
constexpr std::int64_t kStampedDays = 30;

// The health-data refresh times of the first four metrics.
constexpr const char* kHealthUpdatedKeys[] = {"healthUpdated.steps", "healthUpdated.sleep",
                                              "healthUpdated.activeEnergy", "healthUpdated.dietaryEnergy"};

// Every record type a restore replaces, in order; change stamps are handled apart.
constexpr void (*kDeleteInOrder[])(ModelContext&) = {
    &deleteAllRows<DayNote>,    &deleteAllRows<GoalStep>,   &deleteAllRows<Goal>,        &deleteAllRows<Habit>,
    &deleteAllRows<GoalLog>,    &deleteAllRows<TrackerLog>, &deleteAllRows<GoalTracker>, &deleteAllRows<HealthLink>,
    &deleteAllRows<HealthDay>,  &deleteAllRows<TrophyRecord>,
};

struct WorkingValues {
  std::unordered_map<Uuid, std::string> storedMetrics;  // first row of an id counts
  std::vector<Uuid> storedHabitIDs;
  std::unordered_map<Uuid, const BackupFile::HabitRecord*> backupHabits;  // first record of an id counts
  // The mark keys, as habit and day key; built on the first look-up, which
  // only a health-fed mark that passes every other test needs.
  mutable std::optional<std::unordered_set<HabitDayKey>> backupMarkKeys;
  const BackupFile* file = nullptr;

  bool backupMarks(const Uuid& habitID, LocalDate day) const {
    if (!backupMarkKeys) {
      backupMarkKeys.emplace();
      backupMarkKeys->reserve(file->completions.size());
      for (const auto& record : file->completions) backupMarkKeys->insert({record.habitID, record.date.dayKey()});
    }
    return backupMarkKeys->contains({habitID, day.dayKey()});
  }
};

WorkingValues workingValues(const BackupFile& file, const ModelContext& context) {
  WorkingValues values;
  try {
    for (const auto& habit : context.fetchAll<Habit>()) {
      if (values.storedMetrics.emplace(habit->id(), habit->healthMetricRaw()).second) {
        values.storedHabitIDs.push_back(habit->id());
      }
    }
  } catch (const std::exception&) {
    // Counted as an empty store: nothing is kept and no timer dropped.
    values.storedMetrics.clear();
    values.storedHabitIDs.clear();
  }
  for (const auto& record : file.habits) values.backupHabits.emplace(record.id, &record);
  values.file = &file;
  return values;
}

bool keepsStoredMark(const Completion& row, const WorkingValues& values) {
  if (row.sourceRaw() != Completion::kHealthSource) return false;
  const auto day = LocalDate::fromDayKey(row.dateKey());
  if (!day) return false;
  const auto record = values.backupHabits.find(row.habitID());
  if (record == values.backupHabits.end()) return false;
  const auto& metric = record->second->healthMetric;
  if (!metric || metric->empty()) return false;
  const auto stored = values.storedMetrics.find(row.habitID());
  if (stored == values.storedMetrics.end() || stored->second != *metric) return false;
  if (*day < record->second->startDate) return false;
  return !values.backupMarks(row.habitID(), *day);
}

// Deletes the stamps of habit marks whose habit the backup does not hold.
void deleteDepartedStamps(const BackupFile& file, ModelContext& context) {
  std::unordered_set<Uuid> backupHabits;
  for (const auto& record : file.habits) backupHabits.insert(record.id);
  for (const auto& stamp : context.fetchAll<MarkClock>()) {
    const std::string& key = stamp->key();
    const auto bar = key.find('|');
    if (bar == std::string::npos) continue;
    // "log|…" and "step|…" name no habit and stay.
    const auto habitID = Uuid::parse(std::string_view(key).substr(0, bar));
    if (!habitID || backupHabits.contains(*habitID)) continue;
    context.remove(stamp);
  }
}

// The first day whose restored marks get a new stamp.
LocalDate firstStampedDay(Instant now) {
  return LocalDate::fromDayNumber(LocalDate::fromDate(now, "").dayNumber() - kStampedDays);
}

}  // namespace

void stampRestoredMarks(const std::vector<std::pair<Uuid, LocalDate>>& pairs, ModelContext& context,
                        DataServices& services) {
  const Instant now = services.now();
  const std::int64_t cutOffKey = firstStampedDay(now).dayKey();
  std::unordered_set<std::string> keys;
  for (const auto& [habitID, day] : pairs) {
    if (day.dayKey() >= cutOffKey) keys.insert(markClockKey(habitID, day));
  }
  if (keys.empty()) return;
  const MarkVersion stamp{now, loadOrCreateDeviceID(services.settings())};

  std::unordered_map<std::string, std::shared_ptr<MarkClock>> rows;
  try {
    for (const auto& row : context.fetchAll<MarkClock>()) {
      if (keys.contains(row->key())) rows.emplace(row->key(), row);
    }
  } catch (const std::exception&) {
    rows.clear();
  }
  for (const auto& key : keys) {
    if (const auto found = rows.find(key); found != rows.end()) {
      found->second->setUpdatedAt(stamp.timestamp);
      found->second->setDeviceID(stamp.deviceID);
    } else {
      context.insert(std::make_shared<MarkClock>(key, stamp));
    }
  }
}

bool restoreBackup(const BackupFile& file, ModelContext& context, const StoreProvider& stores,
                   DataServices& services, const std::filesystem::path& backupsFolder) {
  if (stores.didFailToOpen(context)) return false;
  const bool isMain = stores.storeKind(context) == StoreProvider::StoreKind::main;
  // The copy takes what it holds before anything changes; while its text is
  // made and the disk takes it, the records are laid out in memory and
  // written inside the save's transaction, which commits, and the settings
  // change, only once the copy is reported written.
  std::optional<PendingSafetyCopy> copy;
  if (isMain) copy.emplace(startSafetyCopy(context, backupsFolder, services.now()));
  const auto copyFailed = [&] { return copy && copy->result().outcome == SafetyCopyResult::Outcome::failed; };
  if (copy && copy->settled() && copyFailed()) return false;

  const WorkingValues values = workingValues(file, context);
  std::vector<std::pair<Uuid, LocalDate>> keptPairs;
  try {
    context.removeWhere<Completion>([&](const Completion& row) {
      if (!keepsStoredMark(row, values)) return true;
      keptPairs.emplace_back(row.habitID(), *LocalDate::fromDayKey(row.dateKey()));
      return false;
    });
    for (const auto deleteAll : kDeleteInOrder) deleteAll(context);
    deleteDepartedStamps(file, context);
    insertBackupRows(file, context);
  } catch (const std::exception&) {
    if (copyFailed()) {
      context.rollback();
      return false;
    }
    services.savePath().failUnsavedChange(context);
    return false;
  }
  // Only the last days' marks are stamped: the others' pairs are not made.
  auto pairs = completionDayPairs(file.completions, firstStampedDay(services.now()));
  pairs.insert(pairs.end(), keptPairs.begin(), keptPairs.end());
  stampRestoredMarks(pairs, context, services);

  const auto copyWritten = [&] {
    // No copy holds the data: it stays as it was, without a notice of a
    // failed save, since nothing was saved.
    if (copyFailed()) return false;
    for (const char* key : kHealthUpdatedKeys) services.settings().remove(key);
    return true;
  };
  if (!services.savePath().saveOrRollback(context, copyWritten)) return false;
  if (isMain) {
    services.habitTimers().dropTimers(values.storedHabitIDs);
    services.authorizeAndRefreshReminders();
  }
  return true;
}

}  // namespace quelto
