/*
 * Checks how two periods are put side by side: which days of each are compared, how a tally
 * becomes a percentage, and which habits were added, removed or changed. The plain tests use bare
 * dates or hand-built tallies, while the fixture feeds plans and marks through a StatsEngine into
 * PeriodComparison::make and reads rateDelta and habitChanges from the result. Today does not
 * count as elapsed, so a running period is cut to the days before it and its partner to the same
 * number.
 */
#include "domain/period_comparison.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/stats_engine.h"
#include "support/domain_printers.h"

namespace quelto {
namespace {

// Four counts of this size add up to more than an int64 holds, so a plain int64 sum of a tally
// would overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
const PeriodCalendar kMondayWeeks(1);

Period week(LocalDate day) { return Period::containing(PeriodKind::week, day, kMondayWeeks); }
Period month(LocalDate day) { return Period::containing(PeriodKind::month, day, kMondayWeeks); }
DayRange days(LocalDate first, LocalDate last) { return DayRange(first, last); }

TEST(PeriodComparisonTest, AlignedWindows) {
  using Windows = PeriodComparison::AlignedWindows;
  // Both windows take the smaller number of usable days. With today 31 March, March has 30 elapsed
  // days but February 2024 has 29, so both stop at the 29th. With today 14 March the running week
  // has three, 11 to 13 March, and the earlier week is cut to match. A side that starts today or
  // later has no elapsed day and gives nullopt.
  const struct {
    const char* name;
    LocalDate today;
    Period current, other;
    std::optional<Windows> expected;
  } kCases[] = {
      {"two past weeks", {2024, 3, 14}, week({2024, 3, 4}), week({2024, 2, 26}),
       Windows{days({2024, 3, 4}, {2024, 3, 10}), days({2024, 2, 26}, {2024, 3, 3}), false}},
      {"current week on its fourth day", {2024, 3, 14}, week({2024, 3, 14}), week({2024, 3, 7}),
       Windows{days({2024, 3, 11}, {2024, 3, 13}), days({2024, 3, 4}, {2024, 3, 6}), true}},
      {"current month on its first day", {2024, 3, 1}, month({2024, 3, 1}), month({2024, 2, 1}), std::nullopt},
      {"current week on its first day", {2024, 3, 11}, week({2024, 3, 11}), week({2024, 3, 4}), std::nullopt},
      {"ended period against a running one", {2024, 3, 15}, week({2024, 3, 4}), week({2024, 3, 15}),
       Windows{days({2024, 3, 4}, {2024, 3, 7}), days({2024, 3, 11}, {2024, 3, 14}), true}},
      {"future period", {2024, 3, 15}, week({2024, 3, 4}), week({2024, 3, 25}), std::nullopt},
      {"February against a running March", {2024, 3, 31}, month({2024, 3, 31}), month({2024, 2, 1}),
       Windows{days({2024, 3, 1}, {2024, 3, 29}), days({2024, 2, 1}, {2024, 2, 29}), true}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The windows are worked out from dates alone, so the engine needs no plans or marks here; it
    // supplies today and the calendar.
    const StatsEngine engine({}, {}, kMondayWeeks, c.today);
    EXPECT_EQ(PeriodComparison::alignedWindows(engine, c.current, c.other), c.expected);
  }
}

TEST(PeriodComparisonTest, CompletionPercent) {
  // Tally fields run done, missed, pending, future, skipped. The percentage is done over the sum
  // of all but future: {2, 1, 0, 4, 0} gives 2 / 3, rounded to 67. A zero sum gives nullopt, not
  // 0. With each count at kMax the result is 1 / 4.
  const struct {
    const char* name;
    Tally tally;
    std::optional<std::int64_t> percent;
  } kCases[] = {
      {"two of three, future ignored", {2, 1, 0, 4, 0}, 67},
      {"one done, one skipped", {1, 0, 0, 0, 1}, 50},
      {"pending counts", {1, 0, 3, 0, 0}, 25},
      {"only future", {0, 0, 0, 5, 0}, std::nullopt},
      {"nothing", {}, std::nullopt},
      {"extreme counts", {kMax, kMax, kMax, kMax, kMax}, 25},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(completionPercent(c.tally), c.percent);
  }
}

// Three daily habits, today Friday 15 March (four days of the week counted):
// `rising` did 3 of 4 days against 1 of 4 the week before, `falling` 1
// against 2, and `fresh` started this Monday and did all 4.
class PeriodComparisonMakeTest : public testing::Test {
 protected:
  PeriodComparisonMakeTest() {
    const LocalDate start(2024, 2, 1);
    const LocalDate monday(2024, 3, 11);
    plans_.emplace_back(rising_, start, std::vector<ScheduleRule>{{Cadence::daily, {}, start}},
                        std::vector<DayRange>{}, std::nullopt, HabitMeasure::check);
    plans_.emplace_back(falling_, start, std::vector<ScheduleRule>{{Cadence::daily, {}, start}},
                        std::vector<DayRange>{}, std::nullopt, HabitMeasure::check);
    plans_.emplace_back(fresh_, monday, std::vector<ScheduleRule>{{Cadence::daily, {}, monday}},
                        std::vector<DayRange>{}, std::nullopt, HabitMeasure::check);
    // Marks on 4 and 5 March fall in the earlier week, those from 11 March in the running one. A
    // past day without a mark counts as missed.
    for (int d : {4, 11, 12, 13}) marks_.push_back({rising_, LocalDate(2024, 3, d), true, 0});
    for (int d : {4, 5, 11}) marks_.push_back({falling_, LocalDate(2024, 3, d), true, 0});
    for (int d : {11, 12, 13, 14}) marks_.push_back({fresh_, LocalDate(2024, 3, d), true, 0});
  }

  StatsEngine engine() const { return StatsEngine(plans_, marks_, kMondayWeeks, LocalDate(2024, 3, 15)); }

  // Initialised before the constructor body runs, so the plans and marks built there can use the
  // ids.
  const Uuid rising_ = Uuid::generate();
  const Uuid falling_ = Uuid::generate();
  const Uuid fresh_ = Uuid::generate();
  std::vector<HabitPlan> plans_;
  std::vector<CompletionMark> marks_;
};

TEST_F(PeriodComparisonMakeTest, RatesAndHabitChanges) {
  const auto comparison = PeriodComparison::make(week({2024, 3, 15}), false, std::nullopt, engine());
  ASSERT_TRUE(comparison.has_value());
  EXPECT_TRUE(comparison->isPartial);
  EXPECT_EQ(comparison->previous.window, days({2024, 3, 4}, {2024, 3, 7}));
  EXPECT_EQ(comparison->addedHabits, (std::unordered_set<Uuid>{fresh_}));
  EXPECT_TRUE(comparison->removedHabits.empty());
  // 8 of 12 days (67 %) against 3 of 8 (37.5 %, rounded to 38).
  EXPECT_EQ(PeriodComparison::rateDelta(*comparison, PeriodKind::day), 29);
  // None of the three habits is weekly, so that unit has no rate to subtract.
  EXPECT_EQ(PeriodComparison::rateDelta(*comparison, PeriodKind::week), std::nullopt);

  // Only habits with a rate on both sides get a change: `rising` goes from 25 to 75, `falling`
  // from 50 to 25, and `fresh` has no earlier rate.
  const auto changes = PeriodComparison::habitChanges(*comparison, PeriodKind::day);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].id, rising_);
  EXPECT_EQ(changes[0].points, 50);
  EXPECT_EQ(changes[0].current, (Tally{3, 1, 0, 0, 0}));
  EXPECT_EQ(changes[1].id, falling_);
  EXPECT_EQ(changes[1].points, -25);
}

TEST_F(PeriodComparisonMakeTest, CommonOnlyDropsNewHabitsFromTheReports) {
  const auto comparison = PeriodComparison::make(week({2024, 3, 15}), true, std::nullopt, engine());
  ASSERT_TRUE(comparison.has_value());
  // With the flag set, `fresh` leaves the tallies but is still named as added. The rates are then
  // 50 and 38, each rounded before the subtraction: 12, where the exact 12.5 would round to 13.
  EXPECT_FALSE(comparison->current.perHabit.contains(fresh_));
  EXPECT_EQ(comparison->addedHabits, (std::unordered_set<Uuid>{fresh_}));
  // 4 of 8 against 3 of 8.
  EXPECT_EQ(PeriodComparison::rateDelta(*comparison, PeriodKind::day), 12);
}

TEST_F(PeriodComparisonMakeTest, AChosenTargetReplacesThePreviousPeriod) {
  // Today Friday 15 March; the week of 4 March against the running week: 4 days each.
  const auto comparison =
      PeriodComparison::make(week({2024, 3, 4}), false, std::nullopt, engine(), week({2024, 3, 15}));
  ASSERT_TRUE(comparison.has_value());
  EXPECT_TRUE(comparison->isPartial);
  // The running target limits the ended week too, to four days. As `fresh` is active only in the
  // target, it now counts as removed.
  EXPECT_EQ(comparison->current.window, days({2024, 3, 4}, {2024, 3, 7}));
  EXPECT_EQ(comparison->previous.window, days({2024, 3, 11}, {2024, 3, 14}));
  EXPECT_EQ(comparison->removedHabits, (std::unordered_set<Uuid>{fresh_}));
}

TEST(PeriodComparisonTest, EqualChangesKeepTheEngineOrder) {
  std::vector<Uuid> ids;
  for (int i = 0; i < 6; ++i) ids.push_back(Uuid::generate());
  const Period period = week({2024, 3, 4});
  WindowReport report{period, period.range(), {}, {}, {}, {}};
  PeriodComparison comparison{report, report, false, {}, {}};
  // Each habit moves from 1 of 4 to 1 of 2, 25 points up, so points alone cannot order them.
  for (const Uuid& id : ids) {
    comparison.current.perHabit[id].daily = {1, 1, 0, 0, 0};
    comparison.previous.perHabit[id].daily = {1, 3, 0, 0, 0};
  }
  // A result ordered by id or by map position would be the same in both rounds and fail one of
  // them; passing both shows that ties follow the engine.
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    std::vector<HabitPlan> plans;
    for (int i = 0; i < 6; ++i) {
      const Uuid& id = ids[static_cast<std::size_t>(reversed ? 5 - i : i)];
      plans.emplace_back(id, LocalDate(2024, 1, 1), std::vector<ScheduleRule>{}, std::vector<DayRange>{}, std::nullopt,
                         HabitMeasure::check);
    }
    // The engine has no marks: it is passed for its habit order, and the tallies come from the
    // comparison built above.
    const StatsEngine engine(plans, {}, kMondayWeeks, LocalDate(2024, 3, 15));
    std::vector<Uuid> order;
    for (const HabitChange& change : PeriodComparison::habitChanges(comparison, PeriodKind::day, &engine)) {
      order.push_back(change.id);
    }
    std::vector<Uuid> expected;
    for (const HabitPlan& plan : engine.habits()) expected.push_back(plan.id());
    EXPECT_EQ(order, expected);
  }
}

TEST_F(PeriodComparisonMakeTest, PreviousPeriods) {
  const StatsEngine e = engine();
  // On 15 March the month has 14 elapsed days, so February is cut to its first 14.
  const struct {
    const char* name;
    Period period;
    std::optional<DayRange> previousWindow;
  } kCases[] = {
      {"yesterday against the day before", Period::containing(PeriodKind::day, {2024, 3, 14}, kMondayWeeks),
       DayRange(LocalDate(2024, 3, 13))},
      {"today has no elapsed day", Period::containing(PeriodKind::day, {2024, 3, 15}, kMondayWeeks), std::nullopt},
      {"March against February", month({2024, 3, 1}), days({2024, 2, 1}, {2024, 2, 14})},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto comparison = PeriodComparison::make(c.period, false, std::nullopt, e);
    ASSERT_EQ(comparison.has_value(), c.previousWindow.has_value());
    if (comparison) {
      EXPECT_EQ(comparison->previous.window, *c.previousWindow);
    }
  }
}

}  // namespace
}  // namespace quelto
