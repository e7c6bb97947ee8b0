/*
 * Checks how trackers and health links turn their stored raw texts into a typed spec, and what a
 * spec changes when it is written back. The tests set raw fields on objects that live only in
 * memory, read the derived values and compare them with tables of expected results. For trackers
 * these also include the quick values, kept as JSON, and the action title, which depends on style,
 * unit and language. Health links follow rules of their own: the metric decides the unit, and role
 * and period limit which settings take effect.
 */
#include "store/goal_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "domain/interface_language.h"
#include "domain/tracker_spec.h"
#include "store/health_link.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

// Lets JSON be written as plain text where a tracker expects stored bytes.
Bytes bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Style, period and the other settings are left to the constructor, so tests that do not change
// them see a weekly number tracker. The 2 is the sort order.
GoalTracker tracker(std::string unit) {
  return GoalTracker(Uuid::generate(), Uuid::generate(), "Бег", std::move(unit), 2, Instant(0));
}

TEST(GoalTrackerTest, NewTrackerReadsAsANumberSummedPerWeekWithTheUnitsQuickValues) {
  GoalTracker made = tracker("км");
  const TrackerSpec expected{TrackerStyle::number, TrackerAggregation::sum, PeriodKind::week,
                             TrackerThreshold::none, 0, 0, "км"};
  EXPECT_EQ(made.spec(), expected);
  EXPECT_TRUE(made.quickValuesData().empty());
  // Nothing is stored, as the line above shows; these two values are worked out from the unit at
  // each reading.
  EXPECT_EQ(made.quickValues(), (std::vector<std::int64_t>{1000, 2000}));
  EXPECT_EQ(made.sortOrder(), 2);
}

// Reading an unknown text does not alter it. It is replaced only when the spec that was read is
// set again, so a plain read cannot destroy a value this code does not know.
TEST(GoalTrackerTest, UnknownRawTextsReadAsTheirFallbacksAndAreReplacedOnWriteBack) {
  GoalTracker made = tracker("ч");
  made.setStyleRaw("Check");
  made.setAggregationRaw("median");
  made.setPeriodRaw("");
  made.setThresholdRaw("between");
  made.setLowMilli(-1);
  made.setHighMilli(9);
  const TrackerSpec read = made.spec();
  // The limits -1 and 9 are kept although the threshold reads as none, and "Check" with a capital
  // is not the check style.
  EXPECT_EQ(read, (TrackerSpec{TrackerStyle::number, TrackerAggregation::sum, PeriodKind::week,
                               TrackerThreshold::none, -1, 9, "ч"}));
  made.setSpec(read);
  EXPECT_EQ(made.styleRaw(), "number");
  EXPECT_EQ(made.aggregationRaw(), "sum");
  EXPECT_EQ(made.periodRaw(), "week");
  EXPECT_EQ(made.thresholdRaw(), "none");

  made.setSpec(TrackerSpec{TrackerStyle::counter, TrackerAggregation::last, PeriodKind::month,
                           TrackerThreshold::range, 5, 7, "раз"});
  // Each setting differs from its fallback here, so a field that setSpec skipped would show. The
  // unit changes along with them, from "ч" to "раз".
  EXPECT_EQ(made.spec(), (TrackerSpec{TrackerStyle::counter, TrackerAggregation::last, PeriodKind::month,
                                      TrackerThreshold::range, 5, 7, "раз"}));
  EXPECT_EQ(made.title(), "Бег");
}

