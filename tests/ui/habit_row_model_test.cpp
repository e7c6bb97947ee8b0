/*
 * Checks the models behind the Today screen: a habit's row with its control and timer line, the
 * day's summary card, the week strip, and the rows of weekly and monthly tasks. Each model is
 * computed from a shown date, today and an engine, without widgets. The tests save habits and
 * marks first and ask for the engine afterwards. Today is Wednesday 12 March 2025, so 11 March
 * serves as the past and 13 March as the future.
 */
#include "ui/today/habit_row_model.h"

#include <gtest/gtest.h>

#include "ui/today/day_lists.h"
#include "ui/today/day_summary_model.h"
#include "ui/today/week_strip_model.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class HabitRowModelTest : public TodayTest {};

// The control after the row depends on habit and day together. A timed habit has its timer today
// and a plain step on an earlier day, as time cannot be run for a past day. A future day, a limit
// of zero and a habit filled from health data show a badge without a step, and of these the limit
// of zero alone can be marked.
TEST_F(HabitRowModelTest, AmountRowTrailingControlAndGlyph) {
  auto counted = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 2000);
  auto timed = addHabit("Медитация", HabitMeasure::atLeast, Cadence::daily, {}, 20000);
  timed->setTimed(true);
  auto quit = addHabit("Курение", HabitMeasure::atMost, Cadence::daily, {}, 0);
  // In thousandths, so this is 8000 steps, and the 20000 above is 20 minutes.
  auto fed = addHabit("Шаги", HabitMeasure::atLeast, Cadence::daily, {}, 8000000);
  fed->setHealthMetricRaw("steps");
  context->save();
  using T = HabitRowModel::Trailing;
  const struct {
    const char* name;
    std::shared_ptr<Habit> habit;
    LocalDate date;
    T trailing;
    const char* plus;
    bool enabled;
    const char* hint;
  } kCases[] = {
      {"counted habit on a past day", counted, day(20250311), T::plus, "+1", true, "Отметить норму целиком"},
      {"timed habit today", timed, today, T::timer, "", true, "Отметить норму целиком"},
      {"timed habit earlier keeps its step", timed, day(20250311), T::plus, "+5", true, "Отметить норму целиком"},
      {"any habit tomorrow", counted, day(20250313), T::badge, "", false, ""},
      {"limit of zero", quit, today, T::badge, "", true, "Записать срыв"},
      {"health-fed habit", fed, today, T::badge, "", false, "Заполняется из «Здоровья»"},
  };
  // One engine serves all the cases because nothing is marked between them.
  const StatsEngine stats = engine();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto row = dayHabitRowModel(*c.habit, c.date, today, stats, std::nullopt);
    EXPECT_TRUE(row.isAmountRow);
    EXPECT_EQ(row.trailing, c.trailing);
    EXPECT_EQ(row.plusLabel, c.plus);
    EXPECT_EQ(row.markEnabled, c.enabled);
    EXPECT_EQ(row.markHint, c.hint);
  }
  EXPECT_NE(dayHabitRowModel(*fed, today, today, stats, std::nullopt).statusLine.find("из «Здоровья»"),
            std::string::npos);
}

// A timer with time on it shows on the day it belongs to and on today, so a session left over from
// yesterday is not lost from sight. Any other day leaves it out.
TEST_F(HabitRowModelTest, LiveTimerShowsOnItsDayAndOnToday) {
  auto timed = addHabit("Медитация", HabitMeasure::atLeast, Cadence::daily, {}, 20000);
  timed->setTimed(true);
  context->save();
  HabitTimerState paused{timed->id(), day(20250311).dayKey(), std::nullopt, 90};
  // Neither running nor holding time, so there is nothing to show even on its own day.
  HabitTimerState idle{timed->id(), today.dayKey(), std::nullopt, 0};
  HabitTimerState running{timed->id(), today.dayKey(), clock.now(), 0};
  const StatsEngine stats = engine();
  const auto row = [&](LocalDate date, const HabitTimerState& timer) {
    return dayHabitRowModel(*timed, date, today, stats, timer);
  };
  EXPECT_TRUE(row(today, paused).liveTimer);
  EXPECT_TRUE(row(day(20250311), paused).liveTimer);
  EXPECT_FALSE(row(day(20250310), paused).liveTimer);
  EXPECT_FALSE(row(today, idle).liveTimer);
  // The 90 banked seconds read as 1:30, while the amount stays at 0 of 20 until the time is
  // recorded. The space before the unit is non-breaking, and a plain one would fail the
  // comparison.
  EXPECT_EQ(row(today, paused).liveLine(clock.now()), "1:30 · 0 из 20\u00A0мин");
  // The symbol shows what a press will do, not the present state: a running timer offers pause, a
  // paused one play.
  EXPECT_EQ(row(today, running).timerSymbol, "pause.circle.fill");
  EXPECT_EQ(row(today, paused).timerSymbol, "play.circle.fill");
}

