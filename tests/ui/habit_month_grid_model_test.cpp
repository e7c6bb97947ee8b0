/*
 * Checks a habit's month calendar: stepping between months, the blanks before the 1st, and what a
 * click on a day does. The first test builds its grid from plain values, the second from a store.
 * A grid shows the completions as they were when it was built, so a click goes through one grid
 * and its effect is read from a new one.
 */
#include "ui/habits/habit_month_grid_model.h"

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "operations/undo_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"

namespace quelto {
namespace {

// Stepping lands on the first of the month, whatever day it starts from. Blanks are the distance
// from the week's first day to the weekday of the 1st, with Monday as 1 and Sunday as 7: 1 June
// 2025 is a Sunday, so Monday weeks give 7 - 1 = 6 blanks and Sunday weeks 7 - 7 = 0.
TEST(MonthGridTest, StepsAndBlanks) {
  EXPECT_EQ(steppedMonth(LocalDate(2025, 1, 20), -1), LocalDate(2024, 12, 1));
  EXPECT_EQ(steppedMonth(LocalDate(2024, 12, 31), 1), LocalDate(2025, 1, 1));
  const struct {
    const char* name;
    LocalDate month;
    std::int64_t firstWeekday;
    std::int64_t blanks;
    std::size_t days;
  } kCases[] = {
      {"starts on Monday", LocalDate(2025, 9, 1), 1, 0, 30},
      {"starts on Sunday, Monday weeks", LocalDate(2025, 6, 1), 1, 6, 30},
      {"starts on Sunday, Sunday weeks", LocalDate(2025, 6, 1), 7, 0, 30},
      {"leap February", LocalDate(2024, 2, 1), 1, 3, 29},
  };
  const auto habit = std::make_shared<Habit>(Uuid::generate(), "Вода", LocalDate(2024, 1, 1), ScheduleRule{}, 0,
                                             Instant(0));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Today is 10 September 2025, yet September must still give all 30 cells, future days
    // included.
    const StatsEngine engine({habit->plan()}, {}, PeriodCalendar(c.firstWeekday), LocalDate(2025, 9, 10));
    const HabitMonthGridModel grid(habit, monthRange(c.month), engine, LocalDate(2025, 9, 10));
    EXPECT_EQ(grid.leadingBlanks(), c.blanks);
    EXPECT_EQ(grid.cells().size(), c.days);
    EXPECT_EQ(grid.cells().back().day, LocalDate::lastOfMonth(c.month.year(), c.month.month()));
  }
}

class MonthGridClickTest : public test::StoreTest {
 protected:
  HabitMonthGridModel grid(const std::shared_ptr<Habit>& habit) const {
    std::vector<CompletionMark> marks;
    for (const auto& row : context->fetchAll<Completion>()) {
      marks.push_back({row->habitID(), *row->date(), row->isDone(), row->amountMilli()});
    }
    return HabitMonthGridModel(habit, monthRange(kToday), StatsEngine({habit->plan()}, marks, PeriodCalendar(1), kToday),
                               kToday);
  }
  // A day outside the model's month gives an empty cell instead of a failure, so callers ask for
  // days of March 2025.
  HabitMonthGridModel::Cell cellOn(const HabitMonthGridModel& model, LocalDate day) const {
    for (const auto& cell : model.cells()) {
      if (cell.day == day) return cell;
    }
    return {};
  }

  const LocalDate kToday = LocalDate(2025, 3, 20);
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
  UndoCenter undo{services};
};

TEST_F(MonthGridClickTest, APartDoneDayIsClosedWithUndoAndATickHabitWithout) {
  // Amounts are in thousandths: the target is one unit and the mark below is half of it, not done.
  const auto amount = saveHabit("Вода", 0, HabitMeasure::atLeast, Cadence::daily, {}, 1000, std::nullopt);
  saveMark(*amount, LocalDate(2025, 3, 10), false, 500, Instant(0));
  {
    const HabitMonthGridModel model = grid(amount);
    const auto cell = cellOn(model, LocalDate(2025, 3, 10));
    ASSERT_TRUE(cell.tappable);
    EXPECT_TRUE(cell.offersAmountEntry);
    model.toggleDay(cell, *context, services, undo);
  }
  ASSERT_TRUE(undo.entry().has_value());
  EXPECT_EQ(undo.entry()->message, "Выполнено: Вода");
  EXPECT_EQ(cellOn(grid(amount), LocalDate(2025, 3, 10)).state, DayCellState::done);
  // Undo has to bring back the half amount, not delete the row. It must also clear its entry, or
  // the check after the tick habit's click would find this one.
  undo.perform(*context);
  const auto restored = context->fetch<Completion>([&](const Completion& row) { return row.habitID() == amount->id(); });
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(restored[0]->amountMilli(), 500);
  EXPECT_FALSE(restored[0]->isDone());

  const auto tick = saveHabit("Зарядка", 1, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  const HabitMonthGridModel model = grid(tick);
  const auto cell = cellOn(model, LocalDate(2025, 3, 11));
  EXPECT_FALSE(cell.offersAmountEntry);
  model.toggleDay(cell, *context, services, undo);
  EXPECT_FALSE(undo.entry().has_value());
  EXPECT_EQ(cellOn(grid(tick), LocalDate(2025, 3, 11)).state, DayCellState::done);
  EXPECT_FALSE(cellOn(grid(tick), LocalDate(2025, 3, 21)).tappable) << "the future";
}

}  // namespace
}  // namespace quelto
