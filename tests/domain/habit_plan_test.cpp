/*
 * Checks the plan of a habit: on which days it is active, which schedule rule governs a day, and
 * what amount that day asks for. Activity comes from the start, the archive day and the pauses,
 * while scheduling and day targets come from the rule in force, so the two are tested apart. A
 * rule governs from its own day until a later one takes over. The last test covers the text forms
 * of cadences and measures, which are matched exactly.
 */
#include "domain/habit_plan.h"

#include <limits>

#include <gtest/gtest.h>

#include "domain/decoding_error.h"
#include "support/domain_printers.h"

namespace quelto {
namespace {

// Extreme values stand in for weekday numbers and day targets that no ordinary input would hold.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

LocalDate day(std::int64_t y, std::int64_t m, std::int64_t d) { return LocalDate(y, m, d); }

// Weekdays are numbered from 1 for Monday to 7 for Sunday. They matter for the weekdays cadence
// and may be left empty for the others.
ScheduleRule rule(Cadence cadence, LocalDate from, std::vector<std::int64_t> weekdays = {},
                  std::optional<std::int64_t> dayTarget = std::nullopt) {
  return ScheduleRule{cadence, std::move(weekdays), from, std::nullopt, dayTarget};
}

// The fixed start of 1 January 2024 does not limit rule lookup: a day in 2023 still finds a rule.
HabitPlan plan(std::vector<ScheduleRule> rules, HabitMeasure measure = HabitMeasure::check) {
  return HabitPlan(Uuid::generate(), day(2024, 1, 1), std::move(rules), {}, std::nullopt, measure);
}

// The start day counts as active and the archive day does not. A pause includes both of its ends,
// so with a pause from 10 to 12 March the habit stops after the 9th and resumes on the 13th.
TEST(HabitPlanTest, ActiveFromStartUntilArchiveOutsidePauses) {
  const HabitPlan p(Uuid::generate(), day(2024, 3, 1), {}, {DayRange(day(2024, 3, 10), day(2024, 3, 12))},
                    day(2024, 3, 20), HabitMeasure::check);
  const struct {
    LocalDate day;
    bool active;
  } kCases[] = {{day(2024, 3, 1), true},   {day(2024, 3, 9), true},   {day(2024, 3, 13), true},
                {day(2024, 3, 19), true},  {day(2024, 2, 29), false}, {day(2024, 3, 10), false},
                {day(2024, 3, 12), false}, {day(2024, 3, 20), false}, {day(2024, 4, 1), false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day.text());
    EXPECT_EQ(p.isActive(c.day), c.active);
  }
}

// Asking from 10 March, the first pause leads to the 13th, the adjoining one to the 15th, and the
// overlapping one still covers that day, so the answer is the 16th. Stopping after one jump would
// return a paused day. The result is absent when the range ends before an active day is found.
TEST(HabitPlanTest, FirstActiveDayAgreesWithActiveDays) {
  // Two pauses back to back and one overlapping them, so the jump over a
  // pause lands in the next one.
  const HabitPlan p(Uuid::generate(), day(2024, 3, 1), {},
                    {DayRange(day(2024, 3, 10), day(2024, 3, 12)), DayRange(day(2024, 3, 13), day(2024, 3, 14)),
                     DayRange(day(2024, 3, 11), day(2024, 3, 15))},
                    day(2024, 3, 20), HabitMeasure::check);
  const struct {
    DayRange range;
    std::optional<LocalDate> first;
  } kCases[] = {{DayRange(day(2024, 2, 20), day(2024, 3, 5)), day(2024, 3, 1)},
                {DayRange(day(2024, 3, 10), day(2024, 3, 18)), day(2024, 3, 16)},
                {DayRange(day(2024, 3, 10), day(2024, 3, 15)), std::nullopt},
                {DayRange(day(2024, 3, 19), day(2024, 3, 25)), day(2024, 3, 19)},
                {DayRange(day(2024, 3, 20), day(2024, 3, 25)), std::nullopt},
                {DayRange(day(2024, 2, 1), day(2024, 2, 20)), std::nullopt}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.range.start().text());
    EXPECT_EQ(p.firstActiveDay(c.range), c.first);
    // A plain day-by-day walk with isActive serves as the reference, so the two methods cannot
    // drift apart unnoticed.
    std::optional<LocalDate> walked;
    for (const LocalDate d : c.range.days()) {
      if (p.isActive(d)) {
        walked = d;
        break;
      }
    }
    EXPECT_EQ(walked, c.first);
  }
}

// The lookup picks the last rule whose day is not after the one asked about: 29 February is still
// daily, and 1 March is already under the weekdays rule. Dates before the first rule fall back to
// that rule instead of having none.
TEST(HabitPlanTest, RuleInForceTakesEffectFromItsDay) {
  // Given out of order: the plan sorts by the day each rule takes effect.
  const HabitPlan p = plan({rule(Cadence::weekdays, day(2024, 3, 1), {1, 3, 5}), rule(Cadence::daily, day(2024, 1, 1))});
  const struct {
    LocalDate day;
    Cadence cadence;
    bool scheduled;
  } kCases[] = {
      {day(2023, 12, 31), Cadence::daily, true},     // before every rule: the earliest governs
      {day(2024, 2, 15), Cadence::daily, true},
      {day(2024, 2, 29), Cadence::daily, true},
      {day(2024, 3, 1), Cadence::weekdays, true},    // Friday
      {day(2024, 3, 4), Cadence::weekdays, true},    // Monday
      {day(2024, 3, 5), Cadence::weekdays, false},   // Tuesday
      {day(2024, 3, 10), Cadence::weekdays, false},  // Sunday
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day.text());
    const ScheduleRule* r = p.rule(c.day);
    // Must stop the test here, since the pointer is dereferenced next.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->cadence, c.cadence);
    EXPECT_EQ(r->isScheduled(c.day), c.scheduled);
  }
  // A plan without rules has nothing to fall back on, so callers have to be ready for null.
  EXPECT_EQ(plan({}).rule(day(2024, 3, 1)), nullptr);
}

