/*
 * Runs backups through loading and restoring and compares the store before and after as text, by
 * counts or field by field. A typical test fills a store, turns it or hand-written JSON into a
 * BackupFile, restores that into a context and reads the rows back, often from a second context
 * opened on the same files. The fixture's stores, settings, clock, scheduler and counters are
 * shared by the helpers and the restore, so counts such as saveFailed add up within a test. The
 * last test leaves the restore out and inserts rows directly, to look only at how repeated marks
 * are dropped.
 */
#include "backup/backup_restore.h"

#include <variant>

#include <gtest/gtest.h>

#include "backup/backup_fixture.h"
#include "backup/backup_loader.h"
#include "backup/backup_maker.h"
#include "backup/backup_rows.h"
#include "backup/safety_copies.h"
#include "domain/mark_rules.h"
#include "operations/mark_stamps.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/mark_clock.h"
#include "store/model_container.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"
#include "support/files.h"

namespace quelto::test {
namespace {

class BackupRestoreTest : public BackupTest {
 protected:
  // A load that fails is recorded by the non-fatal EXPECT and gives an empty BackupFile, so the
  // calling test runs on and may report further failures that follow from the first.
  static BackupFile load(const std::string& bytes) {
    auto result = loadBackup(bytes);
    EXPECT_TRUE(std::holds_alternative<BackupFile>(result));
    return std::holds_alternative<BackupFile>(result) ? std::get<BackupFile>(result) : BackupFile();
  }
  // Passes the fixture's own provider and services. A test that needs another provider has to call
  // restoreBackup itself, as the one with the broken store does.
  bool restore(const BackupFile& file, ModelContext& into) {
    return restoreBackup(file, into, stores, services, backups());
  }
  // Opens a second context on the main store's files, so the caller sees what was committed to
  // disk and not rows that only live in the memory of `main`.
  std::unique_ptr<ModelContext> reopenMain() const {
    return ModelContext::open(StoreProvider::storeFiles(folder.path() / "Stores", "main", false));
  }
  // The file's records with `exportedAt` left out of the comparison.
  static BackupFile records(BackupFile file) {
    // Two backups of equal data differ here when they are made at different moments, as in the
    // first test, where the second is written 60 seconds later.
    file.exportedAt = Instant();
    return file;
  }
};

TEST_F(BackupRestoreTest, AFullStoreSurvivesBackupLoadAndRestoreIntoAnEmptyStore) {
  auto source = ModelContext::inMemory(StoreProvider::allModels());
  fillFullStore(*source);
  const std::string bytes = makeBackupData(*source, clock.now());

  ASSERT_TRUE(restore(load(bytes), main));
  // The whole restore counts as one save, however many rows it writes.
  EXPECT_EQ(dataSaved, 1);
  EXPECT_FALSE(std::filesystem::exists(backups())) << "an empty store needs no safety copy";

  // The restored store writes the same backup, steps in order 0, 1, 2.
  const BackupFile again = load(makeBackupData(*reopenMain(), clock.now() + 60));
  EXPECT_EQ(records(again), records(load(bytes)));
  // Fatal on purpose: the next lines index into the steps, which would be out of range if some
  // were lost.
  ASSERT_EQ(again.goals[0].steps.size(), 3u);
  EXPECT_EQ(again.goals[0].steps[0].sortOrder, 0);
  EXPECT_EQ(again.goals[0].steps[2].sortOrder, 2);

  // Field for field, except what a backup leaves out: the health-fed mark
  // and log, the health day.
  for (const auto& row : source->fetchAll<Completion>()) {
    // The source is trimmed to what the backup carries only now, after `bytes` was made and
    // compared. Trimming it earlier would hide whether the backup itself leaves these rows out.
    if (row->sourceRaw() == "health") source->remove(row);
  }
  for (const auto& row : source->fetchAll<GoalLog>()) {
    if (row->sourceRaw() == "health") source->remove(row);
  }
  for (const auto& row : source->fetchAll<HealthDay>()) source->remove(row);
  source->save();
  EXPECT_EQ(storeContents(*reopenMain()), storeContents(*source));
}

TEST_F(BackupRestoreTest, RestoringTheSafetyCopyGivesBackTheReplacedData) {
  fillFullStore(main);
  // Taken before the restore as the measure of change: afterwards the contents must differ from
  // it, which shows that the rows were really replaced.
  const std::string before = storeContents(main);
  auto other = ModelContext::inMemory(StoreProvider::allModels());
  other->insert(std::make_shared<Habit>(HabitFields{.id = Uuid::generate(), .title = "другая"}));
  other->save();

  // The rows are written while the copy is, but committed only after it.
  std::size_t copiesAtCommit = 0;
  // The hook sees the SQL statements of the main store, and returning true lets each one run.
  // Counting the copies at COMMIT proves the order: a copy made only after the commit would leave
  // the count at 0.
  main.setStatementHook([&](std::string_view sql) {
    if (sql.starts_with("COMMIT")) copiesAtCommit = listSafetyCopies(backups()).size();
    return true;
  });
  ASSERT_TRUE(restore(load(makeBackupData(*other, clock.now())), main));
  // Removed before the later reads and the second restore, so that copiesAtCommit keeps the value
  // of the first restore.
  main.setStatementHook({});
  EXPECT_EQ(copiesAtCommit, 1u);
  EXPECT_NE(storeContents(main), before);
  EXPECT_EQ(reminders.droppedTimers.size(), 4u) << "the former habits' timers";
  EXPECT_EQ(reminders.authorizeAndRefreshes, 0) << "started at the next turn, not inside the restore";
  // Advancing by nothing runs the work that is already due. The refresh count going from 0 to 1
  // shows that the restore queued the refresh instead of calling it.
  scheduler.advance(0);
  EXPECT_EQ(reminders.authorizeAndRefreshes, 1);

  // The list is taken before the second restore, which replaces a store that is no longer empty.
  // copies[0] is therefore the copy of the data filled in at the start.
  const auto copies = listSafetyCopies(backups());
  ASSERT_EQ(copies.size(), 1u);
  clock.advance(5);
  ASSERT_TRUE(restore(load(readText(copies[0])), main));
  // The health-fed mark went with the first restore: its habit was not in that backup.
  auto expected = ModelContext::inMemory(StoreProvider::allModels());
  // Filling a fresh store gives the expected contents, which works because fillFullStore writes
  // the same rows, ids included, on each call. The rows a backup does not carry are then removed
  // from it.
  fillFullStore(*expected);
  for (const auto& row : expected->fetchAll<Completion>()) {
    if (row->sourceRaw() == "health") expected->remove(row);
  }
  for (const auto& row : expected->fetchAll<GoalLog>()) {
    if (row->sourceRaw() == "health") expected->remove(row);
  }
  for (const auto& row : expected->fetchAll<HealthDay>()) expected->remove(row);
  expected->save();
  EXPECT_EQ(storeContents(*reopenMain()), storeContents(*expected));
}

TEST_F(BackupRestoreTest, NoDataIsReplacedThatNoCopyHolds) {
  fillFullStore(main);
  const std::string before = storeContents(main);
  // A file where the folder should be: no copy can be written.
  writeText(backups(), "not a folder");
  // A marker for the work after a restore: a successful one removes this key, as the test of
  // clamps and fallbacks checks, so its survival shows that the failed restore stopped before
  // that.
  settings.set(SettingKey<std::int64_t>{"healthUpdated.steps", 0}, 5);
  EXPECT_FALSE(restore(load(minimalBackup()), main));
  EXPECT_EQ(storeContents(main), before);
  // Checked in memory and on disk, since either one alone could hide a half-made change in the
  // other.
  EXPECT_EQ(storeContents(*reopenMain()), before);
  EXPECT_EQ(dataSaved, 0);
  // The restore gives up before it tries to save, so the failure shows in its return value and not
  // as a failed save.
  EXPECT_EQ(saveFailed, 0);
  EXPECT_TRUE(settings.contains("healthUpdated.steps"));
  EXPECT_TRUE(reminders.droppedTimers.empty());
}

TEST_F(BackupRestoreTest, StoresThatFailedOrAreNotMainSkipTheCopyAndTheAfterWork) {
  // The demo store replaces its data the same way, without a copy, timers or reminders.
  ModelContext& demo = stores.container(true).mainContext();
  // Filled first so that the counts below tell replacing from merging: one habit from the backup
  // remains, and the goals that were here are gone.
  fillFullStore(demo);
  ASSERT_TRUE(restore(load(minimalBackup(habitJson("8C4F0D2E-1A2B-4C3D-9E8F-000000000001"))), demo));
  EXPECT_EQ(demo.count<Habit>(), 1u);
  EXPECT_EQ(demo.count<Goal>(), 0u);
  EXPECT_FALSE(std::filesystem::exists(backups()));
  EXPECT_TRUE(reminders.droppedTimers.empty());
  // Runs work that is due, so a refresh that had merely been queued for later would be counted
  // too.
  scheduler.advance(1);
  EXPECT_EQ(reminders.authorizeAndRefreshes, 0);

  // A main store that failed to open is left alone.
  TempFolder broken;
  std::filesystem::create_directories(broken.path() / "Stores");
  // Text in place of the database makes opening fail. The provider still hands out a context, and
  // the restore must refuse it although it could hold rows.
  writeText(broken.path() / "Stores" / "main.store", "no database");
  StoreProvider failing(broken.path());
  ModelContext& fallback = failing.container(false).mainContext();
  // Called directly because the fixture's helper would pass `stores`, whose main store opened
  // well. The refusal depends on the provider that knows about the failure.
  EXPECT_FALSE(restoreBackup(load(minimalBackup(habitJson("8C4F0D2E-1A2B-4C3D-9E8F-000000000001"))), fallback,
                             failing, services, backups()));
  EXPECT_EQ(fallback.count<Habit>(), 0u);
  EXPECT_EQ(saveFailed, 0);
}

TEST_F(BackupRestoreTest, AFailedDeletionOrSaveRollsEverythingBack) {
  const std::string backup = minimalBackup(habitJson("8C4F0D2E-1A2B-4C3D-9E8F-000000000001"));
  // A store without health days cannot delete them: the restore fails there.
  std::vector<const ModelType*> models;
  for (const auto* model : StoreProvider::allModels()) {
    // Models are compared by address, which assumes that modelType gives the same object that the
    // list of all models points to.
    if (model != &modelType<HealthDay>()) models.push_back(model);
  }
  auto partial = ModelContext::inMemory(models);
  fillFullStore(*partial, /*withHealthDay=*/false);
  const std::string before = storeContents(*partial);
  EXPECT_FALSE(restore(load(backup), *partial));
  // The deletions that went through before the failing one are undone too, so the contents match
  // the earlier text exactly.
  EXPECT_EQ(storeContents(*partial), before);
  EXPECT_EQ(saveFailed, 1);

  // A failing save of the main store: the save path rolls back; timers stay.
  fillFullStore(main);
  const std::string mainBefore = storeContents(main);
  // Returning false makes the statement fail. Only statements that begin with INSERT are refused,
  // so the restore gets as far as writing its new rows and then has to give up.
  main.setStatementHook([](std::string_view sql) { return !sql.starts_with("INSERT"); });
  EXPECT_FALSE(restore(load(backup), main));
  main.setStatementHook({});
  EXPECT_EQ(storeContents(main), mainBefore);
  // The count adds up over the test: one failure from the partial store above and one from this
  // save.
  EXPECT_EQ(saveFailed, 2);
  // Timers of the old habits may go only once the new data is saved. Dropping them earlier would
  // leave the habits that came back after the rollback without their timers.
  EXPECT_TRUE(reminders.droppedTimers.empty());
  EXPECT_EQ(listSafetyCopies(backups()).size(), 1u) << "the copy taken first stays";
}

// The habit that the backups below contain. kGone is the second id where one is needed: a mark, a
// habit missing from the backup, or a second habit. The same id may serve for records of different
// kinds.
const std::string kKept = "8C4F0D2E-1A2B-4C3D-9E8F-00000000000A";
const std::string kGone = "8C4F0D2E-1A2B-4C3D-9E8F-00000000000B";

TEST_F(BackupRestoreTest, HealthFedMarksStayOnlyUnderTheKeepRule) {
  // The first case meets each condition and keeps the mark. Each case after it changes one thing,
  // so a failure points at the condition that broke: 20240230, for example, differs only in naming
  // a day that February does not have.
  const struct {
    const char* name;
    const char* source;        // of the stored mark
    std::int64_t dateKey;      // of the stored mark
    const char* backupExtra;   // members added to the backup's habit record
    bool backupMarksThatDay;
    bool kept;
  } kCases[] = {
      {"same metric, no backup mark", "health", 20240301, R"(, "healthMetric": "steps")", false, true},
      {"the backup marks that day", "health", 20240301, R"(, "healthMetric": "steps")", true, false},
      {"another metric", "health", 20240301, R"(, "healthMetric": "sleep")", false, false},
      {"no metric in the backup", "health", 20240301, "", false, false},
      {"before the record's start", "health", 20231231, R"(, "healthMetric": "steps")", false, false},
      {"no valid day", "health", 20240230, R"(, "healthMetric": "steps")", false, false},
      {"a manual mark", "", 20240301, R"(, "healthMetric": "steps")", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new store for each case, so that a mark kept by one case cannot be found in the next.
    auto store = ModelContext::inMemory(StoreProvider::allModels());
    HabitFields habit;
    habit.id = *Uuid::parse(kKept);
    habit.healthMetricRaw = "steps";
    store->insert(std::make_shared<Habit>(habit));
    // Remembered to tell the stored mark from the one the backup may bring, which has the id
    // kGone. With equal ids the lookup below could not show which of the two survived.
    const Uuid markID = Uuid::generate();
    store->insert(std::make_shared<Completion>(
        CompletionFields{markID, habit.id, c.dateKey, true, Instant(1000), 8000'000, c.source}));
    store->save();

    const std::string backupMark =
        c.backupMarksThatDay ? R"({"id": ")" + kGone + R"(", "habitID": ")" + kKept +
                                   R"(", "date": "2024-03-01", "createdAt": "2024-03-01T08:00:00Z"})"
                             : "";
    ASSERT_TRUE(restore(load(minimalBackup(habitJson(kKept, c.backupExtra), backupMark)), *store));
    const auto marks = store->fetch<Completion>([&](const Completion& row) { return row.id() == markID; });
    EXPECT_EQ(marks.size(), c.kept ? 1u : 0u);
    if (c.kept) {
      // A kept mark must also be unchanged, so its amount is compared and not just its presence.
      EXPECT_EQ(marks[0]->fields().amountMilli, 8000'000);
    }
  }
}

TEST_F(BackupRestoreTest, StampsOfDepartedHabitsGoAndRecentRestoredMarksAreRenewed) {
  const LocalDate today = LocalDate::fromDate(clock.now(), "");
  // Negative numbers give days ahead: daysBack(-3) is three days after today.
  const auto daysBack = [&](std::int64_t n) { return LocalDate::fromDayNumber(today.dayNumber() - n); };
  const Uuid kept = *Uuid::parse(kKept);
  const Uuid gone = *Uuid::parse(kGone);
  const std::string logKey = "log|" + Uuid::generate().toString();
  // Four stamps with the same old moment and device, so that a renewed one can be told by both
  // fields. They stand for a log, a habit the backup lacks, and two days of the habit it has.
  for (const auto& key : {logKey, markClockKey(gone, daysBack(1)), markClockKey(kept, daysBack(200)),
                          markClockKey(kept, daysBack(30))}) {
    main.insert(std::make_shared<MarkClock>(MarkClockFields{key, Instant(5), "mac-OLD"}));
  }
  main.save();

  std::string completions;
  // Days 30 and 31 lie on both sides of the limit for renewal, and -3 is in the future. Four
  // records name three different days, hence three marks after the restore.
  for (const std::int64_t back : {30, 31, -3, 30}) {  // the second 30 repeats the first
    if (!completions.empty()) completions += ",";
    completions += R"({"id": ")" + Uuid::generate().toString() + R"(", "habitID": ")" + kKept + R"(", "date": ")" +
                   daysBack(back).text() + R"(", "createdAt": "2024-03-01T08:00:00Z"})";
  }
  ASSERT_TRUE(restore(load(minimalBackup(habitJson(kKept), completions)), main));
  EXPECT_EQ(main.count<Completion>(), 3u) << "a repeated habit day is restored once";

