/*
 * Checks the rows that let a person close a whole week or month of a habit at once, and the hint
 * that explains marking. Habits and marks are saved to the store first, then an engine is built
 * from them, then rows are made from the habit and that engine. A row carries the day its mark
 * will be written on, and toggling the row writes to the store through that day.
 */
#include "ui/habits/habit_obligation_rows.h"

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"
#include "operations/undo_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"

namespace quelto {
namespace {

class ObligationRowsTest : public test::StoreTest {
 protected:
  // Reads the store anew on each call, so an engine made before a save does not know of it. Build
  // it after the habits and marks a test needs.
  StatsEngine engine(LocalDate today) const {
    std::vector<HabitPlan> plans;
    for (const auto& habit : context->fetchAll<Habit>()) plans.push_back(habit->plan());
    std::vector<CompletionMark> marks;
    for (const auto& row : context->fetchAll<Completion>()) {
      marks.push_back({row->habitID(), *row->date(), row->isDone(), row->amountMilli()});
    }
    return StatsEngine(plans, marks, PeriodCalendar(1), today);
  }

  const LocalDate today = LocalDate(2025, 6, 20);
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
  UndoCenter undo{services};
};

// The cadence and the weekly target choose the form: once a week gives week rows and no month
// grid, three times a week gives both, monthly gives a single month row, and daily gives the grid
// without rows.
TEST_F(ObligationRowsTest, WeeklyAndMonthlyRows) {
  const auto weekly = saveHabit("Бассейн", 0, HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 1);
  const auto thrice = saveHabit("Бег", 1, HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 3);
  const auto monthly = saveHabit("Счета", 2, HabitMeasure::check, Cadence::monthly, {}, std::nullopt, std::nullopt);
  const auto daily = saveHabit("Вода", 3, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  // This one mark, on Tuesday 10 June, is what the second week row below counts as "1 из 3", so
  // that row stands for 9 to 15 June.
  saveMark(*thrice, LocalDate(2025, 6, 10), true, 0, Instant(0));

  const StatsEngine stats = engine(today);
  const auto weeks = obligationRows(*weekly, today, stats, today);
  EXPECT_EQ(weeks.size(), PeriodCalendar(1).weeks(DayRange(LocalDate(2025, 6, 1), LocalDate(2025, 6, 30))).size());
  // With position 0, rfind looks at the start of the text alone, so this is a prefix check.
  EXPECT_EQ(weeks.at(0).title.rfind("Неделя ", 0), 0u);
  EXPECT_TRUE(weeks.at(1).enabled);
  EXPECT_FALSE(weeks.back().enabled) << "a week after today";

  const auto targets = obligationRows(*thrice, today, stats, today);
  ASSERT_GE(targets.size(), 2u);
  // One click cannot say which of three days were done, so the row is disabled and its detail
  // sends the person to the calendar.
  EXPECT_FALSE(targets[1].enabled);
  EXPECT_EQ(targets[1].detail, "1 из 3. Изменяйте конкретные дни в календаре выше.");

  const auto months = obligationRows(*monthly, today, stats, today);
  ASSERT_EQ(months.size(), 1u);
  EXPECT_EQ(months[0].obligation.unit, PeriodKind::month);
  EXPECT_TRUE(obligationRows(*daily, today, stats, today).empty());
  EXPECT_FALSE(showsMonthGrid(*weekly));
  EXPECT_TRUE(showsMonthGrid(*thrice));
  EXPECT_TRUE(showsMonthGrid(*daily));
}

TEST_F(ObligationRowsTest, AMonthlyHabitStartedMidMonthIsMarkedOnItsFirstDay) {
  ScheduleRule rule;
  rule.cadence = Cadence::monthly;
  // The rule and the habit both start on 15 June, so the earlier days of the month are not the
  // habit's and cannot take its mark.
  rule.effectiveFrom = LocalDate(2025, 6, 15);
  auto habit = std::make_shared<Habit>(Uuid::generate(), "Счета", LocalDate(2025, 6, 15), rule, 0, Instant(0));
  context->insert(habit);
  context->save();

  const auto rows = obligationRows(*habit, today, engine(today), today);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0].enabled);
  EXPECT_EQ(rows[0].markDay, LocalDate(2025, 6, 15));
  // The mark must land on the row's own day, 15 June, and not on today, 20 June.
  toggleObligation(*habit, rows[0], today, *context, services, undo);
  const auto marks = context->fetchAll<Completion>();
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->date(), LocalDate(2025, 6, 15));
  EXPECT_TRUE(marks[0]->isDone());
}

// The hint says how this program enters a day's amount: the day's context
// menu, opened with a right click (or the keyboard's menu key), since a
// mouse has no press-and-hold gesture.
TEST_F(ObligationRowsTest, MarkHintsNameTheGesturesThisProgramHas) {
  const struct {
    HabitMeasure measure;
    const char* hint;
  } kCases[] = {
      {HabitMeasure::check, "Нажмите на прошедший день, чтобы исправить отметку. Будущие дни отметить нельзя."},
      {HabitMeasure::atLeast,
       "Нажмите на прошедший день, чтобы закрыть его целиком или снять запись. Щёлкните день правой кнопкой, чтобы "
       "ввести количество."},
      {HabitMeasure::atMost,
       "Нажмите на день, чтобы записать срыв или снять его. Щёлкните день правой кнопкой, чтобы ввести количество."},
  };
  std::int64_t order = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hint);
    // The tick habit gets an amount of 1000 too, which shows that its hint follows the measure and
    // not the presence of a target.
    const auto habit = saveHabit("Привычка", order++, c.measure, Cadence::daily, {}, 1000, std::nullopt);
    EXPECT_EQ(markHint(*habit), c.hint);
  }
}

}  // namespace
}  // namespace quelto