// Two rules start on 1 March, and the one given last governs. Sorting by day therefore has to keep
// the given order of equal days.
TEST(HabitPlanTest, LaterRuleOfTheSameDayWins) {
  const HabitPlan p = plan({rule(Cadence::daily, day(2024, 1, 1)), rule(Cadence::monthly, day(2024, 3, 1)),
                            rule(Cadence::weekly, day(2024, 3, 1))});
  EXPECT_EQ(p.rule(day(2024, 2, 29))->cadence, Cadence::daily);
  EXPECT_EQ(p.rule(day(2024, 3, 1))->cadence, Cadence::weekly);
}

// 5 February 2024 is a Monday and the 6th a Tuesday. 2 March is a Saturday, scheduled because the
// daily rule has replaced the weekdays by then.
TEST(HabitPlanTest, ScheduledByTheRuleInForce) {
  // Weekdays Monday and Wednesday until a daily rule takes over.
  const HabitPlan p = plan({rule(Cadence::weekdays, day(2024, 1, 1), {1, 3}), rule(Cadence::daily, day(2024, 3, 1))});
  const struct {
    LocalDate day;
    bool scheduled;
  } kCases[] = {{day(2024, 2, 5), true}, {day(2024, 2, 6), false}, {day(2024, 3, 2), true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day.text());
    EXPECT_EQ(p.isScheduledByRule(c.day), c.scheduled);
  }
  // With no rule in force a day is simply not scheduled.
  EXPECT_FALSE(plan({}).isScheduledByRule(day(2024, 2, 5)));
}

TEST(HabitPlanTest, WeeklyAndMonthlyRulesScheduleNoParticularDay) {
  for (Cadence cadence : {Cadence::weekly, Cadence::monthly}) {
    // All seven weekdays and a target of seven are set on purpose: even then a weekly or monthly
    // rule names no day, because its goal belongs to the whole period.
    ScheduleRule r = rule(cadence, day(2024, 1, 1), {1, 2, 3, 4, 5, 6, 7});
    r.weeklyTarget = 7;
    for (const LocalDate& d : DayRange(day(2024, 3, 4), day(2024, 3, 10)).days()) EXPECT_FALSE(r.isScheduled(d));
  }
  EXPECT_FALSE(rule(Cadence::weekdays, day(2024, 1, 1), {}).isScheduled(day(2024, 3, 4)));
  // Weekday numbers outside 1–7 from a stored rule match nothing.
  EXPECT_FALSE(rule(Cadence::weekdays, day(2024, 1, 1), {kMin, 0, 8, kMax}).isScheduled(day(2024, 3, 4)));
}

