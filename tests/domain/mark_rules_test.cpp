/*
 * Checks how a mark state and an optional amount, read against a habit's measure and its target
 * for the day, become the completion to store, or no completion at all. planOf builds the habit
 * for a table row, and completionValues produces the result that is compared. The remaining tests
 * pin two text forms: the key made of habit identifier and day, and the raw names of the states.
 * Amounts are in thousandths, so 1000 is one unit.
 */
#include "domain/mark_rules.h"

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "domain/schedule_rule.h"

namespace quelto {
namespace {

// Lies after the 1 January 2025 date given to the plan and its rule, so the rule's target is in
// force on this day.
const LocalDate kDay(2025, 3, 10);

// With withRule false the rule list stays empty and dayTarget goes unused, which is how the
// atLeast default norm of 1000 is reached.
HabitPlan planOf(HabitMeasure measure, std::optional<std::int64_t> dayTarget, bool withRule = true) {
  std::vector<ScheduleRule> rules;
  if (withRule) rules.push_back(ScheduleRule{Cadence::daily, {}, LocalDate(2025, 1, 1), std::nullopt, dayTarget});
  return HabitPlan(Uuid::generate(), LocalDate(2025, 1, 1), rules, {}, std::nullopt, measure);
}

TEST(MarkRulesTest, StateAndAmountGiveTheStoredCompletion) {
  using V = std::optional<CompletionValues>;
  // An expected V{} means that no completion is kept, which differs from {false, 0}, a kept
  // completion that says not done. For atMost, notDone without an amount must still record an
  // excess: a limit of 2000 gives 2000 + 1000 = 3000. With a limit of INT64_MAX that sum would
  // overflow, so the limit is capped before the unit is added.
  const struct {
    const char* name;
    HabitMeasure measure;
    std::optional<std::int64_t> target;
    bool withRule;
    MarkState state;
    std::optional<std::int64_t> amount;
    V expected;
  } kCases[] = {
      {"check done ignores amount", HabitMeasure::check, {}, true, MarkState::done, 5000, CompletionValues{true, 0}},
      {"check notDone keeps a row", HabitMeasure::check, {}, true, MarkState::notDone, {}, CompletionValues{false, 0}},
      {"cleared with amount", HabitMeasure::atLeast, 1000, true, MarkState::cleared, 5000, V{}},
      {"atLeast done below norm: the amount decides", HabitMeasure::atLeast, 1000, true, MarkState::done, 500,
       CompletionValues{false, 500}},
      {"atLeast notDone at norm is done", HabitMeasure::atLeast, 1000, true, MarkState::notDone, 1000,
       CompletionValues{true, 1000}},
      {"atLeast done without amount takes the norm", HabitMeasure::atLeast, 2500, true, MarkState::done, {},
       CompletionValues{true, 2500}},
      {"atLeast without rules: norm 1000", HabitMeasure::atLeast, {}, false, MarkState::done, {},
       CompletionValues{true, 1000}},
      {"atLeast norm below 1 is 1", HabitMeasure::atLeast, -5, true, MarkState::done, {}, CompletionValues{true, 1}},
      {"zero amount counts as none", HabitMeasure::atLeast, 1000, true, MarkState::notDone, 0,
       CompletionValues{false, 0}},
      {"negative amount counts as none", HabitMeasure::atLeast, 1000, true, MarkState::done, -3,
       CompletionValues{true, 1000}},
      {"atMost done keeps nothing", HabitMeasure::atMost, 2000, true, MarkState::done, {}, V{}},
      {"atMost relapse is one unit over", HabitMeasure::atMost, 2000, true, MarkState::notDone, {},
       CompletionValues{false, 3000}},
      {"atMost without target: limit 0", HabitMeasure::atMost, {}, true, MarkState::notDone, {},
       CompletionValues{false, 1000}},
      {"atMost huge limit is capped first", HabitMeasure::atMost, INT64_MAX, true, MarkState::notDone, {},
       CompletionValues{true, kHabitAmountCap + 1000}},
      {"atMost amount within limit", HabitMeasure::atMost, 2000, true, MarkState::notDone, 2000,
       CompletionValues{true, 2000}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(completionValues(c.state, c.amount, kDay, planOf(c.measure, c.target, c.withRule)), c.expected);
  }
}

TEST(MarkRulesTest, HabitDayKeyIsUpperCaseIdentifierAndEightDigitDay) {
  const auto id = *Uuid::parse("0a1b2c3d-4e5f-6789-abcd-ef0123456789");
  EXPECT_EQ(markClockKey(id, LocalDate(2025, 3, 7)), "0A1B2C3D-4E5F-6789-ABCD-EF0123456789|20250307");
}

// Matching is exact and case-sensitive, and unknown text gives nullopt instead of a default state.
TEST(MarkRulesTest, StatesReadOnlyTheirOwnRawValues) {
  EXPECT_EQ(markStateFromRawValue("notDone"), MarkState::notDone);
  EXPECT_EQ(markStateFromRawValue("skipped"), std::nullopt);
  EXPECT_EQ(markStateFromRawValue("Done"), std::nullopt);
}

}  // namespace
}  // namespace quelto
