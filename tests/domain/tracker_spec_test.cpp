/*
 * Evaluates tracker entries over one fixed week and checks the number, the verdict and the Russian
 * texts that come out. A spec first aggregates the entries that count, then compares the value
 * with its threshold, and the status also depends on whether today is still inside the week.
 * Values and bounds are in thousandths, so 2500 means 2.5. Most texts are checked under a fixture
 * that sets the Russian language, and one test loads the shipped plural table to pin the exact
 * wording.
 */
#include "domain/tracker_spec.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "domain/localization.h"
#include "support/language_test_environment.h"
#include "domain/money.h"

namespace quelto {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than kMax, so it has no positive counterpart in 64 bits. The low clamp
// cases below therefore expect -kMax, not kMin.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// A week of Monday 2024-03-04 … Sunday 2024-03-10.
const DayRange kWeek(LocalDate(2024, 3, 4), LocalDate(2024, 3, 10));
// Used as today, this leaves the week open, with days both behind and ahead of it.
const LocalDate kWednesday(2024, 3, 6);
// The first day after the week, which makes the period closed.
const LocalDate kAfterWeek(2024, 3, 11);

// Each entry gets a fresh id. createdAt matters only for the "last" aggregation; entries left at
// the default tie on time within a day.
TrackerEntry entry(LocalDate date, std::int64_t value, double createdAt = 0) {
  return {Uuid::generate(), date, value, Instant(createdAt)};
}

// The period is always a week, which is why the captions below read "в неделю" or "за неделю". A
// bound the threshold doesn't use is passed as 0.
TrackerSpec spec(TrackerStyle style, TrackerAggregation aggregation, TrackerThreshold threshold, std::int64_t low,
                 std::int64_t high, std::string unit = "") {
  return {style, aggregation, PeriodKind::week, threshold, low, high, std::move(unit)};
}

// Texts are checked in a Russian interface with Russian number formats.
class TrackerSpecTest : public ::testing::Test {
 protected:
  // Google Test builds a new fixture for each test, so the language is set before the body runs
  // and released after it. A test written with TEST instead of TEST_F would run without it.
  test::ScopedLanguageEnvironment russian_{"ru_RU", {"ru"}};
};

TEST_F(TrackerSpecTest, VerdictTable) {
  using S = TrackerStyle;
  using A = TrackerAggregation;
  using T = TrackerThreshold;
  using P = PlanStatus;
  const struct {
    const char* name;
    TrackerSpec spec;
    std::int64_t value;  // one number entry of this value
    // Depends on the value alone, so it must be the same for the open and the closed week. Both
    // bounds are inclusive: 3000 keeps a maximum of 3000 and 3001 breaks it.
    bool within;
    P closed;
    // Status while the week still runs. A reached minimum is met at once and a short one is in
    // progress, but a maximum stays preliminary even when exceeded. Below a range, a sum or a
    // count is in progress, while an average or the last value is preliminary. A counter set to
    // average still behaves as a count.
    P open;
  } kCases[] = {
      {"none", spec(S::number, A::sum, T::none, 0, 0), -5, true, P::history, P::history},
      {"min reached", spec(S::number, A::sum, T::min, 3000, 0), 3000, true, P::met, P::met},
      {"min short", spec(S::number, A::sum, T::min, 3000, 0), 2999, false, P::notMet, P::inProgress},
      {"max kept", spec(S::number, A::sum, T::max, 0, 3000), 3000, true, P::met, P::preliminary},
      {"max exceeded", spec(S::number, A::sum, T::max, 0, 3000), 3001, false, P::notMet, P::preliminary},
      {"range below, sum", spec(S::number, A::sum, T::range, 2000, 4000), 1999, false, P::notMet, P::inProgress},
      {"range below, count", spec(S::number, A::count, T::range, 2000, 4000), 1000, false, P::notMet,
       P::inProgress},
      {"range below, average", spec(S::number, A::average, T::range, 2000, 4000), 1999, false, P::notMet,
       P::preliminary},
      {"range below, last", spec(S::number, A::last, T::range, 2000, 4000), 1999, false, P::notMet, P::preliminary},
      {"range below, counter average", spec(S::counter, A::average, T::range, 2000, 4000), 7, false, P::notMet,
       P::inProgress},
      {"range inside", spec(S::number, A::average, T::range, 2000, 4000), 4000, true, P::met, P::preliminary},
      {"range above", spec(S::number, A::sum, T::range, 2000, 4000), 4001, false, P::notMet, P::preliminary},
      {"extreme bounds", spec(S::number, A::sum, T::range, kMin, kMax), kMin, true, P::met, P::preliminary},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<TrackerEntry> entries = {entry(kWednesday, c.value)};
    const auto open = c.spec.evaluate(entries, kWeek, kWednesday);
    const auto closed = c.spec.evaluate(entries, kWeek, kAfterWeek);
    EXPECT_EQ(open.status, c.open);
    EXPECT_EQ(closed.status, c.closed);
    EXPECT_EQ(open.withinLimits, c.within);
    EXPECT_EQ(closed.withinLimits, c.within);
    EXPECT_FALSE(open.isClosed);
    EXPECT_TRUE(closed.isClosed);
  }
}

TEST_F(TrackerSpecTest, CountsOnlyEntriesInsideThePeriodUpToToday) {
  const auto weekly = spec(TrackerStyle::check, TrackerAggregation::sum, TrackerThreshold::min, 3000, 0);
  const std::vector<TrackerEntry> entries = {
      entry(LocalDate(2024, 3, 3), 1000),   // before the week
      entry(kWednesday, 1000),
      entry(LocalDate(2024, 3, 4), 0),      // a check counts whatever its value
      entry(LocalDate(2024, 3, 7), 1000),   // tomorrow
      entry(LocalDate(2024, 3, 11), 1000),  // after the week
  };
  const auto result = weekly.evaluate(entries, kWeek, kWednesday);
  // Two of the five entries count, Wednesday's and Monday's, at 1000 each. Monday's has the value
  // 0, so adding up values would give 1000.
  EXPECT_EQ(result.value, 2000);
  EXPECT_EQ(result.count, 2);
  EXPECT_EQ(result.status, PlanStatus::inProgress);
  EXPECT_EQ(result.statusText(weekly), localizedFormat("%@ из %lld раз", {std::string("2"), std::int64_t{3}}));

  const auto nothing = weekly.evaluate({}, kWeek, kAfterWeek);
  // No entries means no value, not 0, and noData even though the week is over. The flags at the
  // end say that it is not within limits and that it is closed.
  EXPECT_EQ(nothing, (TrackerPeriodResult{kWeek, std::nullopt, 0, PlanStatus::noData, false, true}));
  EXPECT_EQ(nothing.statusText(weekly), "Нет данных");
}

TEST_F(TrackerSpecTest, Aggregates) {
  const LocalDate monday(2024, 3, 4);
  // For "last", Wednesday beats Monday although Monday's entry was created later, at 50. On
  // Wednesday 4000 and 9000 tie at 20, and the first in the list wins.
  const std::vector<TrackerEntry> sample = {entry(kWednesday, 2000, 10), entry(monday, 1000, 50),
                                            entry(kWednesday, 4000, 20), entry(kWednesday, 9000, 20)};
  // The running sum passes the 64-bit range before kMin brings it back to kMax - 1. Clamping after
  // each step would give kMax + kMin, which is -1, so the clamp may come only at the end.
  const std::vector<TrackerEntry> extremes = {entry(monday, kMax), entry(monday, kMax), entry(monday, kMin)};
  const std::vector<TrackerEntry> highs = {entry(monday, kMax), entry(monday, kMax)};
  const std::vector<TrackerEntry> lows = {entry(monday, kMin), entry(monday, kMin)};
  using S = TrackerStyle;
  using A = TrackerAggregation;
  const struct {
    const char* name;
    S style;
    A aggregation;
    // A reference to one of the vectors above, which outlive the table.
    const std::vector<TrackerEntry>& entries;
    // A count is in thousandths too: four entries give 4000.
    std::optional<std::int64_t> expected;
  } kCases[] = {
      {"sum", S::number, A::sum, sample, 16000},
      {"average by entries", S::number, A::average, sample, 4000},
      {"count", S::number, A::count, sample, 4000},
      {"counter ignores values", S::counter, A::average, sample, 4000},
      {"last: latest day, latest time, first of ties", S::number, A::last, sample, 4000},
      {"sum exact past the 64-bit range", S::number, A::sum, extremes, kMax - 1},
      {"sum clamps high", S::number, A::sum, highs, kMax},
      {"average of largest", S::number, A::average, highs, kMax},
      {"average of extremes is exact", S::number, A::average, extremes, 3074457345618258602},
      {"sum clamps low", S::number, A::sum, lows, -kMax},
      {"average of smallest", S::number, A::average, lows, -kMax},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(spec(c.style, c.aggregation, TrackerThreshold::none, 0, 0).aggregate(c.entries), c.expected);
  }
  const std::vector<TrackerEntry> thirds = {entry(monday, 1000), entry(monday, 2000), entry(monday, 4000)};
  // 7000 / 3 is not whole; the average keeps whole thousandths, 2333.
  EXPECT_EQ(spec(S::number, A::average, TrackerThreshold::none, 0, 0).aggregate(thirds), 2333);
}

TEST_F(TrackerSpecTest, ValueAndThresholdTexts) {
  using S = TrackerStyle;
  using A = TrackerAggregation;
  using T = TrackerThreshold;
  // The minimum matters only to the threshold texts and to nothing in valueText, so those rows
  // pass 0.
  const auto counterMin = [](std::int64_t low) { return spec(S::counter, A::sum, T::min, low, 0); };
  const struct {
    const char* name;
    // Computed while the table is built. Rows that dereference thresholdText need a spec with a
    // threshold, because without one it returns nullopt, as the last check shows.
    std::string actual;
    std::string expected;
  } kCases[] = {
      {"hours not whole", spec(S::number, A::sum, T::none, 0, 0, "hours").valueText(1500),
       localizedFormat("%lld ч %lld мин", {std::int64_t{1}, std::int64_t{30}})},
      {"hours rounding to whole", spec(S::number, A::sum, T::none, 0, 0, "ч").valueText(1999),
       localizedFormat("%lld ч", {std::int64_t{2}})},
      {"hours whole", spec(S::number, A::sum, T::none, 0, 0, "ч").valueText(2000), milliValueText(2000, "ч")},
      {"minutes are plain", spec(S::number, A::sum, T::none, 0, 0, "мин").valueText(1500),
       milliValueText(1500, "мин")},
      {"times whole", counterMin(0).valueText(3000), localizedFormat("%lld раз", {std::int64_t{3}})},
      {"times not whole", counterMin(0).valueText(2500), localizedFormat("%@ раза", {milliValueText(2500, "")})},
      {"progress number", spec(S::number, A::sum, T::none, 0, 0, "км").progressText(1500, 5000),
       milliValueText(1500, "км") + " из " + milliValueText(5000, "км")},
      {"progress times not whole", counterMin(0).progressText(1000, 2500), "1 из 2,5 раза"},
      {"threshold min times not whole", *counterMin(2500).thresholdText(), "не меньше 2,5 раза"},
      {"threshold min times whole", *counterMin(3000).thresholdText(),
       localizedFormat("не меньше %lld раз", {std::int64_t{3}})},
      {"threshold max number", *spec(S::number, A::sum, T::max, 0, 2000, "л").thresholdText(),
       "не больше " + milliValueText(2000, "л")},
      {"threshold range number", *spec(S::number, A::average, T::range, 7000, 9000, "ч").thresholdText(),
       "от 7 до " + milliValueText(9000, "ч")},
      {"threshold min money", *spec(S::number, A::sum, T::min, 50000, 0, "$").thresholdText(), "не меньше $50"},
      {"threshold range money", *spec(S::number, A::sum, T::range, 10000, 50000, "$").thresholdText(),
       "от $10 до $50"},
      {"progress money", spec(S::number, A::sum, T::none, 0, 0, "₽").progressText(1500000, 5000000),
       "1\u00A0500 ₽ из 5\u00A0000 ₽"},
      {"threshold range times", *spec(S::check, A::sum, T::range, 1500, 5000).thresholdText(),
       localizedFormat("от %@ до %lld раз", {std::string("1,5"), std::int64_t{5}})},
      {"caption sum", spec(S::number, A::sum, T::none, 0, 0).aggregationCaption(), "в неделю"},
      {"caption counter", spec(S::counter, A::last, T::none, 0, 0).aggregationCaption(), "в неделю"},
      {"caption last", spec(S::number, A::last, T::none, 0, 0).aggregationCaption(), "последнее за неделю"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Hours are rounded to whole minutes before they are split: 1999 is 119.94 minutes, so it
    // reads as 2 hours and not as 1 hour 60 minutes. In a range a plain unit stands once, after
    // the upper bound, while a currency sign goes with both amounts.
    EXPECT_EQ(c.actual, c.expected);
  }
  EXPECT_EQ(spec(S::number, A::sum, T::none, 0, 0).thresholdText(), std::nullopt);
}

TEST_F(TrackerSpecTest, StatusTexts) {
  using S = TrackerStyle;
  using A = TrackerAggregation;
  using T = TrackerThreshold;
  const auto weeklyChecks = spec(S::check, A::sum, T::min, 3000, 0);
  const auto litres = spec(S::number, A::sum, T::max, 0, 2000, "л");
  const auto three = [](LocalDate d) {
    // The value 1 would be a thousandth in a sum, but a check entry counts as a full 1000, so
    // three of them reach the minimum of 3000.
    return std::vector<TrackerEntry>{entry(d, 1), entry(d, 1), entry(d, 1)};
  };
  const std::vector<TrackerEntry> twoChecks = {entry(kWednesday, 1), entry(kWednesday, 1)};
  const std::vector<TrackerEntry> tooMuch = {entry(kWednesday, 2500)};
  const std::vector<TrackerEntry> fine = {entry(kWednesday, 1500)};
  const std::string timesThree = localizedFormat("%lld раз", {std::int64_t{3}});
  const std::string twoOfThree = localizedFormat("%@ из %lld раз", {std::string("2"), std::int64_t{3}});
  const std::string litresText = milliValueText(2500, "л");
  const struct {
    const char* name;
    // Some rows pass temporaries here and in entries. Brace initialization of the aggregate keeps
    // them alive as long as kCases; giving the struct a constructor would end that and leave
    // dangling references.
    const TrackerSpec& spec;
    const std::vector<TrackerEntry>& entries;
    LocalDate today;
    std::string expected;
  } kCases[] = {
      {"min met", weeklyChecks, three(kWednesday), kWednesday, timesThree + " — порог набран"},
      {"min in progress", weeklyChecks, twoChecks, kWednesday, twoOfThree},
      {"min not met", weeklyChecks, twoChecks, kAfterWeek, twoOfThree},
      {"max preliminary outside", litres, tooMuch, kWednesday, "Предварительно: " + litresText + " — пока вне порога"},
      {"max preliminary inside", litres, fine, kWednesday, "Предварительно: " + milliValueText(1500, "л")},
      {"max met", litres, fine, kAfterWeek, milliValueText(1500, "л") + " — в пределах"},
      {"max not met", litres, tooMuch, kAfterWeek, litresText + " — вне порога"},
      {"history", spec(S::number, A::sum, T::none, 0, 0, "л"), tooMuch, kWednesday, litresText},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The spec is needed twice, since the result holds the value and status but the text also
    // needs the unit and threshold. An unfinished and a missed minimum read the same, "2 из 3".
    EXPECT_EQ(c.spec.evaluate(c.entries, kWeek, c.today).statusText(c.spec), c.expected);
  }
}

// The plural forms this code ships in the Russian table.
TEST_F(TrackerSpecTest, RussianPluralForms) {
  // The path starts at QUELTO_SOURCE_DIR, which the build must define, so the test reads the table
  // from the source tree.
  const auto shipped = std::filesystem::path(QUELTO_SOURCE_DIR) /
                       "resources/lproj/ru.lproj/money.json";
  std::ifstream file(shipped, std::ios::binary);
  ASSERT_TRUE(file) << shipped;
  const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const test::ScopedLprojFolder folder({{"ru.lproj/money.json", table}});
  // A second environment on top of the fixture's, made once the folder exists. Locals are
  // destroyed in reverse order, so it goes before the folder does; keep these two lines in this
  // order.
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});

