/*
 * Checks how a habit's days turn into the tiles of its year grid, and the text that sums them up.
 * Plans and marks go into a StatsEngine with a fixed today, and YearTile reads a day's state from
 * the plan and that engine. The tests cover single days with their kind and opacity, the weeks the
 * grid spans, and the tally with its wording.
 */
#include "ui/habits/year_tile.h"

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

using Kind = YearTile::Kind;

const Uuid kID = Uuid::generate();
const LocalDate kToday(2025, 6, 18);  // a Wednesday

// Counts days from kToday by day number, so it crosses month ends correctly: day(-1) is 17 June,
// day(-18) is 31 May.
LocalDate day(std::int64_t offset) { return LocalDate::fromDayNumber(kToday.dayNumber() + offset); }

// A plan with a single rule in force since 1 January 2025, well before the days tested, so no tile
// is off merely because the habit had not begun.
HabitPlan plan(HabitMeasure measure, Cadence cadence, std::optional<std::int64_t> dayTarget = std::nullopt,
               std::vector<DayRange> pauses = {}, std::optional<LocalDate> archivedFrom = std::nullopt) {
  ScheduleRule rule;
  rule.cadence = cadence;
  rule.effectiveFrom = LocalDate(2025, 1, 1);
  rule.dayTarget = dayTarget;
  rule.weeklyTarget = 1;
  return HabitPlan(kID, LocalDate(2025, 1, 1), {rule}, std::move(pauses), archivedFrom, measure);
}

TEST(YearTileTest, TilesOfSingleDays) {
  const HabitPlan count = plan(HabitMeasure::atLeast, Cadence::daily, 8000);
  // With a limit of 0 any amount breaks it, so 1000 is a failure, while a day with no mark counts
  // as done.
  const HabitPlan limit = plan(HabitMeasure::atMost, Cadence::daily, 0);
  const HabitPlan weekly = plan(HabitMeasure::check, Cadence::weekly);
  // Both ends of the pause belong to it and the archive starts at day(-2), so day(-3) is the only
  // day between them that can be missed. Today is off here because of the archive, not because it
  // has no mark.
  const HabitPlan paused = plan(HabitMeasure::check, Cadence::daily, std::nullopt, {DayRange(day(-6), day(-4))}, day(-2));
  const struct {
    const char* name;
    HabitPlan plan;
    std::vector<CompletionMark> marks;
    LocalDate day;
    // The share is amount over target: 4000 of 8000 is 0.5. Reaching 8000 without the done flag
    // stays partial, with a share of 1.
    YearTile expected;
    // Opacity follows the share within a kind: 0.45 at half and 0.65 at full, still below the 1 of
    // a done day.
    double opacity;
  } kCases[] = {
      {"half yesterday", count, {{kID, day(-1), false, 4000}}, day(-1), YearTile::of(Kind::partial, 0.5), 0.45},
      {"half today", count, {{kID, day(0), false, 4000}}, day(0), YearTile::of(Kind::started, 0.5), 0.45},
      {"norm without a done mark", count, {{kID, day(-1), false, 8000}}, day(-1), YearTile::of(Kind::partial, 1),
       0.65},
      {"missed", count, {}, day(-1), YearTile::of(Kind::missed), 0.32},
      {"relapse", limit, {{kID, day(-1), false, 1000}}, day(-1), YearTile::of(Kind::failed), 0.7},
      {"clean limit day", limit, {}, day(-1), YearTile::of(Kind::done), 1},
      {"weekly marked", weekly, {{kID, day(-1), true, 0}}, day(-1), YearTile::of(Kind::done), 1},
      {"weekly unmarked", weekly, {{kID, day(-1), true, 0}}, day(-2), YearTile::of(Kind::off), 0.1},
      {"pause start", paused, {}, day(-6), YearTile::of(Kind::off), 0.1},
      {"pause end", paused, {}, day(-4), YearTile::of(Kind::off), 0.1},
      {"after the pause", paused, {}, day(-3), YearTile::of(Kind::missed), 0.32},
      {"archive day", paused, {}, day(-2), YearTile::of(Kind::off), 0.1},
      {"tomorrow", count, {}, day(1), YearTile::of(Kind::off), 0.1},
      {"today unmarked", paused, {}, day(0), YearTile::of(Kind::off), 0.1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const StatsEngine engine({c.plan}, c.marks, PeriodCalendar(1), kToday);
    const YearTile tile = YearTile::tile(c.plan, c.day, engine);
    EXPECT_EQ(tile, c.expected);
    EXPECT_DOUBLE_EQ(tile.fill().opacity, c.opacity);
  }
}

TEST(YearTileTest, WeeksEndWithTheWeekOfTheDay) {
  for (std::int64_t first = 1; first <= 7; ++first) {
    SCOPED_TRACE(first);
    // Asking for 0 weeks still gives one, the week that holds the day.
    const auto one = YearTile::weeks(kToday, 0, PeriodCalendar(first));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].contains(kToday));
    EXPECT_EQ(one[0].start().weekday(), first);
    const auto year = YearTile::weeks(kToday, 53, PeriodCalendar(first));
    ASSERT_EQ(year.size(), 53u);
    // Both ends are counted, hence the + 1: 53 weeks of 7 days are 371. A gap or overlap between
    // weeks would change the sum.
    EXPECT_EQ(year.back().end().dayNumber() - year.front().start().dayNumber() + 1, 371);
    EXPECT_TRUE(year.back().contains(kToday));
  }
}

TEST(YearTileTest, TallyAndYearText) {
  // Started three days ago: two done, one missed, today pending.
  ScheduleRule rule;
  rule.effectiveFrom = day(-3);
  const HabitPlan recent(kID, day(-3), {rule}, {}, std::nullopt, HabitMeasure::check);
  const StatsEngine engine({recent}, {{kID, day(-3), true, 0}, {kID, day(-1), true, 0}}, PeriodCalendar(1), kToday);
  // Two weeks reach at least seven days back whichever weekday comes first, so all four days of
  // the habit are in the grid.
  const auto grid = YearTile::tiles(recent, engine, 2);
  // Two done out of three decided days; today is still open and is left out of the total.
  EXPECT_EQ(YearTile::tally(grid), (YearTile::Tally{2, 3}));
  EXPECT_FALSE(yearTextByPeriod(recent, kToday));
  EXPECT_TRUE(yearTextByPeriod(plan(HabitMeasure::check, Cadence::weekly), kToday));

  // The texts depend on the language, so this object must stay alive while they are read.
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  EXPECT_EQ(yearSummaryText(2, 3, false), "За год: 2 из 3");
  // With the last argument true only the count is shown, and the total of 0 does not appear.
  EXPECT_EQ(yearSummaryText(5, 0, true), "Отметок за год: 5");
}

}  // namespace
}  // namespace quelto
