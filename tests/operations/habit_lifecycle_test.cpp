/*
 * Covers what happens to a habit beyond its daily marks: changing its schedule, archiving,
 * restoring, deleting and reordering. These operations touch several things at once, so the tests
 * look at the schedule rules, rows, stamps, timers, reminders and saves together. Order matters in
 * them: a running timer is recorded before the archive day is chosen, and reminders and timers go
 * only after a successful save. Most results are read from a reopened store, so they show what was
 * really written.
 */
#include "operations/habit_lifecycle.h"

#include <limits>

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "operations/habit_timer_center.h"
#include "domain/mark_rules.h"
#include "operations/mark_stamps.h"
#include "operations/operations_fixture.h"
#include "store/mark_clock.h"

namespace quelto::test {
namespace {

// The key must name a real day, because the parsed date is dereferenced without a check.
ScheduleRule rule(std::int64_t fromKey, Cadence cadence = Cadence::daily, std::optional<std::int64_t> target = {}) {
  ScheduleRule r;
  r.cadence = cadence;
  r.effectiveFrom = *LocalDate::fromDayKey(fromKey);
  r.dayTarget = target;
  return r;
}

std::vector<std::int64_t> startsOf(const std::vector<ScheduleRule>& rules) {
  std::vector<std::int64_t> keys;
  for (const auto& r : rules) keys.push_back(r.effectiveFrom.dayKey());
  return keys;
}

class HabitLifecycleTest : public OperationsTest {
 protected:
  const LocalDate today = day(20250310);
  // The timer center works with the base fixture's services, which exist by then since the base
  // class is constructed first.
  HabitTimerCenter timers{services};
};

// With a start on 10 February, the rule from 1 January is the one in force and is moved to the
// start day; the one from 1 March stays where it is. Rules that were already replaced before the
// start are dropped. If all rules begin later, the first is pulled forward so that no day after
// the start is without a rule. The input needn't be sorted.
TEST(MergeScheduleRulesTest, RulesBeginOnTheStartDay) {
  const ScheduleRule a = rule(20240101, Cadence::daily);
  const ScheduleRule b = rule(20240301, Cadence::weekly);
  const struct {
    const char* name;
    std::vector<ScheduleRule> rules;
    std::vector<std::int64_t> starts;
    std::vector<Cadence> cadences;
  } kCases[] = {
      {"rule in force and a later one", {b, a}, {20240210, 20240301}, {Cadence::daily, Cadence::weekly}},
      {"only a later rule", {b}, {20240210}, {Cadence::weekly}},
      {"no rule", {}, {}, {}},
      {"earlier rules dropped", {rule(20230101, Cadence::monthly), a, b}, {20240210, 20240301},
       {Cadence::daily, Cadence::weekly}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto merged = mergeScheduleRules(c.rules, *LocalDate::fromDayKey(20240210));
    EXPECT_EQ(startsOf(merged), c.starts);
    std::vector<Cadence> cadences;
    for (const auto& r : merged) cadences.push_back(r.cadence);
    EXPECT_EQ(cadences, c.cadences);
  }
}

TEST_F(HabitLifecycleTest, ScheduleChangedFromADayLeavesEarlierDaysAlone) {
  auto habit = addHabit(HabitMeasure::atLeast, 5000);
  // The second rule begins on the same day as the one applied below, which therefore replaces it
  // and doesn't add a third.
  habit->setRules({rule(20250101, Cadence::daily, 5000), rule(20250301, Cadence::daily, 6000)});
  addRow(*habit, day(20250228), true, 6000);
  auto later = addRow(*habit, day(20250305), true, 6000);
  addRow(*habit, day(20250306), true, 0);

  ASSERT_TRUE(applyScheduleRule(rule(20250301, Cadence::daily, 8000), *habit));
  // Must follow the rule change, as marks are judged by the plan the habit has at that moment.
  // Only days from 1 March on are looked at.
  recheckAmountMarks(*habit, day(20250301), *context);

  EXPECT_EQ(startsOf(habit->rules()), (std::vector<std::int64_t>{20250101, 20250301}));
  EXPECT_EQ(habit->plan().dayTarget(day(20250228)), 5000) << "the earlier rule stays";
  EXPECT_EQ(habit->plan().dayTarget(day(20250301)), 8000);
  EXPECT_EQ(rowsOf(*habit, day(20250228)), (std::vector<std::pair<bool, std::int64_t>>{{true, 6000}}));
  EXPECT_FALSE(later->isDone()) << "6000 is short of the new norm";
  // A done mark without an amount has nothing to compare with the norm, so it stays done.
  EXPECT_EQ(rowsOf(*habit, day(20250306)), (std::vector<std::pair<bool, std::int64_t>>{{true, 0}}));
  EXPECT_EQ(dataSaved(), 0) << "the editor saves";
}

// The archive day is the first day that no longer belongs to the habit. If today already counts,
// it is tomorrow, 20250311, so the result isn't lost; otherwise it is today. A limit counts
// without any row, since nothing recorded means it was kept, but not on a paused day, when nothing
// was due.
TEST_F(HabitLifecycleTest, ArchiveKeepsADayThatAlreadyCounts) {
  const struct {
    const char* name;
    HabitMeasure measure;
    std::optional<bool> markDone;
    bool pausedToday;
    std::int64_t archiveKey;
  } kCases[] = {
      {"ticked today", HabitMeasure::check, true, false, 20250311},
      {"not ticked", HabitMeasure::check, std::nullopt, false, 20250310},
      {"marked failed", HabitMeasure::check, false, false, 20250310},
      {"limit kept so far", HabitMeasure::atMost, std::nullopt, false, 20250311},
      {"limit on a paused day", HabitMeasure::atMost, std::nullopt, true, 20250310},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto habit = addHabit(c.measure, c.measure == HabitMeasure::atMost ? std::optional<std::int64_t>(2000) : std::nullopt);
    if (c.markDone) addRow(*habit, today, *c.markDone, 0);
    if (c.pausedToday) habit->setPauses({DayRange(day(20250309), today)});
    // An older mark that archiving has to leave in place.
    addRow(*habit, day(20250301), true, 0);

    archiveHabit(*habit, today, *context, services, timers);

    EXPECT_EQ(reopen()->fetch<Habit>([&](const Habit& h) { return h.id() == habit->id(); }).at(0)->archivedFromKey(),
              c.archiveKey);
    EXPECT_TRUE(habit->plan().isActive(day(20250301))) << "earlier days stay active";
    EXPECT_EQ(rowsOf(*habit, day(20250301)).size(), 1u);
    // The list keeps growing over the cases, so the last entry is the one of this case.
    EXPECT_EQ(refreshes.removedReminders.back(), habit->id());
  }
}

TEST_F(HabitLifecycleTest, ArchivingRecordsARunningTimerFirst) {
  auto habit = addHabit(HabitMeasure::atLeast, 30000);
  timers.start(*habit, today, 0, clock.now(), context.get());
  // 31 minutes are recorded as 31000, just above the norm of 30000.
  clock.advance(31 * 60);

  archiveHabit(*habit, today, *context, services, timers);

  EXPECT_EQ(rowsOf(*habit, today), (std::vector<std::pair<bool, std::int64_t>>{{true, 31000}}));
  // Had the archive day been chosen before the timer was recorded, today would still have been
  // empty and the key 20250310.
  EXPECT_EQ(habit->archivedFromKey(), 20250311) << "the timed minutes made today count";
  EXPECT_FALSE(timers.state(habit->id()));
}

TEST_F(HabitLifecycleTest, FailedArchiveLeavesRemindersAndTimer) {
  auto habit = addHabit(HabitMeasure::atLeast, 30000);
  // The timer holds a minute that isn't in the store yet, so losing it along with the failed
  // archive would lose that time.
  timers.start(*habit, day(20250309), 0, clock.now(), context.get());
  clock.advance(60);
  timers.pause(habit->id(), clock.now());
  failWrites(true);

  archiveHabit(*habit, today, *context, services, timers);

  EXPECT_FALSE(habit->archivedFromKey());
  EXPECT_TRUE(refreshes.removedReminders.empty());
  EXPECT_TRUE(timers.state(habit->id()));
  EXPECT_GE(saveFailed(), 1);
}

// The archived days become a pause from the archive day to yesterday, 28 February to 9 March, so
// they don't count as missed and today is active again. An archive that starts tomorrow covers no
// past day: the key is cleared and saved, but no pause is added. A key with month 13 is treated
// like no archive at all, without a save.
TEST_F(HabitLifecycleTest, RestoringTurnsTheArchivedSpanIntoAPause) {
  const struct {
    const char* name;
    std::optional<std::int64_t> archiveKey;
    std::vector<DayRange> pauses;
    int saves;
  } kCases[] = {
      {"archived ten days ago", 20250228, {DayRange(day(20250228), day(20250309))}, 1},
      {"archived from tomorrow", 20250311, {}, 1},
      {"not archived", std::nullopt, {}, 0},
      {"archive key that is no day", 20251399, {}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto habit = addHabit(HabitMeasure::check);
    habit->setArchivedFromKey(c.archiveKey);
    context->save();
    const int savesBefore = dataSaved();

    unarchiveHabit(*habit, today, *context, services);

    EXPECT_EQ(habit->pauses(), c.pauses);
    EXPECT_EQ(dataSaved() - savesBefore, c.saves);
    if (c.saves > 0) {
      EXPECT_FALSE(habit->archivedFromKey());
    }
  }
  // Two cases restored a habit, yet a single refresh runs once the scheduler moves on: the
  // requests are gathered into one.
  scheduler.advance(1);
  EXPECT_EQ(refreshes.reminderRefreshes, 1);
}

TEST_F(HabitLifecycleTest, DeletingAHabitTakesOnlyItsOwnMarksAndStamps) {
  auto habit = addHabit(HabitMeasure::check);
  auto other = addHabit(HabitMeasure::check);
  addRow(*habit, today, true, 0);
  addRow(*other, today, true, 0);
  // Four stamps are written: the day stamps of both habits, one with the habit's id under another
  // prefix, and an unrelated one.
  for (const std::string& key : std::vector<std::string>{markClockKey(habit->id(), today), markClockKey(other->id(), today),
                                "step|" + habit->id().toString(), "log|" + Uuid::generate().toString()}) {
    writeMarkVersion(key, MarkVersion{clock.now(), "mac-A"}, *context);
  }
  context->save();
  timers.start(*habit, today, 0, clock.now(), context.get());

  deleteHabit(habit, *context, services, timers);

  const auto stored = reopen();
  EXPECT_EQ(stored->count<Habit>(), 1u);
  EXPECT_EQ(stored->count<Completion>(), 1u);
  std::vector<std::string> keys;
  for (const auto& stamp : stored->fetchAll<MarkClock>()) keys.push_back(stamp->key());
  // Only the day stamp of the deleted habit is gone. The "step|" key stays though it contains the
  // same id, so stamps are matched by the form of their key and not by the id alone.
  EXPECT_EQ(keys.size(), 3u);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), markClockKey(habit->id(), today)), 0);
  EXPECT_FALSE(timers.state(habit->id()));
  EXPECT_EQ(refreshes.removedReminders, std::vector<Uuid>{habit->id()});
}

// The existing sort orders are handed out again in the new sequence. Moving the last of 1, 3, 5 to
// the top gives it 1 and the others 3 and 5. Duplicates are raised until they differ, so 2, 2, 4
// becomes 2, 3, 4. The destination is a position in the list before the move, hence 3 means the
// end of three entries.
TEST_F(HabitLifecycleTest, ReorderHandsOutTheSortOrders) {
  const struct {
    const char* name;
    std::vector<std::int64_t> orders;
    std::vector<std::size_t> sources;
    std::size_t destination;
    std::vector<std::int64_t> expected;  // by the habits' original positions
  } kCases[] = {
      {"last to the top", {1, 3, 5}, {2}, 0, {3, 5, 1}},
      {"duplicates become consecutive", {2, 2, 4}, {2}, 0, {3, 4, 2}},
      {"first to the end", {1, 3, 5}, {0}, 3, {5, 1, 3}},
      {"two moved together", {1, 3, 5, 7}, {0, 2}, 4, {5, 1, 7, 3}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<Habit>> habits;
    for (std::int64_t order : c.orders) {
      habits.push_back(addHabit(HabitMeasure::check));
      habits.back()->setSortOrder(order);
    }
    reorderHabits(habits, c.sources, c.destination, *context, services);
    std::vector<std::int64_t> orders;
    for (const auto& habit : habits) orders.push_back(habit->sortOrder());
    EXPECT_EQ(orders, c.expected);
    // The reorder saves by itself and leaves nothing pending.
    EXPECT_FALSE(context->hasChanges());
  }
  // Habits of all cases are still in the context; the highest order among them is 7, so a new
  // habit gets 8.
  EXPECT_EQ(nextHabitSortOrder(*context), 8);
}

// Raising duplicates isn't possible at the largest integer, so there the earlier ones are lowered
// instead: two habits at the maximum become maximum - 1 and maximum. At the smallest integer there
// is room above, and three equal orders spread upwards to minimum, + 1 and + 2. Plain adding of
// one would overflow, which is undefined for signed integers.
TEST_F(HabitLifecycleTest, ReorderStaysWithinTheIntegerRange) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const struct {
    const char* name;
    std::vector<std::int64_t> orders;
    std::vector<std::size_t> sources;
    std::size_t destination;
    std::vector<std::int64_t> expected;  // by the habits' original positions
  } kCases[] = {
      {"duplicates at the top", {kMax, kMax}, {1}, 0, {kMax, kMax - 1}},
      {"duplicates near the top", {kMax - 1, kMax, kMax}, {2}, 0, {kMax - 1, kMax, kMax - 2}},
      {"duplicates at the bottom", {kMin, kMin, kMin}, {2}, 0, {kMin + 1, kMin + 2, kMin}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<Habit>> habits;
    for (std::int64_t order : c.orders) {
      habits.push_back(addHabit(HabitMeasure::check));
      habits.back()->setSortOrder(order);
    }
    reorderHabits(habits, c.sources, c.destination, *context, services);
    std::vector<std::int64_t> orders;
    for (const auto& habit : habits) orders.push_back(habit->sortOrder());
    EXPECT_EQ(orders, c.expected);
  }
}

}  // namespace
}  // namespace quelto::test
