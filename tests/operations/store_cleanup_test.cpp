/*
 * Tests the two clean-up operations on a real store: removing duplicate rows, and deleting all
 * data. Duplicates are judged per habit and day, or per key for mark clocks, and the tests check
 * both which row survives and how many save notices are posted. Deletion is checked together with
 * its side effects on notifications, refreshes, timers and settings, which may happen only once
 * the save has succeeded. Results are read from a reopened store where what reached the disk
 * matters.
 */
#include "operations/store_cleanup.h"

#include <gtest/gtest.h>

#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "operations/mark_stamps.h"
#include "operations/operations_fixture.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/goal_step.h"
#include "store/mark_clock.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto::test {
namespace {

class StoreCleanupTest : public OperationsTest {};

TEST_F(StoreCleanupTest, DuplicatesGoAndTheNewestRowOfEachDayAndKeyStays) {
  const auto habit = addHabit(HabitMeasure::atLeast, 1000);
  const auto other = addHabit(HabitMeasure::check);
  const LocalDate on = day(20250310);
  addRow(*habit, on, true, 1000, Instant(10));
  // The newest row is neither the first nor the last added and is the only one not done, so it can
  // win by its time alone and not by position, nor by being done.
  const auto newest = addRow(*habit, on, false, 1200, Instant(12));
  addRow(*habit, on, true, 1100, Instant(11));
  const auto otherHabit = addRow(*other, on, true, 0, Instant(1));
  // Keys that are no valid days (30 February, 0) all count as 1970-01-01.
  const auto invalidOld = addRow(*habit, on, true, 0, Instant(5));
  // The key is overwritten after the row was created, because a LocalDate argument would have to
  // name a real day.
  invalidOld->setDateKey(20250230);
  const auto invalidNew = addRow(*habit, on, true, 0, Instant(6));
  invalidNew->setDateKey(0);
  context->insert(std::make_shared<MarkClock>("k", MarkVersion{Instant(1), "a"}));
  // The latest version, 3 from "b", sits between two older ones, so keeping simply the first or
  // last stamp would fail the check below.
  context->insert(std::make_shared<MarkClock>("k", MarkVersion{Instant(3), "b"}));
  context->insert(std::make_shared<MarkClock>("k", MarkVersion{Instant(2), "c"}));
  context->save();
  const int saves = dataSaved();

  removeDuplicateRows(*context, services);

  // Rows and stamps are removed in one save, so there is a single notice for the whole clean-up.
  EXPECT_EQ(dataSaved(), saves + 1);
  auto reopened = reopen();
  // The three left are the newest row of 10 March, the other habit's row of that day and the newer
  // of the two with invalid keys.
  EXPECT_EQ(reopened->count<Completion>(), 3u);
  EXPECT_EQ(newest->isDeleted(), false);
  EXPECT_EQ(otherHabit->isDeleted(), false);
  EXPECT_EQ(invalidNew->isDeleted(), false);
  EXPECT_EQ(invalidOld->isDeleted(), true);
  const auto stamps = reopened->fetchAll<MarkClock>();
  ASSERT_EQ(stamps.size(), 1u);
  EXPECT_EQ(stamps.front()->deviceID(), "b");

  // With no duplicates left the operation must not save at all: a save without changes would still
  // post a notice.
  removeDuplicateRows(*context, services);  // nothing left to remove
  EXPECT_EQ(dataSaved(), saves + 1);
}

// Which row of a group stays, in cases the newest-first rule alone does not
// settle: equal times keep the earliest row in store order, and a key that
// names no day shares its group with 1970-01-01 of the same habit only.
TEST_F(StoreCleanupTest, OfEqualTimesTheEarliestStaysAndDaylessKeysJoinTheFirstDayOf1970) {
  const struct {
    const char* name;
    // The position in this list matters: it is the store order that decides between equal times.
    std::vector<std::pair<std::int64_t, double>> rows;  // day key and time, in store order
    // One flag per row, at the same index. With times 5, 7, 7 the two newest tie and the earlier
    // of them stays, giving false, true, false.
    std::vector<bool> kept;
  } kCases[] = {
      {"equal times", {{20250310, 5}, {20250310, 5}, {20250310, 5}}, {true, false, false}},
      {"newest later in store order", {{20250310, 5}, {20250310, 7}, {20250310, 7}}, {false, true, false}},
      {"no day and 1970-01-01", {{19700101, 3}, {0, 4}, {20251340, 2}}, {false, true, false}},
      {"1970-01-01 newest", {{0, 3}, {19700101, 9}}, {false, true}},
      {"other days stay apart", {{19700102, 1}, {0, 1}, {20250310, 1}}, {true, true, true}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // New habits for each case, since rows left by the cases before stay in the same store and
    // must not fall into these groups.
    const auto habit = addHabit(HabitMeasure::check);
    const auto other = addHabit(HabitMeasure::check);
    std::vector<std::shared_ptr<Completion>> rows;
    for (const auto& [key, seconds] : c.rows) {
      rows.push_back(addRow(*habit, day(20250310), true, 0, Instant(seconds)));
      // The row is created on a valid day and given the case's raw key afterwards; the save below
      // writes the changed keys before the clean-up runs.
      rows.back()->setDateKey(key);
      // The same days of another habit are never its duplicates.
      addRow(*other, day(20250310), true, 0, Instant(seconds))->setDateKey(key);
    }
    context->save();

    removeDuplicateRows(*context, services);

    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(!rows[i]->isDeleted(), c.kept[i]);
    }
  }
}

TEST_F(StoreCleanupTest, DeletingAllDataEmptiesEveryTypeAndWithdrawsWhatBelongedToIt) {
  // The same deletion runs in both modes. Data and timers go in each, but pending notifications
  // and the waiting reminder refresh are dropped only outside demo mode.
  for (const bool demo : {false, true}) {
    SCOPED_TRACE(demo ? "demo mode" : "main store");
    settings.set(kDemoMode, demo);
    const auto habit = addHabit(HabitMeasure::check);
    addRow(*habit, day(20250310), true, 0);
    context->insert(std::make_shared<DayNote>(day(20250310), "заметка", clock.now()));
    context->insert(std::make_shared<GoalStep>(Uuid::generate(), "шаг", true, 0));
    context->insert(std::make_shared<MarkClock>("k", MarkVersion{Instant(1), "a"}));
    context->insert(std::make_shared<TrophyRecord>(TrophyRecordFields{.key = "streak"}));
    const auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    context->insert(goal);
    context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), day(20250310), 5, "", clock.now()));
    const auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Бег", "км", 0, clock.now());
    context->insert(tracker);
    context->insert(std::make_shared<TrackerLog>(Uuid::generate(), tracker->id(), day(20250310), 1000, "", clock.now()));
    context->insert(std::make_shared<HealthLink>(Uuid::generate(), goal->id(), HealthMetric::allCases()[0],
                                                 HealthRole::action, clock.now()));
    context->save();
    localNotifications.add({"habit-1", Instant(100), "Зарядка", ""});
    services.requestReminderRefresh();
    // Forgets what the earlier pass recorded, so the list below can hold only this pass's habit.
    refreshes.droppedTimers.clear();
    // Read before the deletion, to show that the device's identity outlives the data.
    const std::string device = loadOrCreateDeviceID(settings);

    EXPECT_TRUE(deleteAllData(*context, services));

    auto reopened = reopen();
    // The counts are summed, so a single leftover record of one of these types makes the total
    // differ from zero.
    EXPECT_EQ(reopened->count<Completion>() + reopened->count<DayNote>() + reopened->count<GoalStep>() +
                  reopened->count<Habit>() + reopened->count<MarkClock>() + reopened->count<TrophyRecord>() +
                  reopened->count<Goal>() + reopened->count<GoalLog>() + reopened->count<GoalTracker>() +
                  reopened->count<TrackerLog>() + reopened->count<HealthLink>() + reopened->count<HealthDay>(),
              0u);
    EXPECT_EQ(localNotifications.pending.empty(), !demo);
    EXPECT_EQ(services.isReminderRefreshPending(), demo);
    // The habit's timer is dropped in demo mode too, and exactly once.
    EXPECT_EQ(refreshes.droppedTimers, std::vector<Uuid>{habit->id()});
    EXPECT_EQ(settings.get(kDeviceID), device);
    // In demo mode the refresh and the notification are still pending here and would otherwise
    // leak out of this pass.
    services.cancelReminderRefresh();
    localNotifications.pending.clear();
  }
}