// A readable, non-empty list is returned exactly as stored. An empty or damaged one gives a number
// tracker suggestions for its unit and a counter nothing. The unit is matched without regard to
// case or surrounding blanks, so " Мин " gives 15000 and 30000. One number past the 64-bit range
// makes the whole list unreadable.
TEST(GoalTrackerTest, QuickValues) {
  const struct {
    const char* name;
    std::string style;
    std::string unit;
    std::string stored;
    std::vector<std::int64_t> expected;
  } kCases[] = {
      {"stored order, duplicates and non-positive kept", "check", "", "[30000,30000,-5,0]", {30000, 30000, -5, 0}},
      {"damaged, counter", "counter", "км", "[1,", {}},
      {"empty list, counter", "counter", "км", "[]", {}},
      {"empty list, number in minutes", "number", " Мин ", "[]", {15000, 30000}},
      {"damaged, number in minutes", "number", "\tмин ", "{}", {15000, 30000}},
      {"fraction is no integer", "number", "стр", "[1.5]", {10000, 20000}},
      {"beyond 64 bits", "number", "", "[9223372036854775808]", {1000}},
      {"extremes", "check", "", "[9223372036854775807,-9223372036854775808]",
       {9223372036854775807LL, -9223372036854775807LL - 1}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalTracker made = tracker(c.unit);
    made.setStyleRaw(c.style);
    made.setQuickValuesData(bytes(c.stored));
    EXPECT_EQ(made.quickValues(), c.expected);
  }
  GoalTracker made = tracker("мин");
  made.setQuickValues({0, 30000, -5, 30000, 15000});
  // The setter is stricter than the reader: it drops 0 and -5 but keeps the order and the repeated
  // 30000.
  EXPECT_EQ(made.quickValuesData(), bytes("[30000,30000,15000]"));
  EXPECT_EQ(made.quickValues(), (std::vector<std::int64_t>{30000, 30000, 15000}));
  made.setQuickValues({-1});
  EXPECT_EQ(made.quickValuesData(), bytes("[]"));
  // With -1 dropped an empty list is stored, and for a number tracker that reads as the
  // suggestions for minutes. Quick values therefore cannot be switched off this way.
  EXPECT_EQ(made.quickValues(), (std::vector<std::int64_t>{15000, 30000}));
}

// Style is looked at first: a check tracker in minutes still gets the marking title. Only a number
// tracker is asked for its unit, where hours and minutes share a title without the tracker's name.
TEST(GoalTrackerTest, QuickActionTitle) {
  const struct {
    const char* name;
    std::string style;
    std::string unit;
    std::string expected;
  } kCases[] = {
      {"check", "check", "мин", "Отметить: Бег"},
      {"counter", "counter", "мин", "+1: Бег"},
      {"hours", "number", "ч", "Добавить время"},
      {"english minutes", "number", " MIN ", "Добавить время"},
      {"pages", "number", "стр", "Записать: Бег"},
      {"unknown style is number", "Counter", "стр", "Записать: Бег"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalTracker made = tracker(c.unit);
    made.setStyleRaw(c.style);
    EXPECT_EQ(made.quickActionTitle(), c.expected);
  }
  GoalTracker percent = tracker("");
  percent.setTitle("100% %@ %lld");  // a user's title is inserted as it is
  percent.setStyleRaw("check");
  EXPECT_EQ(percent.quickActionTitle(), "Отметить: 100% %@ %lld");
}

// A counter's "+1" joins its title with the language's own colon.
TEST(GoalTrackerTest, CounterTitleUsesTheLanguagesColon) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  GoalTracker counter = tracker("");
  counter.setStyleRaw("counter");
  const struct {
    const char* language;
    const char* expected;
  } kCases[] = {{"ru", "+1: Бег"}, {"ja", "+1：Бег"}, {"zh-Hans", "+1：Бег"}, {"fr", "+1\u00A0: Бег"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    // The tracker was built before any of these switches, so its title has to be put together at
    // each call. Japanese and Chinese expect the full-width colon, French a no-break space before
    // the ordinary one.
    setAppLanguage(c.language);
    EXPECT_EQ(counter.quickActionTitle(), c.expected);
  }
}

// A sleep link stores "average", yet its spec says sum as long as the period is a day; the average
// takes effect once the period is a week.
TEST(HealthLinkTest, NewSleepActionLinkAndItsSpec) {
  HealthLink link(Uuid::generate(), Uuid::generate(), HealthMetric::sleep, HealthRole::action, Instant(0));
  EXPECT_EQ(link.metricRaw(), "sleep");
  EXPECT_EQ(link.roleRaw(), "action");
  EXPECT_EQ(link.aggregationRaw(), "average");
  EXPECT_EQ(link.periodRaw(), "day");
  EXPECT_EQ(link.thresholdRaw(), "none");
  EXPECT_EQ(link.title(), HealthMetric(HealthMetric::sleep).title());
  const std::string hours = HealthMetric(HealthMetric::sleep).unit();
  EXPECT_EQ(link.spec(), (TrackerSpec{TrackerStyle::number, TrackerAggregation::sum, PeriodKind::day,
                                      TrackerThreshold::none, 0, 0, hours}));
  // Style and unit are passed in to be ignored: the spec read back is still a number in the
  // metric's own unit, not a check in "x".
  link.setSpec(TrackerSpec{TrackerStyle::check, TrackerAggregation::average, PeriodKind::week, TrackerThreshold::min,
                           7000, 0, "x"});
  EXPECT_EQ(link.spec(), (TrackerSpec{TrackerStyle::number, TrackerAggregation::average, PeriodKind::week,
                                      TrackerThreshold::min, 7000, 0, hours}));
}

// A threshold takes effect only with the exact role "action". An unknown aggregation falls back by
// metric, to average for sleep over a week and to sum for steps, and an unknown metric behaves
// like steps. An unknown period reads as a day, which turns the stored "average" into a sum.
TEST(HealthLinkTest, SpecFallbacks) {
  const std::string stepsUnit = HealthMetric(HealthMetric::steps).unit();
  const struct {
    const char* name;
    std::string metric;
    std::string role;
    std::string period;
    std::string aggregation;
    std::string threshold;
    PeriodKind wantPeriod;
    TrackerAggregation wantAggregation;
    TrackerThreshold wantThreshold;
    std::string wantUnit;
  } kCases[] = {
      {"reference has no threshold", "steps", "reference", "day", "sum", "max", PeriodKind::day,
       TrackerAggregation::sum, TrackerThreshold::none, stepsUnit},
      {"result has no threshold", "steps", "result", "week", "last", "max", PeriodKind::week,
       TrackerAggregation::last, TrackerThreshold::none, stepsUnit},
      {"unknown aggregation of sleep", "sleep", "action", "week", "median", "Max", PeriodKind::week,
       TrackerAggregation::average, TrackerThreshold::none, HealthMetric(HealthMetric::sleep).unit()},
      {"unknown aggregation of steps", "steps", "action", "month", "", "range", PeriodKind::month,
       TrackerAggregation::sum, TrackerThreshold::range, stepsUnit},
      {"capital period is day", "sleep", "action", "Week", "average", "min", PeriodKind::day,
       TrackerAggregation::sum, TrackerThreshold::min, HealthMetric(HealthMetric::sleep).unit()},
      {"unknown metric", "pulse?", "Action", "week", "zzz", "min", PeriodKind::week, TrackerAggregation::sum,
       TrackerThreshold::none, stepsUnit},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HealthLink link{HealthLinkFields{}};
    link.setMetricRaw(c.metric);
    link.setRoleRaw(c.role);
    link.setPeriodRaw(c.period);
    link.setAggregationRaw(c.aggregation);
    link.setThresholdRaw(c.threshold);
    // Set in all cases, including those whose threshold reads as none, to show that the limit
    // itself is passed through regardless.
    link.setHighMilli(10000);
    EXPECT_EQ(link.spec(), (TrackerSpec{TrackerStyle::number, c.wantAggregation, c.wantPeriod, c.wantThreshold, 0,
                                        10000, c.wantUnit}));
  }
}

// Starts from default fields and sets a spec on top. Aggregation, period, threshold and limits
// follow it, while metric, title and sort order must keep their values.
TEST(HealthLinkTest, DefaultsAndSetSpecTouchOnlyTheSettings) {
  HealthLink link{HealthLinkFields{}};
  EXPECT_EQ(link.metricRaw(), "steps");
  EXPECT_EQ(link.roleRaw(), "reference");
  EXPECT_EQ(link.aggregationRaw(), "sum");
  EXPECT_EQ(link.periodRaw(), "day");
  EXPECT_EQ(link.thresholdRaw(), "none");
  link.setTitle("Сон");
  link.setSortOrder(4);
  link.setSpec(TrackerSpec{TrackerStyle::check, TrackerAggregation::average, PeriodKind::week, TrackerThreshold::min,
                           7000, 0, "ч"});
  EXPECT_EQ(link.aggregationRaw(), "average");
  EXPECT_EQ(link.periodRaw(), "week");
  EXPECT_EQ(link.thresholdRaw(), "min");
  EXPECT_EQ(link.lowMilli(), 7000);
  // The metric stays "steps" even though the spec came with the unit "ч": a unit is not taken as a
  // hint to change it.
  EXPECT_EQ(link.metricRaw(), "steps");
  EXPECT_EQ(link.title(), "Сон");
  EXPECT_EQ(link.sortOrder(), 4);
}

}  // namespace
}  // namespace quelto