// A future day has no result yet, so its ring holds a dash instead of 0% and the headline counts
// what is planned. Past and present days share the headline and differ in the caption.
TEST_F(HabitRowModelTest, SummaryCardByDayPosition) {
  addHabit("Зарядка");
  addHabit("Чтение");
  const struct {
    const char* name;
    LocalDate date;
    const char* caption;
    const char* label;
    const char* headline;
  } kCases[] = {
      {"past day", day(20250311), "Итог дня", "0%", "Выполнено 0 из 2 — 0%"},
      {"today", today, "Предварительный итог — день ещё идёт", "0%", "Выполнено 0 из 2 — 0%"},
      {"future day", day(20250313), "План на день", "—", "Запланировано 2 действия"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto card = daySummaryCardModel(c.date, today, daySummary(allHabits(), c.date, engine()));
    EXPECT_EQ(card.caption, c.caption);
    EXPECT_EQ(card.ringLabel, c.label);
    EXPECT_EQ(card.headline, c.headline);
    EXPECT_FALSE(card.weekLine);
  }
}

// The strip is the whole week around the shown day, so its first day moves with the calendar: for
// 12 March it is Monday the 10th or Sunday the 9th.
TEST_F(HabitRowModelTest, WeekStripFollowsTheFirstWeekday) {
  const struct {
    const char* name;
    std::int64_t firstWeekday;
    std::int64_t first;
    std::int64_t last;
  } kCases[] = {{"Monday weeks", 1, 20250310, 20250316}, {"Sunday weeks", 7, 20250309, 20250315}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto cells = weekStripCells(today, today, PeriodCalendar(c.firstWeekday), engine());
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells.front().day, day(c.first));
    EXPECT_EQ(cells.back().day, day(c.last));
  }
  // Today with four daily habits: one done, one refused, two open.
  auto a = addHabit("А");
  auto b = addHabit("Б");
  addHabit("В");
  addHabit("Г");
  // A refusal stays in the total but adds nothing to the done share: one done of four gives the
  // 0.25 expected below, not one of three.
  addMark(*a, today, true);
  addMark(*b, today, false);
  const auto cells = weekStripCells(today, today, calendar, engine());
  // In the Monday week of 10 to 16 March, index 2 is Wednesday the 12th, today, and index 3 is
  // tomorrow.
  const auto& cell = cells[2];
  EXPECT_TRUE(cell.isToday && cell.selected);
  EXPECT_EQ(cell.ringValue, 0.25);
  EXPECT_EQ(cells[3].accessibilityValue, "Будущий день");
  // A future day keeps its ring but has no value for it, which is different from a value of zero.
  EXPECT_FALSE(cells[3].ringValue);
  EXPECT_TRUE(cells[3].hasRing);
  EXPECT_EQ(dayHeaderModel(day(20250101), today).previousDay, day(20241231));
}

}  // namespace
}  // namespace quelto::test

namespace quelto::test {
namespace {

// Covers tasks that belong to a whole week or month, where the habit can be inactive today
// although its period is under way.
class PeriodTaskStateTest : public TodayTest {};

// Such a task stays listed, but a mark made today would fall outside the habit's active days, so
// marking is disabled. A task already done stays enabled even when archived, so that it can be
// taken back. One mark of three on 10 March does not complete the week, which leaves the archived
// weekly case inactive.
TEST_F(PeriodTaskStateTest, ATaskOnADayItsHabitIsNotActiveOffersNoMark) {
  const struct {
    const char* name;
    HabitMeasure measure;
    Cadence cadence;
    std::optional<std::int64_t> weeklyTarget;
    std::optional<std::int64_t> startKey;     // a later start than the fixture's
    std::optional<std::int64_t> archivedKey;  // archived from this day
    std::optional<std::int64_t> doneOn;
    DayCellState state;
  } kCases[] = {
      {"month task before its start", HabitMeasure::check, Cadence::monthly, std::nullopt, 20250320, std::nullopt,
       std::nullopt, DayCellState::inactive},
      {"counted month task before its start", HabitMeasure::atLeast, Cadence::monthly, std::nullopt, 20250320,
       std::nullopt, std::nullopt, DayCellState::inactive},
      {"three times a week, archived today", HabitMeasure::check, Cadence::weekly, 3, std::nullopt, 20250312,
       20250310, DayCellState::inactive},
      {"done earlier can still be taken back", HabitMeasure::check, Cadence::monthly, std::nullopt, std::nullopt,
       20250312, 20250305, DayCellState::done},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const bool counted = c.measure != HabitMeasure::check;
    auto habit = addHabit("Уборка", c.measure, c.cadence, {},
                          counted ? std::optional<std::int64_t>(1000) : std::nullopt, c.weeklyTarget);
    if (c.startKey) {
      // The start and the rule's first day move together, so that no rule is in force before the
      // new start.
      ScheduleRule rule = habit->rules().front();
      rule.effectiveFrom = day(*c.startKey);
      habit->setStartKey(*c.startKey);
      habit->setRules({rule});
    }
    // A counted habit needs the full 1000 here for its mark to meet the target.
    if (c.doneOn) addMark(*habit, day(*c.doneOn), true, counted ? 1000 : 0);
    habit->setArchivedFromKey(c.archivedKey);
    context->save();
    const PeriodKind unit = c.cadence == Cadence::weekly ? PeriodKind::week : PeriodKind::month;
    // The store still holds the habits of earlier cases, so just this one is passed in and a
    // single task is expected.
    const auto tasks = periodTasks({habit}, unit, today, engine());
    ASSERT_EQ(tasks.size(), 1u);
    const HabitRowModel row = periodTaskRowModel(tasks[0], unit, today, today, engine(), std::nullopt);
    EXPECT_EQ(row.state, c.state);
    EXPECT_EQ(row.markEnabled, c.state == DayCellState::done);
    if (counted) {
      EXPECT_EQ(row.trailing, HabitRowModel::Trailing::badge);
    }
  }
}

}  // namespace
}  // namespace quelto::test
