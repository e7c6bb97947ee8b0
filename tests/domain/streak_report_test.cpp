/*
 * Follows streaks from recorded marks to the finished report: a pattern string becomes marks, a
 * StatsEngine judges the days, and Streaks::report counts runs from the engine's answers. Dates
 * are written as offsets from Monday 1 January 2024, and today is set per test, because a still
 * open period must not break a run. The cases cover day, week and month units, a change of rule
 * within one plan, and limit habits, whose days count without marks. Streaks::steps is checked
 * directly where the single periods behind a result matter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/stats_engine.h"
#include "domain/streaks.h"
#include "support/domain_printers.h"

namespace quelto {
namespace {

// Goes through the day number, so an offset may cross the end of a month or year.
LocalDate plus(LocalDate day, std::int64_t n) { return LocalDate::fromDayNumber(day.dayNumber() + n); }

// The start date is required here, because a plan may hold several rules and each one applies from
// its own date.
ScheduleRule rule(Cadence cadence, LocalDate from, std::vector<std::int64_t> weekdays = {},
                  std::optional<std::int64_t> weeklyTarget = std::nullopt,
                  std::optional<std::int64_t> dayTarget = std::nullopt) {
  return {cadence, std::move(weekdays), from, weeklyTarget, dayTarget};
}

// Marks of consecutive days from `first`: 'd' done, 'n' marked not done,
// anything else no mark.
void mark(std::vector<CompletionMark>& marks, const Uuid& id, LocalDate first, std::string_view pattern) {
  // The position in the pattern is the day offset: in "dddd.dd" the dot is position 4, so 5
  // January stays without a mark and the next 'd' falls on the 6th.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const LocalDate day = plus(first, static_cast<std::int64_t>(i));
    if (pattern[i] == 'd') marks.push_back({id, day, true, 0});
    if (pattern[i] == 'n') marks.push_back({id, day, false, 0});
  }
}

// A Monday, so offsets divisible by 7 are Mondays too, and offset 6 is the first Sunday.
const LocalDate kMonday(2024, 1, 1);

TEST(StreakReportTest, TenKeptDaysGiveTheThreeFirstMilestones) {
  const HabitPlan plan(Uuid::generate(), kMonday, {rule(Cadence::daily, kMonday)}, {}, std::nullopt,
                       HabitMeasure::check);
  std::vector<CompletionMark> marks;
  mark(marks, plan.id(), kMonday, "dddddddddd");
  // Today is the tenth and last marked day, so a done today already counts towards the run.
  const StatsEngine engine({plan}, marks, PeriodCalendar(1), plus(kMonday, 9));
  const StreakReport report = Streaks::report(plan, engine);

  // One daily rule gives one unit, and the report's current summary is then that same entry.
  ASSERT_EQ(report.byUnit.size(), 1u);
  EXPECT_EQ(report.current, report.byUnit[0]);
  EXPECT_EQ(report.current.current, 10);
  EXPECT_EQ(report.current.best, 10);
  const std::vector<StreakHit> hits = report.allHits();
  ASSERT_EQ(hits.size(), 3u);
  const struct {
    std::int64_t milestone;
    // The day on which the run reached the milestone: the third day lies at offset 2, the seventh
    // at 6 and the tenth at 9.
    LocalDate date;
  } kExpected[] = {{3, plus(kMonday, 2)}, {7, plus(kMonday, 6)}, {10, plus(kMonday, 9)}};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    SCOPED_TRACE(kExpected[i].milestone);
    EXPECT_EQ(hits[i], (StreakHit{kExpected[i].milestone, kExpected[i].date, kMonday, PeriodKind::day}));
    // The key ends with the start of the run, not with the day of the hit, so all three keys end
    // in 20240101. A later run with another start gets keys of its own for the same milestones.
    const std::string key = Streaks::Award::key(plan.id(), hits[i]);
    EXPECT_EQ(key, "streak|" + plan.id().toString() + "|day|" + std::to_string(kExpected[i].milestone) + "|20240101");
    EXPECT_EQ(Streaks::Award::fromKey(key),
              (Streaks::Award::KeyParts{plan.id(), PeriodKind::day, kExpected[i].milestone, kMonday}));
  }
}

TEST(StreakReportTest, DayRuns) {
  const struct {
    const char* name;
    std::vector<ScheduleRule> rules;
    std::vector<DayRange> pauses;
    std::optional<LocalDate> archivedFrom;
    std::string marks;
    // Decides whether an unmarked last day is open or missed. With six done days and today at
    // offset 6, the seventh day is still open and the run stays 6.
    std::int64_t todayOffset;
    // In "dddd.dd" the gap at offset 4 ends a run of 4, and two days follow, giving current 2 and
    // best 4. In the weekday case the done days are offsets 0, 2, 4, 11 and 14; all days between
    // them are unscheduled or paused, so they form one run of 5.
    std::int64_t current, best;
  } kCases[] = {
      {"open today keeps the run", {rule(Cadence::daily, kMonday)}, {}, std::nullopt, "dddddd", 6, 6, 6},
      {"missed day resets", {rule(Cadence::daily, kMonday)}, {}, std::nullopt, "dddd.dd", 6, 2, 4},
      {"refused day resets", {rule(Cadence::daily, kMonday)}, {}, std::nullopt, "ddddndd", 6, 2, 4},
      // Mon/Wed/Fri: unscheduled days, a pause over Mon 8–Wed 10 and the days
      // from the archive day on neither extend nor break the run.
      {"weekdays, pause and archive", {rule(Cadence::weekdays, kMonday, {1, 3, 5})},
       {DayRange(plus(kMonday, 7), plus(kMonday, 9))}, plus(kMonday, 16), "d.d.d......d..d", 17, 5, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const HabitPlan plan(Uuid::generate(), kMonday, c.rules, c.pauses, c.archivedFrom, HabitMeasure::check);
    std::vector<CompletionMark> marks;
    mark(marks, plan.id(), kMonday, c.marks);
    const StatsEngine engine({plan}, marks, PeriodCalendar(1), plus(kMonday, c.todayOffset));
    const StreakReport report = Streaks::report(plan, engine);
    EXPECT_EQ(report.current.unit, PeriodKind::day);
    EXPECT_EQ(report.current.current, c.current);
    EXPECT_EQ(report.current.best, c.best);
  }
}

// The report still names the unit of the coming weekly rule, with zero counts and no entries by
// unit, so a caller gets a usable current summary before the plan begins.
TEST(StreakReportTest, PlanStartingAfterTodayHasNoStreak) {
  const HabitPlan plan(Uuid::generate(), plus(kMonday, 5), {rule(Cadence::weekly, plus(kMonday, 5), {}, 2)}, {},
                       std::nullopt, HabitMeasure::check);
  const StatsEngine engine({plan}, {}, PeriodCalendar(1), kMonday);
  EXPECT_EQ(Streaks::report(plan, engine), (StreakReport{{PeriodKind::week, 0, 0, {}}, {}}));
  EXPECT_TRUE(Streaks::steps(plan, PeriodKind::day, engine).empty());
}

TEST(StreakReportTest, MovingFromDailyToWeekly) {
  // Daily for two weeks, then twice a week from Monday 15th; every day done
  // through Tuesday 23rd, today Wednesday 24th.
  const LocalDate switchDay = plus(kMonday, 14);
  const LocalDate today = plus(kMonday, 23);
  const HabitPlan plan(Uuid::generate(), kMonday,
                       {rule(Cadence::daily, kMonday), rule(Cadence::weekly, switchDay, {}, 2)}, {}, std::nullopt,
                       HabitMeasure::check);
  std::vector<CompletionMark> marks;
  // 23 marks cover offsets 0 to 22, so today at offset 23 has none. The running week still holds
  // Monday 22nd and Tuesday 23rd, which meets its target of 2.
  mark(marks, plan.id(), kMonday, std::string(23, 'd'));
  const StatsEngine engine({plan}, marks, PeriodCalendar(1), today);
  const StreakReport report = Streaks::report(plan, engine);

  // A plan that has used two cadences is counted once in each unit, days first and weeks second.
  ASSERT_EQ(report.byUnit.size(), 2u);
  const StreakSummary& days = report.byUnit[0];
  const StreakSummary& weeks = report.byUnit[1];
  EXPECT_EQ(days.unit, PeriodKind::day);
  EXPECT_EQ(days.current, 0);  // every day under the weekly rule breaks the day run
  EXPECT_EQ(days.best, 14);
  // A best run of 14 days passes 3, 7 and 10 but not 30. The hits stay in the summary although the
  // current day run is 0.
  EXPECT_EQ(days.hits.size(), 3u);
  // The current summary is the one in the unit of the weekly rule now in force, not the one with
  // the longest run.
  EXPECT_EQ(report.current, weeks);
  // The two daily weeks break the week run; the third week is done on its
  // last day, the running week (already fulfilled) on today.
  const std::vector<StreakStep> expectedSteps = {StreakStep::brokenStep(), StreakStep::brokenStep(),
                                                 StreakStep::doneOn(plus(kMonday, 20)), StreakStep::doneOn(today)};
  EXPECT_EQ(Streaks::steps(plan, PeriodKind::week, engine), expectedSteps);
  EXPECT_EQ(weeks.current, 2);
}

TEST(StreakReportTest, LimitHabitCountsFromItsCreation) {
  // Nothing exceeded the limit, so every day is done by the plan; before the
  // creation day only the day with a recorded amount counts.
  const HabitPlan plan(Uuid::generate(), kMonday, {rule(Cadence::daily, kMonday, {}, std::nullopt, 3000)}, {},
                       std::nullopt, HabitMeasure::atMost);
  // 1000 stays under the limit of 3000. This is the recorded amount that lets 2 January count in
  // the second case, although it comes before the creation day.
  const std::vector<CompletionMark> marks = {{plan.id(), plus(kMonday, 1), true, 1000}};
  const StatsEngine engine({plan}, marks, PeriodCalendar(1), plus(kMonday, 7));
  const struct {
    const char* name;
    // With the 5th as creation day, offsets 4 to 7 give 4 days and the recorded 2 January adds
    // one, so the run is 5. The unrecorded days before the 5th are neutral: they add nothing, but
    // they do not break the run either, which is why it starts on the 2nd.
    std::optional<LocalDate> countFrom;
    std::int64_t current;
    LocalDate runStart;
  } kCases[] = {
      {"without a creation day", std::nullopt, 8, kMonday},
      {"created on the 5th", plus(kMonday, 4), 5, plus(kMonday, 1)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const StreakReport report = Streaks::report(plan, engine, c.countFrom);
    EXPECT_EQ(report.current.current, c.current);
    // Guards the access to the first hit below; both runs are longer than 3, so one must exist.
    ASSERT_FALSE(report.current.hits.empty());
    EXPECT_EQ(report.current.hits[0].runStart, c.runStart);
  }
}

TEST(StreakReportTest, MonthlyHabit) {
  const HabitPlan plan(Uuid::generate(), LocalDate(2024, 1, 15), {rule(Cadence::monthly, LocalDate(2024, 1, 15))},
                       {}, std::nullopt, HabitMeasure::check);
  std::vector<CompletionMark> marks;
  // April is left out to break the run. The plan begins on 15 January, and that partial month
  // still counts as done through its mark on the 20th.
  for (int month : {1, 2, 3, 5}) marks.push_back({plan.id(), LocalDate(2024, month, 20), true, 0});
  const StatsEngine engine({plan}, marks, PeriodCalendar(1), LocalDate(2024, 6, 10));
  const StreakReport report = Streaks::report(plan, engine);
  EXPECT_EQ(report.current.unit, PeriodKind::month);
  // January–March done (a run of 3 dated by March's last day), April
  // missed, May done, June still open.
  EXPECT_EQ(report.current.best, 3);
  // Only May counts. June has no mark, but on the 10th it is still open, so it does not reset the
  // run to 0.
  EXPECT_EQ(report.current.current, 1);
  ASSERT_EQ(report.current.hits.size(), 1u);
  // A finished month is dated by its last day, and the run start follows the same rule: 31
  // January, not the plan's start or the day of the mark.
  EXPECT_EQ(report.current.hits[0], (StreakHit{3, LocalDate(2024, 3, 31), LocalDate(2024, 1, 31), PeriodKind::month}));
}

}  // namespace
}  // namespace quelto
