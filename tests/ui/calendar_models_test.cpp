/*
 * Checks the rules behind the calendar screens without building a widget. The first part tests
 * pure functions for column geometry and labels, and the month navigation. The second part adds
 * habits and marks to a store, builds models from them and compares cell states, tallies, texts
 * and undo messages. A model is built from the engine of that moment, so a test that toggles a
 * mark builds a new grid to see the effect.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/date_texts.h"
#include "operations/undo_center.h"
#include "store/completion.h"
#include "support/domain_printers.h"
#include "ui/calendar/calendar_screen_model.h"
#include "ui/calendar/habit_grid_model.h"
#include "ui/calendar/month_calendar_model.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

// ----- Pure rules -----

TEST(HabitGridGeometryTest, ColumnsShareTheViewOrScrollWithTodayNearTheMiddle) {
  // The viewport is shared out in whole units, at least 44 and at most four times that: 500 / 7
  // gives 71, 500 / 31 is raised to 44, and 2000 / 7 is cut to 176. Columns fit when their sum
  // stays within the view: 7 * 71 = 497, but 31 * 44 = 1364 does not.
  const struct {
    const char* name;
    double viewport;
    std::int64_t days;
    std::optional<std::int64_t> today;
    double width;
    bool fit;
    std::int64_t start;
    // Extra room after the last column, so that the start column can reach the left edge. For
    // today at index 29 the view starts at 24 * 44 = 1056 and ends at 1556, which is 192 past the
    // 1364 of the columns. From index 14 it ends at 1116, so nothing is added.
    double trailing;
  } kCases[] = {
      {"a week at 500", 500, 7, 2, 71, true, 0, 0},
      {"31 days at 500, today the 20th", 500, 31, 19, 44, false, 14, 0},
      {"31 days at 500, today the 30th", 500, 31, 29, 44, false, 24, 192},
      {"today not shown", 500, 31, std::nullopt, 44, false, 0, 0},
      {"a wide view", 2000, 7, 6, 4 * 44, true, 0, 0},
      {"not measured yet", 0, 31, 19, 44, false, 19, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const double width = HabitGridModel::dayColumnWidth(c.viewport, c.days, 44);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(HabitGridModel::dayColumnsFit(width, c.days, c.viewport), c.fit);
    EXPECT_EQ(HabitGridModel::scrollStartIndex(c.viewport, width, c.days, c.today), c.start);
    EXPECT_EQ(HabitGridModel::trailingSpace(c.viewport, width, c.days, c.today), c.trailing);
  }
}

// The names column is as wide as the widest name on one line, never
// narrower than 124 and, in a table wide enough, never wider than 30 % of it.
TEST(HabitGridGeometryTest, TheNamesColumnGrowsWithTheTableUpToItsWidestName) {
  // 139.2 is rounded up to 140, and 500 is cut to 30 % of 1200, which is 360. For a table of 400
  // the share is only 120, so the minimum of 124 wins.
  const struct {
    const char* name;
    double table;
    double widest;
    double width;
  } kCases[] = {
      {"short names", 1200, 60, 124},
      {"a name that fits its share", 1200, 139.2, 140},
      {"a name wider than the share", 1200, 500, 360},
      {"a narrow table", 400, 139, 124},
      {"not measured yet", 0, 200, 124},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HabitGridModel::nameColumnWidth(c.table, c.widest), c.width);
  }
}

TEST(HabitGridGeometryTest, LegendColumnsAndWeekLabels) {
  EXPECT_EQ(HabitGridModel::legendColumnCount(0), 2);
  EXPECT_EQ(HabitGridModel::legendColumnCount(650), 3);
  std::vector<std::int64_t> byFit;
  // The widths are 150, 312, 474, 636, 798 and 960. Room for four or five columns still gives 3,
  // and the count goes straight from 3 to 6. A width of 0 gives 2.
  for (int fit = 1; fit <= 6; ++fit) byFit.push_back(HabitGridModel::legendColumnCount(162.0 * fit - 12));
  EXPECT_EQ(byFit, (std::vector<std::int64_t>{1, 2, 3, 3, 3, 6}));
  EXPECT_EQ(HabitGridModel::weekRangeLabel(DayRange({2025, 3, 3}, {2025, 3, 9})), "3–9");
  // Months are written only when the week crosses from one into another, and then at both ends.
  EXPECT_EQ(HabitGridModel::weekRangeLabel(DayRange({2025, 3, 30}, {2025, 4, 5})), "30.03–5.04");
}

TEST(CalendarScreenModelTest, MonthNavigationAndPicker) {
  CalendarScreenModel m;
  m.setToday({2026, 3, 18});
  EXPECT_EQ(m.mode(), CalendarScreenModel::Mode::grid);
  EXPECT_EQ(m.monthPeriod().range(), DayRange({2026, 3, 1}, {2026, 3, 31}));
  EXPECT_EQ(m.backToCurrentTitle(), std::nullopt);
  // The way back is offered only while another month is shown; its title is nullopt on the current
  // one.
  m.shiftMonth(1);
  EXPECT_EQ(m.shownMonth(), LocalDate(2026, 4, 1));
  EXPECT_EQ(m.backToCurrentTitle(), "К текущему месяцу");
  m.shiftMonth(-1);
  EXPECT_TRUE(m.isCurrentMonth());
  // The shown month does not follow the new day, so March stays until showCurrentMonth is called.
  m.setToday({2026, 4, 1});  // the set month stays after midnight
  EXPECT_EQ(m.shownMonth(), LocalDate(2026, 3, 1));
  m.showCurrentMonth();
  EXPECT_EQ(m.shownMonth(), LocalDate(2026, 4, 1));
  for (int i = 0; i < 12; ++i) m.shiftMonth(-1);
  EXPECT_EQ(m.shownMonth(), LocalDate(2025, 4, 1));

  // The list of years is built around the second date, from ten years before it to two years
  // after: 2016 to 2028 for 2026.
  MonthYearPickerModel picker({2026, 3, 1}, {2026, 3, 18});
  EXPECT_EQ(picker.years().front(), 2016);
  EXPECT_EQ(picker.years().back(), 2028);
  picker.month = 12;
  picker.year = 2028;
  EXPECT_EQ(picker.picked(), LocalDate(2028, 12, 1));
  // 2001 lies outside the list, so there is no index to select, but the picked month keeps the
  // year it was given.
  const MonthYearPickerModel old({2001, 5, 1}, {2026, 3, 18});
  EXPECT_EQ(old.yearIndex(), std::nullopt);
  EXPECT_EQ(old.picked(), LocalDate(2001, 5, 1));
}

// ----- On a store: today Wednesday 12 March 2025 -----

class CalendarModelsTest : public TodayTest {
 protected:
  // Each call reads the engine and the habits afresh. Call it again after a change instead of
  // reusing an older grid.
  HabitGridModel grid() {
    HabitGridModel model;
    model.setInputs(today, engine(), calendar, allHabits());
    return model;
  }
};

TEST_F(CalendarModelsTest, DailyListingCellsAndTotals) {
  auto mwf = addHabit("Английский", HabitMeasure::check, Cadence::weekdays, {1, 3, 5});
  auto archived = addHabit("Архив");
  archived->setArchivedFromKey(20250315);
  auto switched = addHabit("Бассейн", HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 1);
  // The rules go by date: daily from 1 January and weekly from 17 March. Being daily for part of
  // the month is enough to be listed among the daily habits, while the purely weekly habit is left
  // out.
  switched->setRules({{Cadence::daily, {}, {2025, 1, 1}}, {Cadence::weekly, {}, {2025, 3, 17}, 1, std::nullopt}});
  addHabit("Раз в неделю", HabitMeasure::check, Cadence::weekly);
  context->save();
  addMark(*mwf, day(20250310), true);
  const HabitGridModel g = grid();
  std::vector<std::string> titles;
  for (const auto& habit : g.dailyHabits()) titles.push_back(habit->title());
  EXPECT_EQ(titles, (std::vector<std::string>{"Английский", "Архив", "Бассейн"}));

  // Only days that can still be marked are enabled: done, pending and missed ones. The archive day
  // itself is already inactive, while an earlier day keeps its normal state.
  const struct {
    const char* name;
    const Habit* habit;
    std::int64_t day;
    DayCellState state;
    bool enabled;
  } kCells[] = {
      {"Monday done", mwf.get(), 20250310, DayCellState::done, true},
      {"Tuesday not scheduled", mwf.get(), 20250311, DayCellState::notScheduled, false},
      {"today pending", mwf.get(), 20250312, DayCellState::pending, true},
      {"future", mwf.get(), 20250314, DayCellState::future, false},
      {"archived from the 15th", archived.get(), 20250315, DayCellState::inactive, false},
      {"before the archive day", archived.get(), 20250311, DayCellState::missed, true},
  };
  for (const auto& c : kCells) {
    SCOPED_TRACE(c.name);
    const auto cell = g.dayCell(*c.habit, c.habit->plan(), day(c.day));
    EXPECT_EQ(cell.state, c.state);
    EXPECT_EQ(cell.enabled, c.enabled);
  }
  // Tuesday: the archived and the daily habit are due, the weekdays one not.
  EXPECT_EQ(g.dayTotal(day(20250311)).tally, (Tally{0, 2, 0, 0, 0}));
  // Three habits are due on Monday the 10th and one is done: 1 / 3, shown as 33%.
  EXPECT_EQ(g.dayTotal(day(20250310)).text, "33%");
  // A future day has empty text and a day with nothing due has a dash; the accessibility value
  // tells the two apart in words.
  EXPECT_EQ(g.dayTotal(day(20250313)).text, "");
  EXPECT_EQ(g.dayTotal(day(20250313)).accessibilityValue, "Будущий день");
  EXPECT_EQ(g.dayTotal(day(20241231)).text, "—");
  EXPECT_EQ(g.dayTotal(day(20241231)).accessibilityValue, "Нет запланированных действий");
  // 1 March 2025 is a Saturday. It begins the month but not a week, so only Monday the 3rd counts.
  EXPECT_FALSE(g.startsWeek(day(20250301)));
  EXPECT_TRUE(g.startsWeek(day(20250303)));
}

TEST_F(CalendarModelsTest, DayTapsOfferUndoOnlyForRecordedAmounts) {
  auto tick = addHabit("Зарядка");
  auto water = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 2000);
  auto sweets = addHabit("Сладкое", HabitMeasure::atMost, Cadence::daily, {}, 1000);
  auto steps = addHabit("Шаги", HabitMeasure::atLeast, Cadence::daily, {}, 5000);
  steps->setHealthMetricRaw("steps");
  context->save();
  addMark(*water, day(20250311), false, 1500);
  addMark(*sweets, day(20250310), false, 2000);
  // An undo entry is expected only where the tap replaces a recorded amount: 1500 of 2000 becomes
  // done, and 2000 over a limit of 1000 is cleared. A plain tick, or an amount habit with no
  // record that day, leaves none.
  const struct {
    const char* name;
    const Habit* habit;
    std::int64_t day;
    const char* message;  // "" for no undo entry
  } kCases[] = {
      {"tick", tick.get(), 20250311, ""},
      {"amount without a record", water.get(), 20250310, ""},
      {"partial amount", water.get(), 20250311, "Выполнено: Вода"},
      {"relapse", sweets.get(), 20250310, "Срыв снят: Сладкое"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new undo center for each row, so that an entry left by the previous row cannot be taken
    // for this one.
    UndoCenter undo(services);
    const HabitGridModel g = grid();
    // The state before the tap is both passed to toggleDay and compared with a fresh grid
    // afterwards, so each row proves that the tap changed something.
    const DayCellState before = g.dayCell(*c.habit, c.habit->plan(), day(c.day)).state;
    g.toggleDay(*c.habit, day(c.day), before, *context, services, undo);
    EXPECT_EQ(undo.entry() ? undo.entry()->message : "", c.message);
    EXPECT_NE(grid().dayCell(*c.habit, c.habit->plan(), day(c.day)).state, before);
  }
  // A habit with a health metric takes no taps, even on a past day where the other habits can be
  // toggled.
  EXPECT_FALSE(grid().dayCell(*steps, steps->plan(), day(20250311)).enabled);
}

TEST_F(CalendarModelsTest, PeriodCells) {
  auto once = addHabit("Бассейн", HabitMeasure::check, Cadence::weekly);
  auto thrice = addHabit("Бег", HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 3);
  // Nine times a week is more than a week has days, so the cell shows a target of 7.
  auto nine = addHabit("Растяжка", HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 9);
  auto monthly = addHabit("Отчёт", HabitMeasure::atMost, Cadence::monthly, {}, 1000);
  context->save();
  for (std::int64_t d : {20250303, 20250304, 20250305, 20250306}) addMark(*thrice, day(d), true);
  const HabitGridModel g = grid();
  // March 2025 with Monday weeks: its 1st is a Saturday and its 31st a
  // Monday, so neither the week of 24 February nor that of 31 March has its
  // fourth day in March.
  const auto weeks = g.weekColumns();
  ASSERT_EQ(weeks.size(), 4u);
  EXPECT_EQ(weeks.front(), DayRange({2025, 3, 3}, {2025, 3, 9}));
  EXPECT_EQ(weeks.back(), DayRange({2025, 3, 24}, {2025, 3, 30}));
  const auto sections = g.periodSections();
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].labels.back(), "24–30");
  ASSERT_EQ(sections[0].rows.size(), 3u);
  // The count is not cut at the target: four marks in the week of 3 March against a target of 3
  // read "4/3".
  EXPECT_EQ(sections[0].rows[1].cells[0].countText, "4/3");
  EXPECT_EQ(sections[0].rows[2].cells[0].countText, "0/7");
  // A habit due once a week shows a state glyph, like a day cell, where the others above show a
  // count.
  const auto& toggle = sections[0].rows[0].cells;
  EXPECT_EQ(toggle[0].glyph, DayCellState::missed);
  EXPECT_TRUE(toggle[0].enabled);
  EXPECT_FALSE(toggle[3].enabled);  // a future week
  EXPECT_EQ(HabitGridModel::markDay(*toggle[0].obligation, today), LocalDate(2025, 3, 9));
  // The week of 10 March is still running, so its mark goes on today, the 12th, and not on its
  // last day, the 16th.
  EXPECT_EQ(HabitGridModel::markDay(*toggle[1].obligation, today), today);

  // The past week is marked on its last day; the month of a limit habit is
  // kept, then its mark removed, with the wording of what each toggle stores.
  UndoCenter undo(services);
  g.toggleObligation(*once, *toggle[0].obligation, *context, services, undo);
  EXPECT_EQ(grid().periodSections()[0].rows[0].cells[0].glyph, DayCellState::done);
  const auto month = *sections[1].rows[0].cells[0].obligation;
  g.toggleObligation(*monthly, month, *context, services, undo);
  EXPECT_FALSE(undo.entry().has_value());  // nothing recorded yet: nothing to restore
  // A new grid is needed here, since the first one was built before the month's mark was stored.
  grid().toggleObligation(*monthly, month, *context, services, undo);
  ASSERT_TRUE(undo.entry().has_value());
  EXPECT_EQ(undo.entry()->message, "Отметка снята: Отчёт");
  addMark(*monthly, day(20250305), false, 2000);
  // With 2000 recorded against a limit of 1000, the same month is now a relapse, so the wording
  // changes.
  EXPECT_EQ(HabitGridModel::periodToggleMessage(*monthly, month.range, *context), "Срыв снят: Отчёт");
}

TEST_F(CalendarModelsTest, MonthGridSummaryAndHabitList) {
  auto a = addHabit("А");
  auto b = addHabit("Б");
  auto c = addHabit("В");
  auto d = addHabit("Г");
  auto gone = addHabit("Старая");
  gone->setArchivedFromKey(20250101);
  context->save();
  addMark(*a, day(20250310), true);
  addMark(*b, day(20250310), true);
  addMark(*c, day(20250310), false);
  const StatsEngine e = engine();
  // June 2025 begins on a Sunday.
  EXPECT_EQ(MonthCalendarModel::leadingBlanks(DayRange({2025, 6, 1}, {2025, 6, 30}), calendar), 6);
  // The same Sunday the 1st needs six blanks in Monday weeks and none when the week starts on
  // Sunday.
  EXPECT_EQ(MonthCalendarModel::leadingBlanks(DayRange({2025, 6, 1}, {2025, 6, 30}), PeriodCalendar(7)), 0);
  const auto cell = MonthCalendarModel::dayCell(e, today, day(20250310));
  // Four habits are due, as the fifth was archived in January. Two are done, so the ring is 2 / 4
  // = 0.5. A mark saved as false and a missing mark land in different slots of the tally.
  EXPECT_EQ(cell.tally, (Tally{2, 1, 0, 0, 1}));
  EXPECT_EQ(cell.ring, 0.5);
  EXPECT_EQ(cell.indicator, MonthCalendarModel::Indicator::ring);
  EXPECT_EQ(MonthCalendarModel::dayCell(e, today, day(20250320)).indicator,
            MonthCalendarModel::Indicator::futurePlans);
  EXPECT_EQ(MonthCalendarModel::dayCell(e, today, day(20241201)).indicator, MonthCalendarModel::Indicator::none);

  const Period march(PeriodKind::month, DayRange({2025, 3, 1}, {2025, 3, 31}));
  // The daily summary covers finished days only. With today on the 1st there are none, so it is
  // absent and a notice takes its place; with today on the 15th it runs from the 1st to the 14th.
  const StatsEngine onFirst(e.habits(), {}, calendar, day(20250301));
  EXPECT_EQ(MonthSummaryModel::make(onFirst, march).daily.has_value(), false);
  EXPECT_EQ(MonthSummaryModel::make(onFirst, march).notStarted, "Месяц ещё не начался.");
  const StatsEngine onFifteenth(e.habits(), {}, calendar, day(20250315));
  const auto summary = MonthSummaryModel::make(onFifteenth, march);
  ASSERT_TRUE(summary.daily.has_value());
  EXPECT_EQ(summary.daily->title, "Ежедневные, " + dayRangeText(DayRange({2025, 3, 1}, {2025, 3, 14})));

  const auto list = MonthHabitListModel::make(e, march, allHabits());
  ASSERT_EQ(list.rows.size(), 5u);
  // Unlike the summary, this count includes today: 1 to 12 March makes 12 days, one of them done.
  // The third habit has only a mark saved as false, so it stays at 0.
  EXPECT_EQ(list.rows[0].count, "1 из 12");
  EXPECT_EQ(list.rows[2].count, "0 из 12");
  EXPECT_TRUE(list.rows[4].archived);
  EXPECT_EQ(list.rows[4].count, "—");
  // The empty text follows the list of habits passed in, even though the engine still holds some.
  EXPECT_EQ(MonthHabitListModel::make(e, march, {}).emptyText, "Привычек пока нет.");
}

}  // namespace
}  // namespace quelto::test