  // Renewed stamps must carry the id of this device, which the settings hold, in place of the
  // \"mac-OLD\" written above.
  const std::string device = loadOrCreateDeviceID(settings);
  // A departed habit's stamp goes, while the 200-day-old stamp of the kept habit stays as it was,
  // though the backup has no mark for that day. The mark 31 days back is restored but gets no
  // stamp, so the limit includes day 30.
  const struct {
    const char* name;
    std::string key;
    bool present;
    bool renewed;
  } kCases[] = {
      {"goal log stamp", logKey, true, false},
      {"departed habit", markClockKey(gone, daysBack(1)), false, false},
      {"old mark of a kept habit", markClockKey(kept, daysBack(200)), true, false},
      {"30 days back", markClockKey(kept, daysBack(30)), true, true},
      {"31 days back", markClockKey(kept, daysBack(31)), false, false},
      {"a future day", markClockKey(kept, daysBack(-3)), true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto row = fetchMarkClock(c.key, main);
    // Fatal on a mismatch, so that the lines below do not read through a null row where a stamp
    // was expected.
    ASSERT_EQ(row != nullptr, c.present);
    if (!row) continue;
    EXPECT_EQ(row->updatedAt(), c.renewed ? clock.now() : Instant(5));
    EXPECT_EQ(row->deviceID(), c.renewed ? device : "mac-OLD");
  }
  // Four stamps before, minus the departed habit's, plus one for the future day, makes four. The
  // stamp of 30 days back was updated in place: a second row with its key would give five.
  EXPECT_EQ(main.count<MarkClock>(), 4u) << "one stamp per key";
}

TEST_F(BackupRestoreTest, RecordsBecomeRowsWithClampsAndFallbacks) {
  settings.set(SettingKey<std::int64_t>{"healthUpdated.steps", 0}, 5);
  const std::string goal = "8C4F0D2E-1A2B-4C3D-9E8F-00000000000C";
  // The four arguments are the habits, the completions, the goals and further members of the
  // document. Both marks share the id kGone on purpose, and the second habit has reminderMinutes
  // but no reminderTimes.
  const std::string backup = minimalBackup(
      habitJson(kKept, R"(, "reminderTimes": [1500, 480, 480, -5], "rules": [
          {"cadence": "daily", "weekdays": [], "effectiveFrom": "2024-02-01", "dayTarget": 5000000000000},
          {"cadence": "daily", "weekdays": [], "effectiveFrom": "2024-01-01", "dayTarget": -3},
          {"cadence": "daily", "weekdays": [], "effectiveFrom": "2024-03-01"}])") +
          "," + habitJson(kGone, R"(, "reminderMinutes": 2000)"),
      R"({"id": ")" + kGone + R"(", "habitID": ")" + kKept +
          R"(", "date": "2024-03-01", "createdAt": "2024-03-01T08:00:00Z", "amount": -1},
         {"id": ")" + kGone + R"(", "habitID": ")" + kGone +
          R"(", "date": "2024-03-01", "createdAt": "2024-03-01T08:00:00Z", "amount": 2000000000000, "isDone": false})",
      R"({"id": ")" + goal + R"(", "title": "g", "details": "", "sphere": "x", "customSphere": "", "priority": 7,
          "reward": "", "status": "zzz", "notes": "", "sortOrder": 0, "createdAt": "2024-01-01T00:00:00Z", "steps": []})",
      R"(, "trackers": [{"id": ")" + kKept + R"(", "goalID": ")" + goal +
          R"(", "title": "t", "unit": "", "sortOrder": 0, "createdAt": "2024-01-01T00:00:00Z"}],
          "healthLinks": [
            {"id": ")" + kKept + R"(", "goalID": ")" + goal + R"(", "metric": "steps", "title": "", "role": "boss",
             "aggregation": "sum", "period": "day", "threshold": "none", "low": 0, "high": 0, "sortOrder": 0,
             "createdAt": "2024-01-01T00:00:00Z"},
            {"id": ")" + kGone + R"(", "goalID": ")" + goal + R"(", "metric": "heartRate", "title": "", "role": "action",
             "aggregation": "sum", "period": "day", "threshold": "none", "low": 0, "high": 0, "sortOrder": 0,
             "createdAt": "2024-01-01T00:00:00Z"}],
          "trophies": [{"key": "k", "kind": "dance", "title": "", "detail": "", "day": 20241301,
                        "earnedAt": "2024-01-01T00:00:00Z", "number": 0, "unit": "year", "runStart": 20240230}])");
  ASSERT_TRUE(restore(load(backup), main));

  const auto habits = main.fetchAll<Habit>();
  ASSERT_EQ(habits.size(), 2u);
  // With reminderTimes given, this is the first of the cleaned times. 1500 becomes 1439, -5
  // becomes 0, the repeated 480 is dropped and the rest is sorted, which leaves 0, 480, 1439.
  EXPECT_EQ(habits[0]->reminderMinutes(), 0);
  EXPECT_EQ(habits[0]->reminderTimes(), (std::vector<std::int64_t>{0, 480, 1439}));
  EXPECT_EQ(habits[1]->reminderMinutes(), 2000) << "kept as recorded without reminderTimes";
  const auto rules = habits[0]->rules();
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0].dayTarget, 0) << "sorted by first day, -3 clamped";
  // The record's 5000000000000 lies above the limit and is cut to it. A missing target, as in the
  // next rule, stays missing and does not become 0.
  EXPECT_EQ(rules[1].dayTarget, kMaxRestoredAmount);
  EXPECT_EQ(rules[2].dayTarget, std::nullopt);
  EXPECT_EQ(habits[0]->measureRaw(), "check");
  EXPECT_EQ(habits[0]->placeRadius(), 150);
  EXPECT_TRUE(habits[0]->placeOnArrive());

  const auto marks = main.fetchAll<Completion>();
  ASSERT_EQ(marks.size(), 2u) << "repeated completion ids are fine";
  // -1 is raised to 0. This record has no isDone, which is read as done; the other says false and
  // keeps it.
  EXPECT_EQ(marks[0]->amountMilli(), 0);
  EXPECT_TRUE(marks[0]->isDone());
  EXPECT_EQ(marks[1]->amountMilli(), kMaxRestoredAmount);
  EXPECT_FALSE(marks[1]->isDone());

  const auto goals = main.fetchAll<Goal>();
  ASSERT_EQ(goals.size(), 1u);
  EXPECT_EQ(goals[0]->fields().statusRaw, "zzz") << "words are stored as read";
  // The goal record gives no value for this, the caption switch, the review notes or the currency,
  // so these are the fallbacks for absent members.
  EXPECT_EQ(goals[0]->fields().maintReminderMinutes, 600);
  EXPECT_TRUE(goals[0]->fields().captionEnabled);
  EXPECT_TRUE(goals[0]->fields().reviewNotesData.empty());
  EXPECT_EQ(goals[0]->fields().currencyCode, "USD");

  const auto trackers = main.fetchAll<GoalTracker>();
  ASSERT_EQ(trackers.size(), 1u);
  // The record has no quick values, and the row then holds the text of an empty JSON list, not
  // empty bytes.
  EXPECT_EQ(std::string(trackers[0]->quickValuesData().begin(), trackers[0]->quickValuesData().end()), "[]");
  EXPECT_EQ(trackers[0]->fields().styleRaw, "number");

  const auto links = main.fetchAll<HealthLink>();
  ASSERT_EQ(links.size(), 1u) << "an unknown metric is skipped";
  // Unlike the goal's status, an unknown role is not stored as read: \"boss\" turns into the
  // fallback.
  EXPECT_EQ(links[0]->roleRaw(), "reference");

  const auto trophies = main.fetchAll<TrophyRecord>();
  ASSERT_EQ(trophies.size(), 1u);
  // Unknown words and impossible days get a replacement here, and the trophy itself is kept.
  // \"dance\" becomes regularMark, month 13 becomes 19700101, \"year\" becomes empty and the 30th
  // of February becomes 0.
  EXPECT_EQ(trophies[0]->kindRaw(), "regularMark");
  EXPECT_EQ(trophies[0]->dayKey(), 19700101);
  EXPECT_EQ(trophies[0]->unitRaw(), "");
  EXPECT_EQ(trophies[0]->runStartKey(), 0);

  EXPECT_FALSE(settings.contains("healthUpdated.steps"));
}

