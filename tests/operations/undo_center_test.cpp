#include "operations/undo_center.h"

#include <gtest/gtest.h>

#include "operations/goal_step_marking.h"
#include "operations/habit_day_marking.h"
#include "operations/mark_stamps.h"
#include "operations/operations_fixture.h"
#include "operations/period_marks.h"
#include "store/goal_step.h"
#include "store/mark_clock.h"

namespace quelto::test {
namespace {

using Rows = std::vector<std::pair<bool, std::int64_t>>;

class UndoCenterTest : public OperationsTest {
 protected:
  const LocalDate today = day(20250320);
  UndoCenter undo{services};
};

TEST_F(UndoCenterTest, UndoingATickGivesBackTheDayExactlyAndStampsIt) {
  const struct {
    const char* name;
    HabitMeasure measure;
    Rows before;
  } kCases[] = {
      {"empty day", HabitMeasure::check, {}},
      {"done day", HabitMeasure::check, {{true, 0}}},
      {"partial amount", HabitMeasure::atLeast, {{false, 400}}},
      {"relapse", HabitMeasure::atMost, {{false, 1000}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto habit = addHabit(c.measure);
    for (const auto& [isDone, amount] : c.before) addRow(*habit, today, isDone, amount);
    undo.showHabitMarks(*habit, DayRange(today), "Выполнено: Зарядка", *context);
    toggleHabitDay(*habit, today, today, *context, services);
    ASSERT_NE(rowsOf(*habit, today), c.before);
    clock.advance(1);

    undo.perform(*context);

    EXPECT_FALSE(undo.entry());
    EXPECT_EQ(rowsOf(*habit, today), c.before);
    EXPECT_EQ(stampOf(*habit, today), clock.now());
    for (const auto& row : fetchCompletions(habit->id(), DayRange(today), *reopen())) EXPECT_EQ(row->sourceRaw(), "");
  }
}

TEST_F(UndoCenterTest, UndoingAPeriodToggleRestoresEveryDayOfThePeriod) {
  const auto habit = addHabit(HabitMeasure::check, std::nullopt, Cadence::monthly);
  const DayRange month{day(20250301), day(20250331)};
  addRow(*habit, day(20250303), true, 0);
  addRow(*habit, day(20250305), false, 0);
  undo.showHabitMarks(*habit, month, "Отметка снята: Зарядка", *context);
  togglePeriodMark(*habit, month, day(20250310), today, *context, services);
  ASSERT_TRUE(fetchCompletions(habit->id(), month, *context).empty());
  togglePeriodMark(*habit, month, day(20250312), today, *context, services);  // a mark made after the entry

  undo.perform(*context);

  EXPECT_EQ(rowsOf(*habit, day(20250303)), (Rows{{true, 0}}));
  EXPECT_EQ(rowsOf(*habit, day(20250305)), (Rows{{false, 0}}));
  EXPECT_TRUE(rowsOf(*habit, day(20250312)).empty());
  EXPECT_EQ(stampOf(*habit, day(20250312)), clock.now());
  EXPECT_EQ(reopen()->count<Completion>(), 2u);
}

TEST_F(UndoCenterTest, AnEntryLastsTenSecondsFromTheLatestChange) {
  const auto habit = addHabit(HabitMeasure::check);
  int changes = 0;
  const auto watch = undo.observe([&] { ++changes; });
  undo.showHabitMarks(*habit, DayRange(today), "первое", *context);
  scheduler.advance(6);
  undo.showHabitMarks(*habit, DayRange(today), "второе", *context);
  scheduler.advance(6);
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "второе");
  scheduler.advance(4);
  EXPECT_FALSE(undo.entry());
  EXPECT_EQ(changes, 3);
}

TEST_F(UndoCenterTest, AFailedUndoKeepsTheEntryAndTheMarks) {
  const auto habit = addHabit(HabitMeasure::check);
  undo.showHabitMarks(*habit, DayRange(today), "Выполнено: Зарядка", *context);
  toggleHabitDay(*habit, today, today, *context, services);
  failWrites(true);
  undo.perform(*context);
  failWrites(false);
  EXPECT_TRUE(undo.entry());
  EXPECT_EQ(rowsOf(*habit, today), (Rows{{true, 0}}));
  EXPECT_EQ(saveFailed(), 1);
}

TEST_F(UndoCenterTest, UndoingAReopenedStepGivesBackTheDayItWasDone) {
  auto step = std::make_shared<GoalStep>(Uuid::generate(), "шаг", false, 0);
  context->insert(step);
  ASSERT_TRUE(setGoalStepDone(*step, true, day(20250302), *context, services));

  undo.show(UndoCenter::SetStep{step->id(), step->isDone(),
                                LocalDate::fromDayKey(step->doneDayKey().value_or(0))},
            "Шаг снова открыт");
  ASSERT_TRUE(setGoalStepDone(*step, false, today, *context, services));
  EXPECT_EQ(step->doneDayKey(), std::nullopt);

  undo.perform(*context);

  EXPECT_TRUE(step->isDone());
  EXPECT_EQ(step->doneDayKey(), 20250302);
  EXPECT_TRUE(fetchMarkClock("step|" + step->id().toString(), *reopen()));

  // A step that no longer exists has nothing to undo; the entry goes.
  undo.show(UndoCenter::SetStep{Uuid::generate(), false, std::nullopt}, "Шаг выполнен: шаг");
  undo.perform(*context);
  EXPECT_FALSE(undo.entry());
}

}  // namespace
}  // namespace quelto::test
