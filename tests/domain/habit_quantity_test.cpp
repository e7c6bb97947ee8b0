/*
 * Checks the amounts of a measured habit: the step offered for entry, the filled share of the
 * target, the tracker that judges a day, and the texts shown. Amounts are whole thousandths of a
 * unit, so 1500 is 1.5 km, and for timed habits a thousandth of a minute. The measure decides
 * whether the target is a norm to reach or a limit not to exceed, and a limit of zero is worded as
 * quitting.
 */
#include "domain/habit_quantity.h"

#include <limits>

#include <gtest/gtest.h>

#include "domain/localization.h"
#include "support/language_test_environment.h"
#include "domain/money.h"

namespace quelto {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Texts are checked in a Russian interface with Russian number formats.
class HabitQuantityTest : public ::testing::Test {
 protected:
  // Built before each test body, so the texts computed while a case table is filled already come
  // out in Russian.
  test::ScopedLanguageEnvironment russian_{"ru_RU", {"ru"}};
};

// A positive step chosen by the user wins, then a timed habit gets 5000, five minutes. Otherwise
// the expected steps above twenty units match a twentieth of the target rounded up to 1, 2 or 5
// times a power of ten: 30000 / 20 = 1500 gives 2000, and 150000 / 20 = 7500 gives 10000. A target
// below one unit is its own step, so one entry does not overshoot it.
TEST_F(HabitQuantityTest, DefaultStep) {
  const struct {
    const char* name;
    std::int64_t target;
    std::int64_t step;
    bool timed;
    std::int64_t expected;
  } kCases[] = {
      {"chosen step even when timed", 30000, 250, true, 250},
      {"timed", 30000, 0, true, 5000},
      {"below one unit", 500, 0, false, 500},
      {"zero", 0, 0, false, 1000},
      {"negative", -5000, -1, false, 1000},
      {"up to twenty units", 20000, 0, false, 1000},
      {"just above", 20001, 0, false, 2000},
      {"leading 3", 30000, 0, false, 2000},
      {"leading 5", 50000, 0, false, 5000},
      {"leading 1", 150000, 0, false, 10000},
      {"leading 9", 99999, 0, false, 5000},
      {"largest", kMax, 0, false, 500000000000000000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HabitQuantity::defaultStep(c.target, c.step, c.timed), c.expected);
  }
}

// The share is held between 0 and 1, and a target of 0 is treated as 1 to avoid dividing by zero:
// 1 / 1 = 1.0. An overused limit, 4500 of 3000, therefore shows as full and not as 1.5.
TEST_F(HabitQuantityTest, Fraction) {
  const struct {
    const char* name;
    std::int64_t amount;
    HabitMeasure measure;
    std::int64_t target;
    double expected;
  } kCases[] = {
      {"quarter", 1000, HabitMeasure::atLeast, 4000, 0.25},
      {"zero norm counts as one thousandth", 1, HabitMeasure::atLeast, 0, 1.0},
      {"norm of one thousandth", 0, HabitMeasure::atLeast, 1, 0.0},
      {"limit overused", 4500, HabitMeasure::atMost, 3000, 1.0},
      {"negative amount", -500, HabitMeasure::atMost, 3000, 0.0},
      {"zero limit with a lapse", 1, HabitMeasure::atMost, 0, 1.0},
      {"check", 0, HabitMeasure::check, 5000, 0.0},
      {"extremes", kMin, HabitMeasure::atLeast, kMax, 0.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(HabitQuantity::fraction(c.amount, c.measure, c.target), c.expected);
  }
}

// Both kinds add up the entries of a day and pass on the same target. The threshold turns the
// judgement around: max for a limit, where staying at or under it is success, and min for a norm.
TEST_F(HabitQuantityTest, TrackerSpecJudgesTheDay) {
  const HabitQuantity limit{HabitMeasure::atMost, 3000, "", 0, false};
  EXPECT_EQ(limit.trackerSpec(), (TrackerSpec{TrackerStyle::counter, TrackerAggregation::sum, PeriodKind::day,
                                              TrackerThreshold::max, 3000, 3000, ""}));
  const HabitQuantity norm{HabitMeasure::atLeast, 5000, "км", 0, false};
  EXPECT_EQ(norm.trackerSpec(), (TrackerSpec{TrackerStyle::number, TrackerAggregation::sum, PeriodKind::day,
                                             TrackerThreshold::min, 5000, 5000, "км"}));
}

TEST_F(HabitQuantityTest, Texts) {
  const HabitQuantity km{HabitMeasure::atLeast, 5000, "км", 0, false};
  const HabitQuantity minutes{HabitMeasure::atLeast, 30000, "мин", 0, true};
  // 29200 thousandths are 29 minutes and 12 seconds, a target that does not fall on a whole
  // minute.
  const HabitQuantity oddTarget{HabitMeasure::atLeast, 29200, "мин", 0, true};
  const HabitQuantity cups{HabitMeasure::atMost, 3000, "", 0, false};
  const HabitQuantity quit{HabitMeasure::atMost, 0, "", 0, false};
  const HabitQuantity check{HabitMeasure::check, 0, "", 0, false};
  // Only the unit texts go through the formatter. Amounts such as "1,5" are literal, which pins
  // the decimal comma.
  const auto kmText = [](std::int64_t v) { return milliValueText(v, "км"); };
  const std::string cupsProgress = localizedFormat("%@ из %lld раз", {std::string("4"), std::int64_t{3}});
  // Timed amounts convert to seconds and round to the nearest: 29100 is 29.1 minutes or 29:06,
  // 24983 is 1498.98 seconds or 24:59, and 8 is 0.48 seconds, which rounds to none. Reaching a
  // limit exactly still keeps it: 3000 of 3000 has no warning, while 4000 does.
  const struct {
    const char* name;
    std::string actual;
    std::string expected;
  } kCases[] = {
      {"norm target", km.targetText(), kmText(5000) + " в день"},
      {"limit target", cups.targetText(), localizedFormat("не больше %lld раз", {std::int64_t{3}}) + " в день"},
      {"quit target", quit.targetText(), "Без срывов"},
      {"check target", check.targetText(), ""},
      {"progress with unit", km.progressText(1500), "1,5 из " + kmText(5000)},
      // A timed amount reads in whole minutes, or in minutes and seconds to
      // the nearest second: never cut to a minute that was not reached.
      {"timed whole minutes", minutes.progressText(29000), "29 из " + milliValueText(30000, "мин")},
      {"timed past the target", minutes.progressText(30500), "30:30 из " + milliValueText(30000, "мин")},
      {"timed with seconds", minutes.progressText(29500), "29:30 из " + milliValueText(30000, "мин")},
      {"timed against a target inside a minute", oddTarget.progressText(29100),
       "29:06 из " + milliValueText(29200, "мин")},
      {"a timer's 24 min 59 s", minutes.amountText(24983), "24:59"},
      {"five seconds", minutes.amountText(83), "0:05"},
      {"under half a second is none", minutes.amountText(8), "0"},
      {"an untimed amount keeps its fraction", km.amountText(1500), "1,5"},
      {"limit kept", cups.limitStatusText(3000), localizedFormat("%@ из %lld раз", {std::string("3"), std::int64_t{3}})},
      {"limit exceeded", cups.limitStatusText(4000), cupsProgress + " — предел превышен"},
      {"clean day", quit.limitStatusText(0), "Чистый день"},
      {"lapses", quit.limitStatusText(2000), "Срывов: 2"},
      {"check status", check.limitStatusText(1000), ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

}  // namespace
}  // namespace quelto