// A copy written by another program may hold line breaks and tabs in its
// names, units and notes of logs: they are restored on one line, as every
// editor stores them, while the texts that may hold lines keep them.
TEST_F(BackupRestoreTest, OneLineTextsAreRestoredOnOneLine) {
  auto source = ModelContext::inMemory(StoreProvider::allModels());
  fillFullStore(*source);
  BackupFile file = load(makeBackupData(*source, clock.now()));
  const std::string pasted = "Первая строка\nВторая строка\r\n\tТретья";
  // Each line break or tab becomes one space, and \\r\\n counts as a single break. The \\r\\n\\t
  // before the last word therefore gives two spaces.
  const std::string oneLine = "Первая строка Вторая строка  Третья";
  // These checks guard the writes to element 0 below, which would be out of range on an empty
  // list.
  ASSERT_FALSE(file.habits.empty());
  ASSERT_FALSE(file.goals.empty());
  ASSERT_FALSE(file.goals[0].steps.empty());
  ASSERT_FALSE(file.goalLogs.empty());
  ASSERT_FALSE(file.trackers.empty());
  ASSERT_FALSE(file.trackerLogs.empty());
  ASSERT_FALSE(file.healthLinks.empty());
  file.habits[0].title = file.habits[0].category = file.habits[0].details = pasted;
  file.habits[0].unit = file.habits[0].placeName = pasted;
  file.goals[0].title = file.goals[0].details = file.goals[0].customSphere = file.goals[0].reward = pasted;
  file.goals[0].metricName = file.goals[0].unit = file.goals[0].caption = pasted;
  file.goals[0].notes = pasted;
  file.goals[0].steps[0].title = pasted;
  file.goalLogs[0].note = pasted;
  file.trackers[0].title = file.trackers[0].unit = pasted;
  file.trackerLogs[0].note = pasted;
  file.healthLinks[0].title = pasted;
  ASSERT_TRUE(restore(file, main));

  const auto reopened = reopenMain();
  // Row 0 is taken to be the record changed above, so the test relies on rows coming back in the
  // order of the file.
  const auto habit = reopened->fetchAll<Habit>().at(0);
  const auto goal = reopened->fetchAll<Goal>().at(0);
  const auto tracker = reopened->fetchAll<GoalTracker>().at(0);
  const struct {
    const char* name;
    std::string stored;
    // A reference to one of the two texts above, which outlive the table. The stored text is held
    // by value.
    const std::string& expected;
  } kCases[] = {
      {"habit title", habit->title(), oneLine},
      {"habit category", habit->category(), oneLine},
      {"habit unit", habit->unit(), oneLine},
      {"habit place", habit->placeName(), oneLine},
      {"habit details", habit->details(), pasted},
      {"goal name", goal->title(), oneLine},
      {"goal details", goal->details(), oneLine},
      {"goal sphere", goal->customSphere(), oneLine},
      {"goal reward", goal->reward(), oneLine},
      {"goal metric", goal->metricName(), oneLine},
      {"goal unit", goal->unit(), oneLine},
      {"goal caption", goal->caption(), oneLine},
      {"goal notes", goal->notes(), pasted},
      {"step title", goal->steps().at(0)->title(), oneLine},
      {"contribution note", reopened->fetchAll<GoalLog>().at(0)->note(), oneLine},
      {"plan action title", tracker->title(), oneLine},
      {"plan action unit", tracker->unit(), oneLine},
      {"plan action note", reopened->fetchAll<TrackerLog>().at(0)->note(), oneLine},
      {"health link title", reopened->fetchAll<HealthLink>().at(0)->title(), oneLine},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.stored, c.expected);
  }
}

