/*
 * Pins down the table of health metrics: the raw texts that identify metrics, roles and habit
 * kinds, the kind a metric belongs to, and the quantity and labels a habit built on it gets.
 * Lookups are compared with fixed rows, so a changed default, unit or raw text shows up here. The
 * last test follows values recorded per day into tracker entries.
 */
#include "domain/health_metric.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/health_day_value.h"
#include "domain/health_role.h"

namespace quelto {
namespace {

TEST(HealthMetricTest, RawValuesReadBackExactly) {
  std::set<std::string_view> raws;
  for (HealthMetric m : HealthMetric::allCases()) {
    SCOPED_TRACE(std::string(m.rawValue()));
    EXPECT_EQ(HealthMetric::fromRawValue(m.rawValue()), m);
    // The set holds views, not copies, so the raw text must outlive the loop variable m.
    raws.insert(m.rawValue());
  }
  // A set drops duplicates, so its size reaches kCount only if no two metrics share a raw text.
  EXPECT_EQ(raws.size(), HealthMetric::kCount);
  EXPECT_EQ(HealthMetric::allCases().front(), HealthMetric::steps);
  EXPECT_EQ(HealthMetric::allCases().back(), HealthMetric::sugar);
  // Matching is exact: another case, a missing letter, an empty text or a trailing space gives no
  // value instead of a near guess.
  for (const char* bad : {"Steps", "step", "", "steps "}) EXPECT_FALSE(HealthMetric::fromRawValue(bad).has_value());
  for (HealthRole r : HealthRole::allCases()) EXPECT_EQ(HealthRole::fromRawValue(r.rawValue()), r);
  EXPECT_FALSE(HealthRole::fromRawValue("Reference").has_value());
  EXPECT_EQ(HealthHabitKind::fromRawValue("limit"), HealthHabitKind::limit);
  EXPECT_FALSE(HealthHabitKind::fromRawValue("Limit").has_value());
}

TEST(HealthMetricTest, MetricsOfKind) {
  using M = HealthMetric;
  const struct {
    HealthHabitKind kind;
    std::vector<HealthMetric> metrics;
  } kCases[] = {
      {HealthHabitKind::count,
       {M::steps, M::sleep, M::activeEnergy, M::standHours, M::walkRunDistance, M::cyclingDistance, M::swimDistance,
        M::flights, M::water, M::toothbrushing, M::workoutCount}},
      {HealthHabitKind::time, {M::exerciseMinutes, M::mindfulMinutes, M::daylight, M::workoutMinutes}},
      {HealthHabitKind::limit, {M::dietaryEnergy, M::caffeine, M::alcohol, M::sugar}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.kind.rawValue()));
    // Order matters as well as membership, as vectors compare element by element.
    EXPECT_EQ(HealthMetric::metricsOfKind(c.kind), c.metrics);
  }
}

// Without a target the metric's default is used, such as 7'000'000 for steps; a given one, such as
// 20'000 for sugar, passes through unchanged. The direction comes from the metric: alcohol and
// sugar are atMost, the others here atLeast.
TEST(HealthMetricTest, HabitQuantities) {
  const struct {
    const char* name;
    HealthMetric metric;
    std::optional<std::int64_t> target;
    HabitQuantity expected;
  } kCases[] = {
      {"alcohol by default", HealthMetric::alcohol, std::nullopt, {HabitMeasure::atMost, 0, "порций", 0, false}},
      {"toothbrushing, own target", HealthMetric::toothbrushing, 3'000, {HabitMeasure::atLeast, 3'000, "", 0, false}},
      {"daylight by default", HealthMetric::daylight, std::nullopt, {HabitMeasure::atLeast, 30'000, "мин", 0, true}},
      {"steps by default", HealthMetric::steps, std::nullopt,
       {HabitMeasure::atLeast, 7'000'000, "шагов", 0, false}},
      {"sugar, own target", HealthMetric::sugar, 20'000, {HabitMeasure::atMost, 20'000, "г", 0, false}},
      {"workouts counted", HealthMetric::workoutCount, std::nullopt, {HabitMeasure::atLeast, 1'000, "", 0, false}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HealthMetric::habitQuantity(c.target, c.metric), c.expected);
  }
}

TEST(HealthMetricTest, ShownUnitAndTexts) {
  // The unit and the shown unit can differ: workouts have "раз" but show nothing, while water
  // shows its unit.
  EXPECT_EQ(HealthMetric(HealthMetric::workoutCount).unit(), "раз");
  EXPECT_EQ(HealthMetric(HealthMetric::workoutCount).shownUnit(), "");
  EXPECT_EQ(HealthMetric(HealthMetric::exerciseMinutes).shownUnit(), "");
  EXPECT_EQ(HealthMetric(HealthMetric::water).shownUnit(), "мл");
  EXPECT_EQ(HealthMetric(HealthMetric::sleep).title(), "Сон");
  EXPECT_EQ(HealthMetric(HealthMetric::workoutCount).symbol(), "figure.strengthtraining.traditional");
  EXPECT_EQ(HealthRole(HealthRole::action).title(), "Действие плана");
}

TEST(HealthMetricTest, DayValuesBecomeTrackerEntries) {
  const std::vector<HealthDayValue> days = {{LocalDate(2024, 3, 2), 8'000'000, "iPhone"},
                                            {LocalDate(2024, 3, 1), 6'500'000, "Watch"}};
  const std::vector<TrackerEntry> entries = HealthDayValue::trackerEntries(days);
  // Stops the test on a wrong count, since the lines below index both entries.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_NE(entries[0].id, entries[1].id);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entries keep the order of the input, 2 March before 1 March. Their creation time is fixed,
    // so the result does not depend on the clock.
    EXPECT_EQ(entries[i].date, days[i].date);
    EXPECT_EQ(entries[i].value, days[i].value);
    EXPECT_EQ(entries[i].createdAt, Instant::fromUnixSeconds(0));
  }
}

}  // namespace
}  // namespace quelto