// Both ways a deletion can fail are tried, a write that fails and a store without all record
// types. Each must return false, keep the records and count one failure.
TEST_F(StoreCleanupTest, AFailedDeletionKeepsEverythingAndTouchesNoNotification) {
  const auto habit = addHabit(HabitMeasure::check);
  addRow(*habit, day(20250310), true, 0);
  localNotifications.add({"habit-1", Instant(100), "Зарядка", ""});

  failWrites(true);
  EXPECT_FALSE(deleteAllData(*context, services));
  failWrites(false);
  EXPECT_EQ(context->count<Completion>(), 1u);
  EXPECT_EQ(context->count<Habit>(), 1u);

  // A store lacking a record type refuses the deletion before any save.
  auto partial = ModelContext::inMemory({&modelType<Completion>(), &modelType<Habit>()});
  // The habit here belongs to the other store; only its ID is needed for a row to lose.
  partial->insert(std::make_shared<Completion>(Uuid::generate(), habit->id(), day(20250310), clock.now()));
  partial->save();
  EXPECT_FALSE(deleteAllData(*partial, services));
  EXPECT_EQ(partial->count<Completion>(), 1u);

  EXPECT_EQ(saveFailed(), 2);
  EXPECT_EQ(services.savePath().saveFailureCount(), 2);
  // The reminder added at the start is still pending and no timer was dropped, so the side effects
  // wait for a successful save.
  EXPECT_EQ(localNotifications.pending.size(), 1u);
  EXPECT_TRUE(refreshes.droppedTimers.empty());
}

}  // namespace
}  // namespace quelto::test
