#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/backup_file.h"
#include "operations/data_services.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "support/recording_services.h"
#include "support/services_fixture.h"

namespace quelto::test {

// Counts the permission-and-refresh requests besides the plain refreshes.
class RecordingReminders final : public ReminderRefresher, public HabitTimerDropper {
 public:
  void refreshReminders() override { ++refreshes; }
  void authorizeAndRefresh() override { ++authorizeAndRefreshes; }
  void dropTimers(const std::vector<Uuid>& habitIDs) override {
    droppedTimers.insert(droppedTimers.end(), habitIDs.begin(), habitIDs.end());
  }
  int refreshes = 0;
  int authorizeAndRefreshes = 0;
  std::vector<Uuid> droppedTimers;
};

// The program's main and demo stores in a temporary folder, with fresh
// services, recording reminders and timers, and counts of the save notices.
class BackupTest : public ::testing::Test, public ServicesFixture {
 protected:
  BackupTest();

  static LocalDate day(std::int64_t key) { return *LocalDate::fromDayKey(key); }
  // Whole seconds: what survives a backup.
  static Instant at(double seconds) { return Instant(seconds); }

  std::filesystem::path backups() const { return folder.path() / "Backups"; }

  StoreProvider stores{folder.path()};
  ModelContext& main;
  RecordingReminders reminders;
  int dataSaved = 0;
  int saveFailed = 0;

 private:
  Subscription onSaved_;
  Subscription onFailed_;
};

// Fills `context` with one of everything a backup carries and some it does
// not (a health-fed mark and log, a health day, a change stamp), and saves:
// habits of every measure with rules, pauses, reminders and a place; goals
// of every kind, one with a photo and steps stored with sortOrder 2, 0, 1;
// logs, trackers, tracker logs, health links, trophies, notes.
void fillFullStore(ModelContext& context, bool withHealthDay = true);

// Every record of the store except change stamps, as comparable text, one
// line per row, sorted; steps name their goal by id.
std::string storeContents(const ModelContext& context);

// A backup with only the required keys and the given lists spliced in
// (JSON text of the array members, "" for empty).
std::string minimalBackup(const std::string& habits = "", const std::string& completions = "",
                          const std::string& goals = "", const std::string& extra = "");

// A habit record's JSON object with `id` and the required keys; `extra`
// members are appended (with a leading comma).
std::string habitJson(const std::string& id, const std::string& extra = "");

}  // namespace quelto::test
