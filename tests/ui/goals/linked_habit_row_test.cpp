/*
 * Checks the texts and the two-week strip shown for a habit linked to a goal. The fixture saves
 * habits and marks, and engine() turns everything stored into a StatsEngine for a chosen day. The
 * row functions then take the habit, that engine and the same day. An engine holds what was stored
 * when it was built, so it has to be made after the marks are saved.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "domain/habit_quantity.h"
#include "domain/stats_engine.h"
#include "store/completion.h"
#include "store/habit.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/goals/linked_habit_row_model.h"

namespace quelto {
namespace {

class LinkedHabitRowTest : public test::StoreTest {
 protected:
  // Collects the plans of all stored habits and all their marks, so the row functions have to pick
  // out their own habit by its id. The date of a mark is dereferenced unchecked, which requires
  // every saved completion to have a readable date.
  StatsEngine engine(LocalDate today) const {
    std::vector<HabitPlan> plans;
    for (const auto& habit : context->fetchAll<Habit>()) plans.push_back(habit->plan());
    std::vector<CompletionMark> marks;
    for (const auto& row : context->fetchAll<Completion>()) {
      marks.push_back({row->habitID(), *row->date(), row->isDone(), row->amountMilli()});
    }
    return StatsEngine(plans, marks, PeriodCalendar(1), today);
  }
  // Any measure other than a plain check gets a target of 5000 thousandths, which is 5. A check
  // gets none, as it has no amount to compare.
  std::shared_ptr<Habit> habit(HabitMeasure measure, Cadence cadence = Cadence::daily,
                               std::vector<std::int64_t> weekdays = {}) {
    return saveHabit("Бег", static_cast<std::int64_t>(context->count<Habit>()), measure, cadence, std::move(weekdays),
                     measure == HabitMeasure::check ? std::nullopt : std::optional<std::int64_t>(5000), std::nullopt);
  }

  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
  const LocalDate today = LocalDate(2025, 6, 20);  // a Friday
};

TEST_F(LinkedHabitRowTest, TodayTextByStateAndMeasure) {
  const struct {
    const char* name;
    HabitMeasure measure;
    Cadence cadence;
    std::vector<std::int64_t> weekdays;
    std::optional<bool> isDone;  // a mark today
    std::int64_t amount;
    bool archivedToday;
    std::string expected;  // empty: the progress text
  } kCases[] = {
      {"a ticked day", HabitMeasure::check, Cadence::daily, {}, true, 0, false, "Сегодня ✓"},
      {"a refused tick", HabitMeasure::check, Cadence::daily, {}, false, 0, false, "Сегодня: не выполнено"},
      {"no mark yet", HabitMeasure::check, Cadence::daily, {}, std::nullopt, 0, false, "Сегодня: не отмечено"},
      {"a limit kept", HabitMeasure::atMost, Cadence::daily, {}, std::nullopt, 0, false, "Сегодня ✓"},
      {"a limit broken", HabitMeasure::atMost, Cadence::daily, {}, false, 7000, false, "Сегодня: срыв"},
      {"a partial amount", HabitMeasure::atLeast, Cadence::daily, {}, false, 2000, false, ""},
      {"an amount of 0", HabitMeasure::atLeast, Cadence::daily, {}, false, 0, false, "Сегодня: не выполнено"},
      {"no amount yet", HabitMeasure::atLeast, Cadence::daily, {}, std::nullopt, 0, false, "Сегодня: не отмечено"},
      {"an unlisted weekday", HabitMeasure::check, Cadence::weekdays, {1, 3}, std::nullopt, 0, false,
       "Сегодня не запланировано"},
      {"archived from today", HabitMeasure::check, Cadence::daily, {}, std::nullopt, 0, true,
       "Сегодня не запланировано"},
  };
  // Habits of earlier cases stay in the store, so the text must also not pick up their marks for
  // today.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto row = habit(c.measure, c.cadence, c.weekdays);
    // An empty isDone saves no mark at all, which differs from a mark saying not done. For a
    // limit, no mark reads as kept, while for the other measures it reads as not marked.
    if (c.isDone) saveMark(*row, today, *c.isDone, c.amount, clock.now());
    if (c.archivedToday) {
      // The archive date is itself the first day without the habit, so archiving from today
      // already takes today out of the plan.
      row->setArchivedFrom(today);
      context->save();
    }
    // An empty expectation stands for the progress text, built here from the habit's own quantity.
    // For the partial case that is 2000 out of 5000, so the prefix and the choice of text are
    // checked, not the wording of the amount.
    const std::string expected =
        c.expected.empty() ? "Сегодня: " + row->quantity(today).progressText(c.amount) : c.expected;
    EXPECT_EQ(linkedHabitTodayText(*row, engine(today), today), expected);
  }
}

TEST_F(LinkedHabitRowTest, MonthTallyAndStrip) {
  const auto daily = habit(HabitMeasure::check);
  const auto weekly = habit(HabitMeasure::check, Cadence::weekly);
  const auto quiet = habit(HabitMeasure::check);
  // The three marks straddle the new year. Seen from 5 January, two fall in the month and all
  // three in the strip from 23 December. Seen from 1 January, the mark of 2 January is still
  // ahead, which leaves one in the month and two in the strip.
  for (const LocalDate day : {LocalDate(2025, 12, 31), LocalDate(2026, 1, 1), LocalDate(2026, 1, 2)}) {
    saveMark(*daily, day, true, 0, clock.now());
  }
  saveMark(*weekly, LocalDate(2026, 1, 2), true, 0, clock.now());

  const struct {
    const char* name;
    std::shared_ptr<Habit> habit;
    LocalDate today;
    const char* month;
    std::size_t cells;
    const char* label;
  } kCases[] = {
      {"across the year end", daily, LocalDate(2026, 1, 5), "В этом месяце: 2", 14,
       "Последние две недели: выполнено 3"},
      {"the first of a month restarts the count", daily, LocalDate(2026, 1, 1), "В этом месяце: 1", 14,
       "Последние две недели: выполнено 2"},
      {"a weekly habit has no strip", weekly, LocalDate(2026, 1, 5), "В этом месяце: 1", 0, ""},
      {"nothing this month", quiet, LocalDate(2026, 1, 5), "В этом месяце: 0", 14,
       "Последние две недели: выполнено 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto row = linkedHabitRowContent(*c.habit, engine(c.today), c.today);
    EXPECT_EQ(row.monthText, c.month);
    EXPECT_EQ(row.stripLabel, c.label);
    ASSERT_EQ(row.strip.size(), c.cells);
    // The strip runs from the oldest day to today: cell 0 is today minus 13 and cell 13 is today.
    // For the weekly habit the strip is empty and the loop does nothing.
    for (std::size_t i = 0; i < row.strip.size(); ++i) {
      EXPECT_EQ(row.strip[i].day.dayNumber(), c.today.dayNumber() - 13 + static_cast<std::int64_t>(i));
    }
  }
  // Days before the habit's start show the engine's inactive state.
  const auto early = linkedHabitRowContent(*daily, engine(LocalDate(2025, 1, 5)), LocalDate(2025, 1, 5));
  // The first cell is 23 December 2024, before the start, and the last is 5 January 2025, the day
  // looked at, which has no mark yet and so is pending.
  EXPECT_EQ(early.strip.front().state, DayCellState::inactive);
  EXPECT_EQ(early.strip.back().state, DayCellState::pending);
}

}  // namespace
}  // namespace quelto
