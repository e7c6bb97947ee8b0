/*
 * Exercises marking a habit's day by tick, by failure and by amount, against a real store and a
 * clock the test moves by hand. Each accepted mark is followed through its effects: the day's
 * rows, the stamp with time and device, the save count and the mascot's actions. Refused, repeated
 * and failed marks are checked for the absence of those same effects. Amounts are in thousandths,
 * so a norm of 2000 is 2 units.
 */
#include "operations/habit_day_marking.h"

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "operations/mark_stamps.h"
#include "operations/operations_fixture.h"
#include "store/mark_clock.h"

namespace quelto::test {
namespace {

using Rows = std::vector<std::pair<bool, std::int64_t>>;

// All tests share 10 March 2025, a Monday, as today; marks on other days are judged against it.
class HabitDayMarkingTest : public OperationsTest {
 protected:
  const LocalDate today = day(20250310);
};

// A tick on an empty day writes the state that needs one tap: done for a check, the full norm for
// atLeast, a relapse for atMost. The next tick clears it. Rows that are short of that state are
// replaced first, so a partial 500 of 2000 goes to 2000 and only then to nothing. For a limit of
// 3000 the relapse is 3000 + 1000 = 4000; with no limit stored it is 0 + 1000.
TEST_F(HabitDayMarkingTest, TicksCycleEachMeasureThroughItsStates) {
  const struct {
    const char* name;
    HabitMeasure measure;
    std::optional<std::int64_t> target;
    Rows start;
    std::vector<Rows> afterEachTick;
  } kCases[] = {
      {"check", HabitMeasure::check, {}, {}, {{{true, 0}}, {}, {{true, 0}}}},
      {"check with a not-done row becomes done", HabitMeasure::check, {}, {{false, 0}}, {{{true, 0}}, {}}},
      {"atLeast", HabitMeasure::atLeast, 2000, {}, {{{true, 2000}}, {}, {{true, 2000}}}},
      {"atLeast partial becomes the norm", HabitMeasure::atLeast, 2000, {{false, 500}}, {{{true, 2000}}, {}}},
      {"atMost relapse is the limit plus one unit", HabitMeasure::atMost, 3000, {}, {{{false, 4000}}, {}}},
      {"atMost limit 0", HabitMeasure::atMost, {}, {}, {{{false, 1000}}, {}}},
      {"atMost kept day with an amount becomes a relapse", HabitMeasure::atMost, 3000, {{true, 1000}},
       {{{false, 4000}}, {}}},
      {"two rows become one", HabitMeasure::check, {}, {{false, 0}, {false, 0}}, {{{true, 0}}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto habit = addHabit(c.measure, c.target);
    for (const auto& [isDone, amount] : c.start) addRow(*habit, today, isDone, amount);
    // The base for counting: each tick must add exactly one save, including a tick that folds two
    // rows into one.
    int saves = dataSaved();
    for (const auto& expected : c.afterEachTick) {
      // Moving the clock before the tick gives each stamp its own time, so a stamp left over from
      // the previous tick would be noticed.
      clock.advance(1);
      toggleHabitDay(*habit, today, today, *context, services);
      EXPECT_EQ(rowsOf(*habit, today), expected);
      // Holds for clearing ticks too: the day has no rows then, but its stamp still records when
      // the mark was taken away.
      EXPECT_EQ(stampOf(*habit, today), clock.now());
      EXPECT_EQ(dataSaved(), ++saves);
    }
    // What was saved is what a restart reads.
    auto reopened = reopen();
    EXPECT_EQ(fetchCompletions(habit->id(), DayRange(today), *reopened).size(), c.afterEachTick.back().size());
  }
}

TEST_F(HabitDayMarkingTest, RefusedMarksChangeNothing) {
  const auto check = addHabit(HabitMeasure::check);
  check->setArchivedFrom(day(20250305));
  const auto fed = addHabit(HabitMeasure::atLeast, 1000);
  fed->setHealthMetricRaw("steps");
  // A limit counted per week can't be broken by one particular day, so there is no day to mark as
  // a relapse.
  const auto weeklyLimit = addHabit(HabitMeasure::atMost, 1000, Cadence::weekly, 1);
  const auto mondaysLimit = addHabit(HabitMeasure::atMost, 1000, Cadence::weekdays, std::nullopt, {1});
  context->save();
  const int savesBefore = dataSaved();
  // Guards the table below: 9 March must be a Sunday to fall outside the list {1}. 17 March is a
  // Monday and thus listed, which leaves being in the future as the reason for its refusal.
  ASSERT_EQ(day(20250309).weekday(), 7);
  const struct {
    const char* name;
    const Habit* habit;
    LocalDate on;
  } kCases[] = {
      {"future day", mondaysLimit.get(), day(20250317)},
      {"health-fed", fed.get(), today},
      {"archived day", check.get(), day(20250306)},
      {"before the start", check.get(), day(20241231)},
      {"weekly limit has no relapse day", weeklyLimit.get(), today},
      {"unlisted weekday", mondaysLimit.get(), day(20250309)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Both ways of marking go through the same refusals, and neither may leave a row, a stamp, a
    // save or a mascot action behind.
    toggleHabitDay(*c.habit, c.on, today, *context, services);
    markHabitDayFailed(*c.habit, c.on, today, *context, services);
    EXPECT_TRUE(rowsOf(*c.habit, c.on).empty());
  }
  EXPECT_EQ(context->count<MarkClock>(), 0u);
  EXPECT_EQ(dataSaved(), savesBefore);
  EXPECT_TRUE(mascot.actions.empty());
  EXPECT_FALSE(setHabitAmount(*fed, 5000, today, today, "", *context, services));
  // 4 March is before the archive day and the habit is active then, so the refusal comes from the
  // check measure, which takes no amounts.
  EXPECT_FALSE(setHabitAmount(*check, 5000, day(20250304), today, "", *context, services));
  EXPECT_EQ(dataSaved(), savesBefore);
}

TEST_F(HabitDayMarkingTest, AMarkOnAnInactiveDayCanStillBeRemoved) {
  const auto habit = addHabit(HabitMeasure::check);
  addRow(*habit, day(20250306), true, 0);
  habit->setArchivedFrom(day(20250305));
  context->save();
  // Removing is allowed on an archived day, adding is not: the first toggle deletes the old mark
  // and the second finds an empty day and leaves it empty.
  toggleHabitDay(*habit, day(20250306), today, *context, services);
  EXPECT_TRUE(rowsOf(*habit, day(20250306)).empty());
  toggleHabitDay(*habit, day(20250306), today, *context, services);
  EXPECT_TRUE(rowsOf(*habit, day(20250306)).empty());
}

TEST_F(HabitDayMarkingTest, FailedDaysAndRelapses) {
  const auto check = addHabit(HabitMeasure::check);
  const auto limit = addHabit(HabitMeasure::atMost, 2000);
  addRow(*check, today, true, 0);
  markHabitDayFailed(*check, today, today, *context, services);
  // The done row is turned into an explicit not-done row, which is different from clearing the
  // day.
  EXPECT_EQ(rowsOf(*check, today), (Rows{{false, 0}}));

  markHabitDayFailed(*limit, today, today, *context, services);
  EXPECT_EQ(rowsOf(*limit, today), (Rows{{false, 3000}}));
  const int saves = dataSaved();
  // The clock moves on so that a rewritten stamp would equal the current time; the stamp staying
  // older proves that the repeated failure wrote nothing.
  clock.advance(5);
  markHabitDayFailed(*limit, today, today, *context, services);  // already a relapse
  EXPECT_EQ(dataSaved(), saves);
  EXPECT_LT(*stampOf(*limit, today), clock.now());
}

// Whether the row is done follows from the resulting amount against the norm of 2000. An amount of
// zero or less deletes the rows. Adding starts from the largest stored amount: 700 + 100 = 800,
// still short, in a single row. A done row without an amount counts as the norm, so 2000 + 1000 =
// 3000. A sum beyond the integer range ends at the cap instead of wrapping.
TEST_F(HabitDayMarkingTest, AmountsAreCappedAndNeverNegative) {
  const auto habit = addHabit(HabitMeasure::atLeast, 2000);
  const struct {
    const char* name;
    Rows start;
    bool add;
    std::int64_t value;
    Rows expected;
  } kCases[] = {
      {"set above the cap", {}, false, 2'000'000'000'000, {{true, kHabitAmountCap}}},
      {"set below the norm", {}, false, 1500, {{false, 1500}}},
      {"set 0 clears", {{true, 3000}}, false, 0, {}},
      {"set negative clears", {{true, 3000}}, false, -10, {}},
      {"add past zero clears", {{false, 500}}, true, -1000, {}},
      {"add to a done mark without amount starts at the norm", {{true, 0}}, true, 1000, {{true, 3000}}},
      {"add overflowing", {{true, kHabitAmountCap}}, true, INT64_MAX, {{true, kHabitAmountCap}}},
      {"add to the largest of two rows", {{false, 300}, {false, 700}}, true, 100, {{false, 800}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The habit is shared by all cases, so marks of the previous one are removed or they would
    // enter the sum.
    for (const auto& row : context->fetchAll<Completion>()) context->remove(row);
    for (const auto& [isDone, amount] : c.start) addRow(*habit, today, isDone, amount);
    // True means the mark was accepted, which includes the cases that end with an empty day.
    EXPECT_TRUE(c.add ? addHabitAmount(*habit, c.value, today, today, *context, services)
                      : setHabitAmount(*habit, c.value, today, today, "", *context, services));
    EXPECT_EQ(rowsOf(*habit, today), c.expected);
  }
}

TEST_F(HabitDayMarkingTest, SettingTheStoredAmountAgainSavesNothing) {
  const auto habit = addHabit(HabitMeasure::atLeast, 2000);
  ASSERT_TRUE(setHabitAmount(*habit, 2500, today, today, "", *context, services));
  EXPECT_EQ(fetchDayAmount(*habit, today, *context), 2500);
  const int saves = dataSaved();
  // Nothing to change is still a success for the caller, though no save and no second mascot
  // action follow.
  EXPECT_TRUE(setHabitAmount(*habit, 2500, today, today, "", *context, services));
  EXPECT_TRUE(setHabitAmount(*habit, 0, day(20250309), today, "", *context, services));  // empty day
  EXPECT_EQ(dataSaved(), saves);
  EXPECT_EQ(mascot.actions.size(), 1u);
}

TEST_F(HabitDayMarkingTest, AFailedSaveDropsTheMarkAndItsStamp) {
  const auto habit = addHabit(HabitMeasure::atLeast, 2000);
  addRow(*habit, today, false, 500);
  failWrites(true);
  // Both calls change row and stamp before the save fails; the change has to be undone in memory
  // as well, or the next successful save would write it after all.
  EXPECT_FALSE(setHabitAmount(*habit, 4000, today, today, "", *context, services));
  toggleHabitDay(*habit, today, today, *context, services);
  failWrites(false);
  EXPECT_EQ(rowsOf(*habit, today), (Rows{{false, 500}}));
  // A stamp without its mark would claim a change that did not happen.
  EXPECT_EQ(stampOf(*habit, today), std::nullopt);
  EXPECT_EQ(saveFailed(), 2);
  EXPECT_EQ(services.savePath().saveFailureCount(), 2);
  EXPECT_TRUE(mascot.actions.empty());
  EXPECT_EQ(reopen()->count<MarkClock>(), 0u);
}

TEST_F(HabitDayMarkingTest, StampsCarryThisDevicesLastingIdentifier) {
  const auto habit = addHabit(HabitMeasure::check);
  toggleHabitDay(*habit, today, today, *context, services);
  const std::string device = settings.get(kDeviceID);
  // 4 characters of prefix and the 36 of a UUID in text form.
  EXPECT_EQ(device.size(), 40u);
  EXPECT_TRUE(device.starts_with("mac-"));
  EXPECT_EQ(Uuid::parse(device.substr(4))->toString(), device.substr(4));
  clock.advance(3);
  toggleHabitDay(*habit, today, today, *context, services);
  toggleHabitDay(*habit, day(20250309), today, *context, services);
  // Three ticks on two days leave two stamps: the second tick of today overwrites the first one's
  // stamp under the same key.
  EXPECT_EQ(context->count<MarkClock>(), 2u);
  const auto stamp = fetchMarkClock(markClockKey(habit->id(), today), *context);
  // The stored time is the later one, and the device is the identifier read from the settings
  // after the first tick, so it was reused and not generated again.
  EXPECT_EQ(stamp->version(), (MarkVersion{clock.now(), device}));
}

}  // namespace
}  // namespace quelto::test