// A mark whose habit and day an earlier mark of the file gave is skipped,
// wherever the two lie in the file and however far apart its habit's days
// are (the finder uses bits over each habit's span of days, or a sort when
// the spans are far wider than the marks).
TEST(BackupRowsTest, OnlyTheFirstMarkOfAHabitAndDayIsInserted) {
  struct Mark {
    // An index into the `habits` array below, so the table can name habits before their ids exist.
    int habit;
    std::int64_t dayKey;
  };
  const struct {
    const char* name;
    std::vector<Mark> marks;
    std::vector<std::int64_t> inserted;  // positions in the file
  } kCases[] = {
      {"a later repeat", {{0, 20240105}, {0, 20240106}, {0, 20240105}}, {0, 1}},
      {"the same day of other habits", {{0, 20240105}, {1, 20240105}, {2, 20240105}, {1, 20240105}}, {0, 1, 2}},
      {"repeats at both ends of a span",
       {{1, 20240101}, {0, 20240301}, {1, 20241231}, {1, 20240101}, {0, 20240301}, {1, 20241231}},
       {0, 1, 2}},
      {"days centuries apart", {{0, 19000101}, {0, 99991231}, {1, 19000101}, {0, 19000101}, {0, 99991231}}, {0, 1, 2}},
      {"no marks", {}, {}},
  };
  const Uuid habits[] = {Uuid::generate(), Uuid::generate(), Uuid::generate()};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    BackupFile file;
    for (std::size_t i = 0; i < c.marks.size(); ++i) {
      BackupFile::CompletionRecord record;
      record.id = Uuid::generate();
      record.habitID = habits[c.marks[i].habit];
      // Dereferenced without a check, so each key in the table has to be a real day.
      record.date = *LocalDate::fromDayKey(c.marks[i].dayKey);
      // The amount carries the mark's position in the file. Read back as amountMilli, it tells
      // which of two equal marks was inserted.
      record.amount = static_cast<std::int64_t>(i);
      file.completions.push_back(record);
    }
    auto context = ModelContext::inMemory(StoreProvider::allModels());
    // Called without a restore or a save, and the file has no habit records: marks are inserted
    // even so.
    insertBackupRows(file, *context);
    std::vector<std::int64_t> inserted;
    for (const auto& mark : context->fetchAll<Completion>()) inserted.push_back(mark->amountMilli());
    // Compares order as well as choice. For days 5, 6, 5 of one habit the result must be 0, 1;
    // keeping the later repeat would give 1, 2.
    EXPECT_EQ(inserted, c.inserted);
  }
}

}  // namespace
}  // namespace quelto::test
