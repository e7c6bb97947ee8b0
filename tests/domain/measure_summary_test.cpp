/*
 * Checks the figures derived from a goal's measurement log: latest and previous entries, changes
 * over a step, a week or a range, progress, and milestones. The tests build a MeasureSummary from
 * a start value, a goal value and a list of items, often deliberately out of date order, and query
 * it directly. Values are integers in thousandths, and differences that do not fit in 64 bits are
 * expected to clamp instead of wrapping. A figure that cannot be computed is an empty optional,
 * not zero.
 */
#include "domain/measure_summary.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "domain/goal_spec.h"

namespace quelto {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Every item gets a fresh identifier. createdAt matters only where a test has several items on one
// day, so it defaults to 0.
GoalLogItem item(LocalDate date, std::int64_t value, double createdAt = 0) {
  return {Uuid::generate(), date, value, Instant(createdAt)};
}

// Start 80 000 and change 5 000 downwards put the goal at 75 000, the base for the worked numbers
// in the tests below.
MeasureSummary decreaseBy5kgFrom80(std::vector<GoalLogItem> items) {
  return {GoalKind::change, 80'000, 5'000, ChangeDirection::decrease, std::move(items)};
}

TEST(MeasureSummaryTest, LatestIsByDateThenEntryTime) {
  // Entered out of order: the later entry of the same day wins, even with a
  // smaller value; a later day beats an earlier entry time.
  const MeasureSummary s = decreaseBy5kgFrom80({item({2024, 3, 2}, 79'000, 50), item({2024, 3, 2}, 78'000, 100),
                                                item({2024, 3, 1}, 81'000, 500)});
  EXPECT_EQ(s.latestItem()->value, 78'000);
  EXPECT_EQ(s.previousItem()->value, 79'000);
  // The step runs from the previous entry to the latest: 78 000 - 79 000 = -1 000.
  EXPECT_EQ(s.lastStepChange(), -1'000);

  // One entry is enough for a latest item, but a previous item and a step need two.
  const MeasureSummary one = decreaseBy5kgFrom80({item({2024, 3, 1}, 81'000)});
  EXPECT_FALSE(one.previousItem().has_value());
  EXPECT_FALSE(one.lastStepChange().has_value());
  EXPECT_FALSE(decreaseBy5kgFrom80({}).latestItem().has_value());
}

// Progress is the change so far divided by the required change, held between 0 and 1. From 100 000
// to a target of 60 000, a reading of 90 000 gives -10 000 / -40 000 = 0.25. For a change goal the
// direction sets the sign and the goal's own sign is dropped. For a target goal the sign comes
// from target minus start, whatever the direction says. A required change of 0 has no fraction, as
// it would be the divisor.
TEST(MeasureSummaryTest, RequiredChangeAndProgress) {
  const struct {
    const char* name;
    MeasureSummary summary;
    std::int64_t required;
    std::optional<double> fraction;
  } kCases[] = {
      {"decrease halfway", decreaseBy5kgFrom80({item({2024, 3, 1}, 77'500)}), -5'000, 0.5},
      {"decrease, goal sign ignored",
       {GoalKind::change, 80'000, -5'000, ChangeDirection::decrease, {item({2024, 3, 1}, 77'500)}}, -5'000, 0.5},
      {"wrong way is 0", decreaseBy5kgFrom80({item({2024, 3, 1}, 81'000)}), -5'000, 0.0},
      {"overshoot is 1", decreaseBy5kgFrom80({item({2024, 3, 1}, 74'000)}), -5'000, 1.0},
      {"increase", {GoalKind::change, 10'000, -2'000, ChangeDirection::increase, {item({2024, 3, 1}, 10'500)}},
       2'000, 0.25},
      {"no items", decreaseBy5kgFrom80({}), -5'000, std::nullopt},
      {"target equal to start", {GoalKind::target, 90'000, 90'000, ChangeDirection::increase,
       {item({2024, 3, 1}, 95'000)}}, 0, std::nullopt},
      {"target below start", {GoalKind::target, 100'000, 60'000, ChangeDirection::increase,
       {item({2024, 3, 1}, 90'000)}}, -40'000, 0.25},
      {"extreme target", {GoalKind::target, kMin, kMax, ChangeDirection::increase, {item({2024, 3, 1}, kMax)}},
       kMax, 1.0},
      {"extreme change", {GoalKind::change, kMax, kMin, ChangeDirection::decrease, {item({2024, 3, 1}, kMin)}},
       -kMax, 1.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.summary.requiredChange(), c.required);
    // Exact comparison of doubles works here because 0, 0.25, 0.5 and 1 have exact binary forms.
    EXPECT_EQ(c.summary.progressFraction(), c.fraction);
  }
}

// The window is today and the six days before it, here 4 to 10 March. The change runs to the last
// item inside it from the last item before it or, failing that, from the first item inside.
TEST(MeasureSummaryTest, WeekChange) {
  const LocalDate today(2024, 3, 10);
  const GoalLogItem before = item({2024, 3, 1}, 70'000);
  const GoalLogItem first = item({2024, 3, 5}, 71'000);
  const GoalLogItem last = item({2024, 3, 9}, 72'500);
  // In the six-days-back row the item of 4 March must count as inside, leaving 3 March as the
  // baseline: 72 500 - 1 000 = 71 500. A window one day shorter would use 3 000 and give 69 500.
  const struct {
    const char* name;
    std::vector<GoalLogItem> items;
    std::optional<std::int64_t> expected;
  } kCases[] = {
      {"baseline before the window", {last, before, first}, 2'500},
      {"two in the window", {first, last}, 1'500},
      {"one in the window", {last}, std::nullopt},
      {"nothing in the window", {before}, std::nullopt},
      {"window starts six days back", {item({2024, 3, 3}, 1'000), item({2024, 3, 4}, 3'000), last}, 71'500},
      {"future items are outside", {first, last, item({2024, 3, 11}, 99'000)}, 1'500},
      {"extreme values clamp", {item({2024, 3, 1}, kMin), item({2024, 3, 9}, kMax)}, kMax},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decreaseBy5kgFrom80(c.items).weekChange(today), c.expected);
  }
}

// The same baseline rule applies to a given range with both ends included. With the 3 March item
// the result is 79 000 - 80 000 = -1 000; without it, monday becomes the reference and the result
// is 79 000 - 79 200 = -200.
TEST(MeasureSummaryTest, ChangeInRange) {
  const DayRange week(LocalDate(2024, 3, 4), LocalDate(2024, 3, 10));
  const GoalLogItem before = item({2024, 3, 3}, 80'000);
  const GoalLogItem monday = item({2024, 3, 4}, 79'200);
  const GoalLogItem sunday = item({2024, 3, 10}, 79'000);
  const struct {
    const char* name;
    std::vector<GoalLogItem> items;
    std::optional<std::int64_t> expected;
  } kCases[] = {
      {"reference before the week", {sunday, monday, before}, -1'000},
      {"two inside, nothing before", {monday, sunday}, -200},
      {"one inside, nothing before", {sunday}, std::nullopt},
      {"none inside", {before, item({2024, 3, 11}, 1)}, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decreaseBy5kgFrom80(c.items).changeInRange(week), c.expected);
  }
}

// The clamp is symmetric: the lower bound is -kMax, not kMin, so a clamped change can still be
// negated.
TEST(MeasureSummaryTest, LastStepChangeNeverOverflows) {
  EXPECT_EQ(decreaseBy5kgFrom80({item({2024, 3, 1}, kMax), item({2024, 3, 2}, kMin)}).lastStepChange(), -kMax);
  EXPECT_EQ(decreaseBy5kgFrom80({item({2024, 3, 1}, kMin), item({2024, 3, 2}, kMax)}).lastStepChange(), kMax);
}

TEST(MeasureSummaryTest, MilestonesOfAWeightGoal) {
  // Each measurement stands alone: 79 000 after 78 750 keeps the quarter.
  const MeasureSummary s = decreaseBy5kgFrom80({item({2024, 3, 1}, 78'750), item({2024, 3, 8}, 79'000)});
  // Quarters of the 5 000 decrease are 1 250 apart, so the first lies at 80 000 - 1 250 = 78 750.
  // A milestone not yet reached has its value but no day.
  const std::vector<GoalMilestone> expected = {{0.25, LocalDate(2024, 3, 1), 78'750},
                                               {0.5, std::nullopt, 77'500},
                                               {0.75, std::nullopt, 76'250},
                                               {1.0, std::nullopt, 75'000}};
  EXPECT_EQ(s.milestones(), expected);
  EXPECT_EQ(s.milestones()[1].percent(), 50);

  // A single measurement past the goal reaches every quarter on its day.
  for (const GoalMilestone& m : decreaseBy5kgFrom80({item({2024, 4, 1}, 70'000)}).milestones()) {
    EXPECT_EQ(m.reachedOn, LocalDate(2024, 4, 1));
  }
  // A target equal to the start has nothing to divide into quarters, so the list is empty.
  EXPECT_TRUE(MeasureSummary({GoalKind::target, 5, 5, ChangeDirection::increase, {}}).milestones().empty());
}

TEST(MeasureSummaryTest, MilestoneValuesRoundAndNeverOverflow) {
  // A quarter of a 3-unit increase is 0.75, rounded to 1 (halves away from zero).
  const MeasureSummary odd{GoalKind::change, 0, 3, ChangeDirection::increase, {}};
  EXPECT_EQ(odd.milestones()[0].value, 1);
  EXPECT_EQ(odd.milestones()[1].value, 2);  // 1.5
  // The true change, kMin - (kMax - 10), does not fit and clamps to -kMax, so the final milestone
  // is kMax - 10 - kMax = -10.
  const MeasureSummary huge{GoalKind::target, kMax - 10, kMin, ChangeDirection::increase, {}};
  const auto m = huge.milestones();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[3].value, -10);  // start − INT64_MAX (the required change clamps)
}

TEST(MeasureSummaryTest, FromSpecTakesTheMeasuredFields) {
  GoalSpec spec;
  spec.kind = GoalKind::target;
  spec.startMilli = 1;
  spec.goalMilli = 9;
  spec.direction = ChangeDirection::increase;
  // This amount must not reach the summary: start is expected to be 1, from startMilli.
  spec.startMinor = 500;
  const MeasureSummary s = MeasureSummary::fromSpec(spec, {});
  EXPECT_EQ(s.start, 1);
  EXPECT_EQ(s.goalValue, 9);
  EXPECT_EQ(s.kind, GoalKind::target);
}

}  // namespace
}  // namespace quelto