// The measure sets the lower bound and the default. For atLeast a missing target means 1000, one
// whole unit, and a stored value is raised to at least 1, so it can serve as a divisor. For atMost
// zero is meaningful, a limit of none, so missing and negative targets become 0. A check has no
// amount and gives 0 whatever is stored.
TEST(HabitPlanTest, DayTargetByMeasure) {
  const struct {
    const char* name;
    HabitMeasure measure;
    std::optional<std::int64_t> dayTarget;
    std::int64_t expected;
  } kCases[] = {
      {"check ignores a target", HabitMeasure::check, 2500, 0},
      {"atLeast zero", HabitMeasure::atLeast, 0, 1},
      {"atLeast negative", HabitMeasure::atLeast, -5, 1},
      {"atLeast lowest", HabitMeasure::atLeast, kMin, 1},
      {"atLeast absent", HabitMeasure::atLeast, std::nullopt, 1000},
      {"atLeast value", HabitMeasure::atLeast, 2500, 2500},
      {"atLeast highest", HabitMeasure::atLeast, kMax, kMax},
      {"atMost zero", HabitMeasure::atMost, 0, 0},
      {"atMost negative", HabitMeasure::atMost, -5, 0},
      {"atMost absent", HabitMeasure::atMost, std::nullopt, 0},
      {"atMost value", HabitMeasure::atMost, 3000, 3000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const HabitPlan p = plan({rule(Cadence::daily, day(2024, 1, 1), {}, c.dayTarget)}, c.measure);
    EXPECT_EQ(p.dayTarget(day(2024, 3, 1)), c.expected);
    EXPECT_EQ(p.currentDayTarget(), c.expected);
  }
  // Without rules the defaults of the measure apply, as with a rule that has no target.
  EXPECT_EQ(plan({}, HabitMeasure::atLeast).dayTarget(day(2024, 3, 1)), 1000);
  EXPECT_EQ(plan({}, HabitMeasure::atMost).dayTarget(day(2024, 3, 1)), 0);
}

// The current target comes from the rule with the latest day, here 4000 from June, wherever it
// stands in the list. The target for 1 March comes from the February rule instead.
TEST(HabitPlanTest, CurrentDayTargetIsTheLatestRules) {
  const HabitPlan p = plan({rule(Cadence::daily, day(2023, 6, 1), {}, 1000), rule(Cadence::daily, day(2024, 6, 1), {}, 4000),
                            rule(Cadence::daily, day(2024, 2, 1), {}, 2000)},
                           HabitMeasure::atLeast);
  EXPECT_EQ(p.currentDayTarget(), 4000);
  EXPECT_EQ(p.dayTarget(day(2024, 3, 1)), 2000);
}

// The two decoders differ on unknown text: cadenceFromRawValue returns an empty optional, while
// the JSON one throws with the offending value in its message. Weekdays share the day unit with
// daily, because both are judged by single days.
TEST(CadenceTest, RawValuesUnitsAndStoredText) {
  const struct {
    const char* raw;
    Cadence cadence;
    PeriodKind unit;
  } kCases[] = {{"daily", Cadence::daily, PeriodKind::day},
                {"weekdays", Cadence::weekdays, PeriodKind::day},
                {"weekly", Cadence::weekly, PeriodKind::week},
                {"monthly", Cadence::monthly, PeriodKind::month}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(rawValue(c.cadence), c.raw);
    EXPECT_EQ(cadenceFromRawValue(c.raw), c.cadence);
    EXPECT_EQ(cadenceUnit(c.cadence), c.unit);
    EXPECT_EQ(ScheduleRule::cadenceFromJsonText(c.raw), c.cadence);
  }
  EXPECT_EQ(cadenceFromRawValue("Daily"), std::nullopt);
  try {
    // Reaching the next line means that no exception was thrown, which fails the test.
    ScheduleRule::cadenceFromJsonText("yearly");
    FAIL() << "unknown cadence decoded";
  } catch (const DecodingError& e) {
    EXPECT_STREQ(e.what(), "Invalid cadence: yearly");
  }
  EXPECT_EQ(habitMeasureFromRawValue("atMost"), HabitMeasure::atMost);
  EXPECT_EQ(habitMeasureFromRawValue("atmost"), std::nullopt);
}

}  // namespace
}  // namespace quelto