  const auto times = spec(TrackerStyle::counter, TrackerAggregation::sum, TrackerThreshold::min, 1000, 0);
  // The lower bound stays 0, so a change of the noun between "до 1 раза" and "до 2 раз" comes from
  // the upper bound.
  const auto upTo = [](std::int64_t high) {
    return *spec(TrackerStyle::check, TrackerAggregation::sum, TrackerThreshold::range, 0, high).thresholdText();
  };
  const struct {
    const char* name;
    std::string actual;
    // A count standing alone and one after "из", "до" or "не меньше" take different noun forms: "3
    // раза" but "из 3 раз", "1 раз" but "не меньше 1 раза". Each phrase thus needs its own plural
    // entry. 21 takes the form of 1, not of 5.
    const char* expected;
  } kCases[] = {
      {"one", times.valueText(1000), "1 раз"},
      {"few", times.valueText(3000), "3 раза"},
      {"many", times.valueText(5000), "5 раз"},
      {"twenty-one", times.valueText(21000), "21 раз"},
      {"out of one", times.progressText(0, 1000), "0 из 1 раза"},
      {"out of few", times.progressText(2000, 3000), "2 из 3 раз"},
      {"at least one", *times.thresholdText(), "не меньше 1 раза"},
      {"at most many", *spec(TrackerStyle::counter, TrackerAggregation::sum, TrackerThreshold::max, 0, 5000)
                            .thresholdText(),
       "не больше 5 раз"},
      {"range to one", upTo(1000), "от 0 до 1 раза"},
      {"range to few", upTo(2000), "от 0 до 2 раз"},
      {"hours and minutes", spec(TrackerStyle::number, TrackerAggregation::sum, TrackerThreshold::none, 0, 0, "ч")
                                .valueText(2500),
       "2 ч 30 мин"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST_F(TrackerSpecTest, RawValuesReadBackExactly) {
  for (auto style : kAllTrackerStyles) EXPECT_EQ(trackerStyleFromRawValue(rawValue(style)), style);
  for (auto aggregation : kAllTrackerAggregations) {
    EXPECT_EQ(trackerAggregationFromRawValue(rawValue(aggregation)), aggregation);
  }
  for (auto threshold : kAllTrackerThresholds) EXPECT_EQ(trackerThresholdFromRawValue(rawValue(threshold)), threshold);
  for (auto status : kAllPlanStatuses) EXPECT_EQ(planStatusFromRawValue(rawValue(status)), status);
  // Raw values match exactly, including case, and anything else gives nullopt instead of a
  // default.
  EXPECT_EQ(trackerStyleFromRawValue("Check"), std::nullopt);
  EXPECT_EQ(planStatusFromRawValue("notmet"), std::nullopt);
  EXPECT_EQ(trackerThresholdFromRawValue(""), std::nullopt);
}

}  // namespace
}  // namespace quelto
