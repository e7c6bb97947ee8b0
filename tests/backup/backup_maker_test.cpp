/*
 * Checks how stored rows become backup records and how the finished text is made. The record tests
 * build one object from plain fields and look at the result, while the whole-store tests work on
 * an in-memory store. A stored value at its default often becomes a missing key, so the checks
 * tell a missing value from one that is present but false or zero.
 */
#include "backup/backup_maker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backup/backup_fixture.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/tracker_log.h"

namespace quelto::test {
namespace {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Starts from default fields with a valid start day, lets a case change them, and checks the
// record made from them. On an optional, EXPECT_FALSE passes when there is no value, while
// EXPECT_EQ with false or 0.0 needs a value that is present; swapping the two would change what is
// checked.
TEST(BackupMakerTest, HabitRecordsLeaveOutWhatHasNoValue) {
  const struct {
    const char* name;
    void (*edit)(HabitFields&);
    void (*check)(const BackupFile::HabitRecord&);
  } kCases[] = {
      {"a tick habit", [](HabitFields& h) { h.measureRaw = "check"; },
       [](const auto& r) { EXPECT_FALSE(r.measure); }},
      {"at least", [](HabitFields& h) { h.measureRaw = "atLeast"; },
       [](const auto& r) { EXPECT_EQ(r.measure, "atLeast"); }},
      {"junk measure", [](HabitFields& h) { h.measureRaw = "junk"; }, [](const auto& r) { EXPECT_FALSE(r.measure); }},
      {"one reminder time", [](HabitFields& h) { h.reminderMinutes = 480; },
       [](const auto& r) { EXPECT_FALSE(r.reminderTimes); }},
      {"reminder times 480, 1200, 480",
       [](HabitFields& h) {
         h.reminderMinutes = 480;
         // The second extra repeats the main time, so 480 with [1200,480] comes out as 480, 1200.
         h.extraRemindersData = bytesOf("[1200,480]");
       },
       [](const auto& r) { EXPECT_EQ(r.reminderTimes, (std::vector<std::int64_t>{480, 1200})); }},
      {"no place", [](HabitFields&) {},
       [](const auto& r) {
         EXPECT_FALSE(r.placeOn);
         EXPECT_FALSE(r.placeRadius);
         EXPECT_FALSE(r.placeOnArrive);
       }},
      {"a longitude of 0.5 writes all six place keys", [](HabitFields& h) { h.placeLongitude = 0.5; },
       [](const auto& r) {
         // One place value off its default brings all six keys into the record, the untouched ones
         // with their defaults, such as a radius of 150.
         EXPECT_EQ(r.placeOn, false);
         EXPECT_EQ(r.placeName, "");
         EXPECT_EQ(r.placeLatitude, 0.0);
         EXPECT_EQ(r.placeLongitude, 0.5);
         EXPECT_EQ(r.placeRadius, 150.0);
         EXPECT_EQ(r.placeOnArrive, true);
       }},
      {"a start key of 0", [](HabitFields& h) { h.startKey = 0; },
       [](const auto& r) { EXPECT_EQ(r.startDate, LocalDate(1970, 1, 1)); }},
      {"timed false, unit empty, step 0", [](HabitFields&) {},
       [](const auto& r) {
         EXPECT_FALSE(r.timed);
         EXPECT_FALSE(r.unit);
         EXPECT_FALSE(r.step);
         EXPECT_FALSE(r.healthMetric);
       }},
      {"timed true", [](HabitFields& h) { h.timed = true; }, [](const auto& r) { EXPECT_EQ(r.timed, true); }},
      {"rules that do not decode", [](HabitFields& h) { h.rulesData = bytesOf("{"); },
       [](const auto& r) { EXPECT_TRUE(r.rules.empty()); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HabitFields fields;
    // Set before the edit, so that a case can replace it, as the start key of 0 does.
    fields.startKey = 20240101;
    c.edit(fields);
    c.check(makeHabitRecord(Habit(fields)));
  }
}

// The bad days are 20230229 (no leap year), 20241301 (month 13) and 0. Marks and notes with such a
// day are dropped, while goal and tracker logs stay and get the day 1970-01-01.
TEST(BackupMakerTest, RowsWithoutAValidDayOrFromHealthDataAreHandledByType) {
  auto store = ModelContext::inMemory(StoreProvider::allModels());
  const Uuid habit = Uuid::generate();
  const Uuid goal = Uuid::generate();
  store->insert(std::make_shared<Completion>(CompletionFields{Uuid::generate(), habit, 20230229, true, {}, 0, ""}));
  store->insert(std::make_shared<Completion>(CompletionFields{Uuid::generate(), habit, 20241301, true, {}, 0, ""}));
  store->insert(std::make_shared<Completion>(CompletionFields{Uuid::generate(), habit, 20240101, true, {}, 0, "health"}));
  const Uuid kept = Uuid::generate();
  store->insert(std::make_shared<Completion>(CompletionFields{kept, habit, 20240101, false, {}, 0, "Health"}));
  store->insert(std::make_shared<DayNote>(DayNoteFields{20230229, "x", {}}));
  store->insert(std::make_shared<GoalLog>(GoalLogFields{Uuid::generate(), goal, 20230229, 5, "", {}, "", std::nullopt}));
  // A valid day does not help here: the health source alone keeps the log out, so one of the two
  // goal logs is left.
  store->insert(std::make_shared<GoalLog>(GoalLogFields{Uuid::generate(), goal, 20240101, 5, "", {}, "health", std::nullopt}));
  store->insert(std::make_shared<TrackerLog>(TrackerLogFields{Uuid::generate(), goal, 0, 5, "", {}}));
  store->save();

  const BackupFile file = makeBackupFile(*store, Instant(1.75));
  ASSERT_EQ(file.completions.size(), 1u) << "bad days and health-sourced marks are left out";
  EXPECT_EQ(file.completions[0].id, kept) << "only the exact word \"health\" marks a health row";
  EXPECT_FALSE(file.completions[0].amount) << "an amount of 0 is left out";
  EXPECT_TRUE(file.notes.empty());
  ASSERT_EQ(file.goalLogs.size(), 1u);
  EXPECT_EQ(file.goalLogs[0].date, LocalDate(1970, 1, 1));
  ASSERT_EQ(file.trackerLogs.size(), 1u);
  EXPECT_EQ(file.trackerLogs[0].date, LocalDate(1970, 1, 1));
}

// A safety copy makes its text while the restore changes the store: the
// prepared work must give the bytes of the moment it was prepared, also for
// a mark whose unsaved edit a rollback takes back meanwhile.
TEST(BackupMakerTest, PreparedDataIsTheStoreAsItWasWhenPrepared) {
  auto store = ModelContext::inMemory(StoreProvider::allModels());
  const Uuid habit = Uuid::generate();
  std::vector<std::shared_ptr<Completion>> marks;
  for (std::int64_t day : {20240101, 20240102, 20240103}) {
    marks.push_back(std::make_shared<Completion>(CompletionFields{Uuid::generate(), habit, day, true, {}, 0, ""}));
    store->insert(marks.back());
  }
  store->insert(std::make_shared<Completion>(CompletionFields{Uuid::generate(), habit, 20240104, true, {}, 0, "health"}));
  store->save();
  marks[1]->setAmountMilli(2500);  // not saved
  // Made while the unsaved 2500 is in the store, and before the work is prepared, so both describe
  // the same moment.
  const std::string expected = makeBackupData(*store, Instant(5));

  // The returned work is called at the end of the test. By then the store holds no marks at all,
  // so it must have kept what it needs.
  const auto work = prepareBackupData(*store, Instant(5));
  store->removeWhere<Completion>([](const Completion&) { return true; });
  store->insert(std::make_shared<Completion>(CompletionFields{Uuid::generate(), habit, 20240105, true, {}, 0, ""}));
  // Takes back the removal, the new mark of 5 January and the edit to 2500, so a mark that was
  // there at preparation time changes its value under the prepared work.
  store->rollback();
  ASSERT_EQ(marks[1]->amountMilli(), 0) << "the rollback put the saved amount back";
  store->removeWhere<Completion>([](const Completion&) { return true; });
  store->save();

  EXPECT_EQ(work(), expected);
}

// Twelve keys are the nine lists below plus app, version and exportedAt. The moment 0.9 is written
// as second 0 of 2001, so the fraction is cut and not rounded up.
TEST(BackupMakerTest, AnEmptyStoreWritesAllTwelveKeys) {
  auto store = ModelContext::inMemory(StoreProvider::allModels());
  const auto j = nlohmann::json::parse(makeBackupData(*store, Instant(0.9)));
  EXPECT_EQ(j.size(), 12u);
  EXPECT_EQ(j["app"], "Квелто");
  EXPECT_EQ(j["version"], 6);
  EXPECT_EQ(j["exportedAt"], "2001-01-01T00:00:00Z");
  for (const char* list : {"habits", "completions", "notes", "goals", "goalLogs", "trackers", "trackerLogs",
                           "healthLinks", "trophies"}) {
    EXPECT_EQ(j[list], nlohmann::json::array()) << list;
  }
}

TEST(BackupMakerTest, GoalsAndTrackersWriteTheirStoredValues) {
  GoalFields fields;
  fields.isSport = false;
  fields.maintStartKey = 20241399;  // written as stored, valid or not
  Goal goal(fields);
  const auto record = makeGoalRecord(goal);
  EXPECT_FALSE(record.isSport);
  EXPECT_FALSE(record.image);
  EXPECT_EQ(record.maintStart, 20241399);
  EXPECT_EQ(record.kind, "steps") << "written also at its default";

  GoalTrackerFields tracker;
  // One element of the wrong type empties the whole list; the 1 before it is not kept.
  tracker.quickValuesData = bytesOf("[1, \"x\"]");
  EXPECT_EQ(makeTrackerRecord(GoalTracker(tracker)).quickValues, std::vector<std::int64_t>{});
  tracker.quickValuesData = bytesOf("[500,1000]");
  EXPECT_EQ(makeTrackerRecord(GoalTracker(tracker)).quickValues, (std::vector<std::int64_t>{500, 1000}));
}

}  // namespace
}  // namespace quelto::test
