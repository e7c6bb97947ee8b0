/*
 * Checks how a goal's spec and its log items become one summary of fraction, headline, detail and
 * short value. Savings add the log values to the starting amount, while measured goals take the
 * measurement with the latest date and compare it with the start. Steps and manual goals are
 * summarised here from the spec with an empty log. Most expected texts are built with the same
 * formatting helpers as the program, and the last test pins the literal Russian output.
 */
#include "domain/goal_progress_summary.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

// The two ends of the 64-bit range, used where plain subtraction or negation would overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// A fresh id for every item keeps entries distinct even when their date and value are equal.
GoalLogItem item(LocalDate date, std::int64_t value, double createdAt = 0) {
  return {Uuid::generate(), date, value, Instant(createdAt)};
}

GoalSpec spec(GoalKind kind) {
  GoalSpec s;
  s.kind = kind;
  return s;
}

// Amounts are in minor units of the currency, so 30'000 stands for 300 roubles.
std::string rub(std::int64_t amount) { return Money::text(amount, "RUB"); }
// Measurements are in thousandths of the unit, so 77'500 stands for 77.5 kg.
std::string kg(std::int64_t milli) { return milliValueText(milli, "кг"); }

// A goal marked achieved has the fraction 1 even with no steps to count, where the fraction is
// otherwise absent. With steps, 2 of 5 gives 0.4 and the short value "2/5".
TEST(GoalProgressSummaryTest, StepsAndManual) {
  GoalSpec twoOfFive = spec(GoalKind::steps);
  twoOfFive.stepsDone = 2;
  twoOfFive.stepsTotal = 5;
  GoalSpec noSteps = spec(GoalKind::steps);
  GoalSpec noStepsAchieved = noSteps;
  noStepsAchieved.isAchieved = true;
  GoalSpec manualAchieved = spec(GoalKind::manual);
  manualAchieved.isAchieved = true;
  const struct {
    const char* name;
    GoalSpec spec;
    GoalProgressSummary expected;
  } kCases[] = {
      {"two of five steps", twoOfFive,
       {0.4, localizedFormat("Этапы: %lld из %lld", {std::int64_t{2}, std::int64_t{5}}), std::nullopt, "2/5"}},
      {"no steps yet", noSteps, {std::nullopt, "Шагов пока нет", std::nullopt, std::nullopt}},
      {"no steps, achieved", noStepsAchieved, {1.0, "Цель достигнута", std::nullopt, std::nullopt}},
      {"manual", spec(GoalKind::manual),
       {std::nullopt, "Результат подтверждается вручную", std::nullopt, std::nullopt}},
      {"manual, achieved", manualAchieved, {1.0, "Цель достигнута", std::nullopt, "Готово"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GoalProgressSummary::make(c.spec, {}), c.expected);
  }
}

// The saved amount is the start plus the sum of the entries, withdrawals included: 20'000 + 30'000
// - 5'000 = 45'000, which is 0.45 of 100'000 and leaves 55'000. The fraction stays within 0 and 1,
// but the saved amount is shown uncapped, as with 120'000 of 100'000. A zero target gives no
// fraction, which avoids a division by zero. The lowest start is shown as -kMax, whose magnitude
// can be represented.
TEST(GoalProgressSummaryTest, Savings) {
  const std::vector<GoalLogItem> part = {item({2024, 3, 1}, 30'000), item({2024, 3, 2}, -5'000)};
  const struct {
    const char* name;
    std::int64_t target, start;
    std::vector<GoalLogItem> items;
    std::optional<double> fraction;
    std::int64_t saved;
    std::string detail;
  } kCases[] = {
      {"under way", 100'000, 20'000, part, 0.45, 45'000, localizedFormat("Осталось %@", {rub(55'000)})},
      {"collected, capped at 1", 100'000, 20'000, {item({2024, 3, 1}, 100'000)}, 1.0, 120'000, "Сумма собрана"},
      {"no target", 0, 0, {}, std::nullopt, 0, localizedFormat("Осталось %@", {rub(0)})},
      {"no target, saved below zero", 0, 0, {item({2024, 3, 1}, -300)}, std::nullopt, -300,
       localizedFormat("Осталось %@", {rub(300)})},
      {"written off below zero", 1'000, 0, {item({2024, 3, 1}, -300)}, 0.0, -300,
       localizedFormat("Осталось %@", {rub(1'300)})},
      {"extreme remainder clamps", kMax, kMin, {}, 0.0, -kMax, localizedFormat("Осталось %@", {rub(kMax)})},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalSpec s = spec(GoalKind::savings);
    s.currencyCode = "RUB";
    s.targetMinor = c.target;
    s.startMinor = c.start;
    const GoalProgressSummary summary = GoalProgressSummary::make(s, c.items);
    EXPECT_EQ(summary.fraction, c.fraction);
    EXPECT_EQ(summary.headline, localizedFormat("%@ из %@", {rub(c.saved), rub(c.target)}));
    EXPECT_EQ(summary.detail, c.detail);
    EXPECT_EQ(summary.value, rub(c.saved));
  }
}

// For a change goal goalMilli is the size of the change, for a target goal it is the value to
// reach. Losing 5 kg from 80 with 77.5 measured gives 2.5 / 5 = 0.5, while the same measurement
// under a goal to gain stays at 0 and still shows the signed change.
TEST(GoalProgressSummaryTest, MeasuredGoals) {
  GoalSpec lose5 = spec(GoalKind::change);
  lose5.metricName = "Вес";
  lose5.unit = "кг";
  lose5.startMilli = 80'000;
  lose5.goalMilli = -5'000;  // the sign is dropped; the direction decides
  lose5.direction = ChangeDirection::decrease;
  GoalSpec gain = lose5;
  // An empty metric name makes the detail fall back to the general label for the last measurement.
  gain.metricName = "";
  gain.goalMilli = 2'000;
  gain.direction = ChangeDirection::increase;
  GoalSpec score = spec(GoalKind::target);
  score.unit = "кг";
  score.startMilli = 90'000;
  // With the goal equal to the start there is no distance to divide by, so the fraction is absent.
  score.goalMilli = 90'000;
  // Listed newest first, so the expected 77'500 shows that the date picks the latest measurement,
  // not the position in the list.
  const std::vector<GoalLogItem> down = {item({2024, 3, 2}, 77'500), item({2024, 3, 1}, 79'000)};
  const struct {
    const char* name;
    GoalSpec spec;
    std::vector<GoalLogItem> items;
    GoalProgressSummary expected;
  } kCases[] = {
      {"lose 5 kg, halfway", lose5, down,
       {0.5, localizedFormat("%@ от старта · цель %@", {signedMilliValueText(-2'500, "кг"), kg(5'000)}),
        localizedFormat("%@: %@", {std::string("Вес"), kg(77'500)}), kg(77'500)}},
      {"gain, moving the wrong way", gain, down,
       {0.0, localizedFormat("%@ от старта · цель %@", {signedMilliValueText(-2'500, "кг"), kg(2'000)}),
        localizedFormat("%@: %@", {std::string("Последний замер"), kg(77'500)}), kg(77'500)}},
      {"target equal to start", score, {item({2024, 3, 1}, 95'000)},
       {std::nullopt, localizedFormat("%@ из %@", {kg(95'000), kg(90'000)}),
        localizedFormat("%@: %@", {std::string("Последний замер"), kg(95'000)}), kg(95'000)}},
      {"no measurements", lose5, {},
       {std::nullopt, "Нет данных", localizedFormat("Старт: %@", {kg(80'000)}), std::nullopt}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GoalProgressSummary::make(c.spec, c.items), c.expected);
  }
}

// The change from kMax to kMin does not fit in 64 bits and is held at -kMax. The size of the goal,
// the magnitude of kMin, does not fit either and becomes kMax. The movement is downward under an
// increase goal, so the fraction is 0.
TEST(GoalProgressSummaryTest, ExtremeMeasurementsNeitherOverflowNorTrap) {
  GoalSpec s = spec(GoalKind::change);
  s.startMilli = kMax;
  s.goalMilli = kMin;
  s.direction = ChangeDirection::increase;
  const GoalProgressSummary summary = GoalProgressSummary::make(s, {item({2024, 3, 1}, kMin)});
  EXPECT_EQ(summary.fraction, 0.0);
  EXPECT_EQ(summary.headline, localizedFormat("%@ от старта · цель %@", {signedMilliValueText(-kMax, ""),
                                                                         milliValueText(kMax, "")}));
}

TEST(GoalProgressSummaryTest, RussianTexts) {
  // Kept as a named local so that the Russian environment stays in place until the end of the
  // test.
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  setAppLanguage("ru");
  GoalSpec s = spec(GoalKind::change);
  s.unit = "кг";
  s.startMilli = 80'000;
  s.goalMilli = 5'000;
  s.direction = ChangeDirection::decrease;
  EXPECT_EQ(GoalProgressSummary::make(s, {item({2024, 3, 1}, 77'500)}).headline,
            "\u22122,5\u00A0кг от старта · цель 5\u00A0кг");
}

}  // namespace
}  // namespace quelto
