/*
 * Checks the data behind a habit's history page without building a widget: header lines, the month
 * comparison and the year grid. The tests put habits and marks into the fixture's context, pass a
 * habit with engine() to historyHeader, historyIndicators or historyYear, and compare the plain
 * values that come back. Cases of one test share its context, so those that change data first
 * remove the earlier habits or reset the fields they vary. Expected texts are Russian and depend
 * on the language environment the fixture holds.
 */
#include "ui/habits/habit_history_model.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/today_fixture.h"

namespace quelto {
namespace {

class HistoryModelTest : public test::TodayTest {
 protected:
  // Returns nullopt when no line has this exact title, which lets a test tell a line that was left
  // out from one with an empty value.
  static std::optional<std::string> valueOf(const HistoryHeader& header, const std::string& title) {
    const auto line = std::find_if(header.lines.begin(), header.lines.end(),
                                   [&](const HistoryLine& l) { return l.title == title; });
    return line == header.lines.end() ? std::nullopt : std::optional<std::string>(line->value);
  }
  static std::vector<std::string> labels(const HistoryYear& year) {
    std::vector<std::string> shown;
    for (const YearLegendItem& item : year.legend) shown.push_back(item.label);
    return shown;
  }

  test::ScopedLanguageEnvironment language{"ru_RU", {"ru-RU"}};
};

// The total and average lines belong to a norm habit that has amounts. Without any they are left
// out of the header altogether, not shown as zero.
TEST_F(HistoryModelTest, HeaderFiguresFollowTheMeasure) {
  const struct {
    const char* name;
    HabitMeasure measure;
    std::vector<std::pair<int, std::int64_t>> amounts;  // day of March, thousandths
    const char* countTitle;
    std::optional<std::string> total;
    std::optional<std::string> average;
  } kCases[] = {
      {"a tick habit", HabitMeasure::check, {}, "Всего отметок", std::nullopt, std::nullopt},
      {"a limit habit", HabitMeasure::atMost, {}, "Чистых дней", std::nullopt, std::nullopt},
      {"a norm habit without amounts", HabitMeasure::atLeast, {}, "Всего отметок", std::nullopt, std::nullopt},
      {"a norm habit's amounts", HabitMeasure::atLeast, {{2, 2000}, {3, 0}, {4, 5000}}, "Всего отметок", "7", "3,5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The context outlives a single case, so the previous habit has to go before the next is
    // added, or allHabits() would keep growing.
    for (const auto& habit : allHabits()) context->remove(habit);
    context->save();
    const auto habit = addHabit("Вода", c.measure, Cadence::daily, {},
                                c.measure == HabitMeasure::check ? std::nullopt : std::optional<std::int64_t>(8000));
    for (const auto& [dayOfMonth, amount] : c.amounts) addMark(*habit, LocalDate(2025, 3, dayOfMonth), false, amount);
    const HistoryHeader header = historyHeader(*habit, {}, engine(), today);
    EXPECT_TRUE(valueOf(header, c.countTitle).has_value());
    const auto total = valueOf(header, "Всего набрано");
    const auto average = valueOf(header, "В среднем за день с записью");
    // Presence is asserted before the values are dereferenced below; a mismatch ends the test
    // here.
    ASSERT_EQ(total.has_value(), c.total.has_value());
    ASSERT_EQ(average.has_value(), c.average.has_value());
    if (c.total) {
      // Finding the text at position 0 makes this a prefix check, so whatever follows the number
      // is free. The marks 2000, 0 and 5000 add up to 7, and the average is 3,5 because the zero
      // day is not counted.
      EXPECT_EQ(total->rfind(*c.total, 0), 0u) << *total;
      EXPECT_EQ(average->rfind(*c.average, 0), 0u) << *average;
    }
    // The amounts 2, 0 and 5 all stay below the norm of 8, so there is neither a current streak
    // nor a record. The limit habit is left out of this check.
    if (c.measure != HabitMeasure::atMost) {
      EXPECT_EQ(valueOf(header, "Серия"), "нет");
      EXPECT_EQ(valueOf(header, "Рекорд"), "—");
    }
  }
}

TEST_F(HistoryModelTest, HeaderLinesForCategoryArchiveAndGoal) {
  auto habit = addHabit("Бег");
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Марафон", Instant(0));
  context->insert(goal);
  context->save();
  const struct {
    const char* name;
    std::string category;
    std::optional<std::int64_t> archivedKey;
    bool linked;
    std::vector<std::string> titles;
  } kCases[] = {
      {"plain", "", std::nullopt, false, {"Начало", "Всего отметок", "Серия", "Рекорд"}},
      {"all lines", "Спорт", 20250305, true, {"Начало", "Категория", "В архиве", "Цель", "Всего отметок", "Серия", "Рекорд"}},
      {"an archive key that is no day", "", 20251399, false, {"Начало", "Всего отметок", "Серия", "Рекорд"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // One habit serves all the cases, so every field a case varies is set again each time,
    // including back to empty. Otherwise the category, archive day and goal of "all lines" would
    // leak into the case after it.
    habit->setCategory(c.category);
    // Key 20251399 would mean month 13, day 99. It names no day, so the header drops the archive
    // line instead of printing a broken date.
    habit->setArchivedFromKey(c.archivedKey);
    habit->setGoalID(c.linked ? std::optional<Uuid>(goal->id()) : std::nullopt);
    // The habit stores only the goal's id; its title is looked up in the goals passed here.
    const HistoryHeader header = historyHeader(*habit, context->fetchAll<Goal>(), engine(), today);
    std::vector<std::string> titles;
    for (const HistoryLine& line : header.lines) titles.push_back(line.title);
    // Whole vectors are compared, so the order of the lines is fixed as well as their presence.
    EXPECT_EQ(titles, c.titles);
    if (c.linked) {
      EXPECT_EQ(valueOf(header, "Цель"), "Марафон");
    }
    if (c.archivedKey == 20250305) {
      EXPECT_EQ(valueOf(header, "В архиве"), "с 5 марта 2025");
    }
  }
}

// A month still running is compared over equal stretches: with 11 finished days in March, February
// is also cut to its first 11, giving 5 of 11 against 10 of 11. A finished month counts in full,
// so February gives 10 of 28 and January 0 of 31. December lies before the habit's start and has
// nothing planned.
TEST_F(HistoryModelTest, IndicatorsCompareTheShownMonthWithTheOneBefore) {
  const auto habit = addHabit("Зарядка");
  for (int d = 1; d <= 10; ++d) addMark(*habit, LocalDate(2025, 2, d), true);
  for (int d = 1; d <= 5; ++d) addMark(*habit, LocalDate(2025, 3, d), true);
  const struct {
    const char* name;
    LocalDate month;
    bool note;
    const char* currentTitle;  // the start of it
    const char* currentValue;  // the start of it
    const char* previousValue;
  } kCases[] = {
      {"a later month", LocalDate(2025, 4, 20), true, "", "", ""},
      {"the month of today", LocalDate(2025, 3, 12), false, "Завершённые дни: ", "5 из 11", "10 из 11"},
      {"a past month", LocalDate(2025, 2, 1), false, "Весь месяц", "10 из 28", "0 из 31"},
      {"before the start", LocalDate(2024, 12, 1), false, "Весь месяц", "Нет запланированных действий", "—"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const HistoryIndicators shown = historyIndicators(*habit, c.month, engine());
    // The month may be given as any day in it; the result carries its first day, so 20 April comes
    // back as 1 April.
    EXPECT_EQ(shown.month, LocalDate::firstOfMonth(c.month.year(), c.month.month()));
    EXPECT_EQ(shown.note.has_value(), c.note);
    if (c.note) {
      EXPECT_EQ(*shown.note, "Сравнивать пока не с чем: в периоде ещё нет завершённых дней.");
      EXPECT_TRUE(shown.lines.empty());
      // A month with a note has no lines, so the indexing below must not be reached.
      continue;
    }
    ASSERT_EQ(shown.lines.size(), 2u);
    EXPECT_EQ(shown.lines[0].title.rfind(c.currentTitle, 0), 0u) << shown.lines[0].title;
    EXPECT_EQ(shown.lines[0].value.rfind(c.currentValue, 0), 0u) << shown.lines[0].value;
    EXPECT_EQ(shown.lines[1].title.rfind("Для сравнения: ", 0), 0u);
    EXPECT_EQ(shown.lines[1].value.rfind(c.previousValue, 0), 0u) << shown.lines[1].value;
  }
}

// A tick habit gets the failure entry in its legend only when a shown day was refused. A norm
// habit always lists it, and a limit habit has its own word for it.
TEST_F(HistoryModelTest, YearLegendAndSummaryFollowTheMeasureAndFailures) {
  const struct {
    const char* name;
    HabitMeasure measure;
    bool refused;  // one day of the shown weeks refused
    std::vector<std::string> legend;
  } kCases[] = {
      {"a tick habit", HabitMeasure::check, false, {"Нет отметки", "Частично", "Выполнено"}},
      {"a refused tick habit", HabitMeasure::check, true, {"Нет отметки", "Частично", "Выполнено", "Не выполнено"}},
      {"a norm habit", HabitMeasure::atLeast, false, {"Нет отметки", "Частично", "Выполнено", "Не выполнено"}},
      {"a limit habit", HabitMeasure::atMost, false, {"Нет отметки", "Частично", "Выполнено", "Срыв"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& habit : allHabits()) context->remove(habit);
    context->save();
    const auto habit = addHabit("Х", c.measure, Cadence::daily, {},
                                c.measure == HabitMeasure::check ? std::nullopt : std::optional<std::int64_t>(1000));
    // A stored mark with false is a refusal, which differs from a day with no mark. 3 March falls
    // in the second to last of the 53 weeks.
    if (c.refused) addMark(*habit, LocalDate(2025, 3, 3), false);
    const HistoryYear year = historyYear(*habit, engine(), 53);
    EXPECT_EQ(labels(year), c.legend);
    ASSERT_EQ(year.tiles.size(), 53u);
    ASSERT_EQ(year.monthLabels.size(), 53u);
    // Today is the Wednesday of the last week.
    EXPECT_EQ(year.todayWeek, 52);
    // Days count from zero starting on Monday, so Wednesday is 2.
    EXPECT_EQ(year.todayDay, 2);
    // The week holding 1 March is headed by its short name; the week before has a blank.
    EXPECT_EQ(year.monthLabels[50], "Март");
    // Index 51 is 3 to 9 March. It holds no first of a month, so its label is a single space and
    // not an empty string.
    EXPECT_EQ(year.monthLabels[51], " ");
  }
}

TEST_F(HistoryModelTest, AHabitStartedTodayCountsNothing) {
  const auto habit = addHabit("Чтение");
  ASSERT_TRUE(habit->setStartKey(today.dayKey()));
  context->save();
  const HistoryYear year = historyYear(*habit, engine(), 53);
  EXPECT_EQ(year.summary, "Нет запланированных действий");
  // Tiles are indexed by week, then by day, so this is today. It is still open and pending, which
  // is why the summary above finds nothing to count yet.
  EXPECT_EQ(year.tiles[52][2], YearTile::of(YearTile::Kind::pending));
}

}  // namespace
}  // namespace quelto
