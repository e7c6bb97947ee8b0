/*
 * Runs togglePeriodMark against a real store and reads the outcome back as rows, stamps and save
 * counts. The tests share a today of 20 March 2025 and the whole of March as the period, and cover
 * cadences marked once per period, weekly habits marked day by day, partial amounts, pauses and
 * refused days. Most tests toggle more than once, because the second call has to find what the
 * first one left in the range.
 */
#include "operations/period_marks.h"

#include <gtest/gtest.h>

#include "operations/habit_day_marking.h"
#include "operations/operations_fixture.h"
#include "store/mark_clock.h"

namespace quelto::test {
namespace {

using Rows = std::vector<std::pair<bool, std::int64_t>>;

class PeriodMarksTest : public OperationsTest {
 protected:
  const LocalDate today = day(20250320);
  const DayRange month{day(20250301), day(20250331)};
};

TEST_F(PeriodMarksTest, OncePerPeriodTasksAreMarkedOnTheDayAndUnmarkedFromAnyDay) {
  const struct {
    const char* name;
    HabitMeasure measure;
    Cadence cadence;
    std::optional<std::int64_t> weeklyTarget;
    Rows marked;
  } kCases[] = {
      {"monthly check", HabitMeasure::check, Cadence::monthly, {}, {{true, 0}}},
      {"weekly once", HabitMeasure::check, Cadence::weekly, 1, {{true, 0}}},
      {"weekly without target", HabitMeasure::atMost, Cadence::weekly, {}, {{true, 0}}},
      {"monthly atLeast takes the norm", HabitMeasure::atLeast, Cadence::monthly, {}, {{true, 1500}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A check habit has no amount, so it gets no day target; the others get 1500, which only the
    // atLeast case writes into its done row.
    const auto habit = addHabit(c.measure, c.measure == HabitMeasure::check ? std::nullopt : std::optional<std::int64_t>(1500),
                                c.cadence, c.weeklyTarget);
    togglePeriodMark(*habit, month, day(20250310), today, *context, services);
    EXPECT_EQ(rowsOf(*habit, day(20250310)), c.marked);
    // Two seconds pass so that the stamp expected below can only come from the unmarking, not from
    // the first toggle.
    clock.advance(2);
    // The 10th and the 15th share a Monday-to-Sunday week as well as the month, so the toggle on
    // the 15th has to remove the mark found on the 10th.
    togglePeriodMark(*habit, month, day(20250315), today, *context, services);
    EXPECT_TRUE(fetchCompletions(habit->id(), month, *context).empty());
    EXPECT_EQ(stampOf(*habit, day(20250310)), clock.now());
    // The stamp goes to the day whose row was removed; the day the toggle was called for had no
    // row and gets none.
    EXPECT_EQ(stampOf(*habit, day(20250315)), std::nullopt);
  }
}

TEST_F(PeriodMarksTest, SeveralTimesAWeekIsMarkedDayByDay) {
  const auto habit = addHabit(HabitMeasure::check, std::nullopt, Cadence::weekly, 3);
  const DayRange week{day(20250317), day(20250323)};
  togglePeriodMark(*habit, week, day(20250317), today, *context, services);
  togglePeriodMark(*habit, week, day(20250318), today, *context, services);
  EXPECT_EQ(fetchCompletions(habit->id(), week, *context).size(), 2u);
  // With a target of 3 a week each day stands for itself, so this removes the 17th and leaves the
  // 18th.
  togglePeriodMark(*habit, week, day(20250317), today, *context, services);
  EXPECT_TRUE(rowsOf(*habit, day(20250317)).empty());
  EXPECT_EQ(rowsOf(*habit, day(20250318)), (Rows{{true, 0}}));
}

TEST_F(PeriodMarksTest, PartialAmountsStayWhileTheDoneMarkComesAndGoes) {
  const auto habit = addHabit(HabitMeasure::atLeast, 2000, Cadence::monthly);
  // A row of 500 that is not done does not count as the period's mark, so the next toggle adds a
  // done row with the full target of 2000 instead of clearing the month.
  addRow(*habit, day(20250305), false, 500);
  togglePeriodMark(*habit, month, day(20250310), today, *context, services);
  EXPECT_EQ(rowsOf(*habit, day(20250310)), (Rows{{true, 2000}}));
  togglePeriodMark(*habit, month, day(20250312), today, *context, services);
  EXPECT_TRUE(rowsOf(*habit, day(20250310)).empty());
  EXPECT_EQ(rowsOf(*habit, day(20250305)), (Rows{{false, 500}}));
}

TEST_F(PeriodMarksTest, AFullyPausedPeriodLosesItsMarkButGetsNoNewOne) {
  const auto habit = addHabit(HabitMeasure::check, std::nullopt, Cadence::monthly);
  // An existing row, even one that is not done, can still be cleared in a paused month. The second
  // toggle then finds the month empty and adds nothing.
  addRow(*habit, day(20250303), false, 0);
  habit->setPauses({month});
  context->save();
  togglePeriodMark(*habit, month, day(20250310), today, *context, services);
  EXPECT_TRUE(fetchCompletions(habit->id(), month, *context).empty());
  togglePeriodMark(*habit, month, day(20250310), today, *context, services);
  EXPECT_TRUE(fetchCompletions(habit->id(), month, *context).empty());
  // Refused outright: future day, day outside the range.
  habit->setPauses({});
  context->save();
  // The pause is lifted first, so only the day itself can be the reason for the two refusals; an
  // unchanged count means neither reached a save notice.
  const int saves = dataSaved();
  togglePeriodMark(*habit, month, day(20250321), today, *context, services);
  togglePeriodMark(*habit, DayRange(day(20250301), day(20250309)), day(20250310), today, *context, services);
  EXPECT_EQ(dataSaved(), saves);
}

}  // namespace
}  // namespace quelto::test
