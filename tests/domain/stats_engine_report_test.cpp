/*
 * Checks how the stats engine judges habits against their schedules. Small builders make rules,
 * plans and marks, which the obligation and report tests hand to a StatsEngine with Monday weeks
 * and today fixed at Wednesday 13 March 2024. The obligation tests ask for one judgement at a
 * time; the report tests run it over a whole window and check the tallies by day, by habit and by
 * unit. Days before today count as over, today is still open, and later days are future.
 */
#include <gtest/gtest.h>

#include "domain/stats_engine.h"
#include "support/domain_printers.h"

namespace quelto {
namespace {

LocalDate day(std::int64_t y, std::int64_t m, std::int64_t d) { return LocalDate(y, m, d); }

// Wednesday 13 March 2024; Monday weeks.
const LocalDate kToday = day(2024, 3, 13);
const PeriodCalendar kMonday(1);

// `from` is the first day the rule applies. In a plan with several rules, one with a later `from`
// takes over from the earlier.
ScheduleRule makeRule(Cadence cadence, std::optional<std::int64_t> weeklyTarget = std::nullopt,
                      LocalDate from = day(2024, 1, 1)) {
  return ScheduleRule{cadence, {}, from, weeklyTarget, std::nullopt};
}

// Each call generates a new id, so marks must be made from the same plan that is given to the
// engine, or they belong to no habit in it.
HabitPlan makePlan(std::vector<ScheduleRule> rules, HabitMeasure measure = HabitMeasure::check,
                   std::optional<LocalDate> archivedFrom = std::nullopt, LocalDate start = day(2024, 1, 1)) {
  return HabitPlan(Uuid::generate(), start, std::move(rules), {}, archivedFrom, measure);
}

// Does not check the days against the plan, so tests can place marks before its start or after
// today.
std::vector<CompletionMark> doneOn(const HabitPlan& plan, const std::vector<LocalDate>& days) {
  std::vector<CompletionMark> marks;
  for (const LocalDate& d : days) marks.push_back({plan.id(), d, true, 0});
  return marks;
}

TEST(ObligationTest, WeeklyAndMonthlyTargets) {
  const DayRange pastWeek(day(2024, 3, 4), day(2024, 3, 10));
  const DayRange currentWeek(day(2024, 3, 11), day(2024, 3, 17));
  const DayRange nextWeek(day(2024, 3, 18), day(2024, 3, 24));
  const DayRange february(day(2024, 2, 1), day(2024, 2, 29));
  // Targets are held between 1 and 7: 9 becomes 7, while 0 and -2 become 1. A shortfall counts as
  // missed once the range has ended, so 2 of 3 gives {2, 1, 0, 0, 0}; while the range runs it is
  // pending, {2, 0, 1, 0, 0}. An as-of day inside the range, such as 6 March, makes a past week
  // count as still running. `completed` keeps the real number, 5 for a target of 3, but the tally
  // stops at the target.
  const struct {
    const char* name;
    ScheduleRule rule;
    std::vector<LocalDate> done;
    PeriodKind unit;
    DayRange range;
    std::optional<LocalDate> asOf;
    ObligationStatus status;
    std::int64_t target, completed;
    Tally counted;
  } kCases[] = {
      {"past week short of its target", makeRule(Cadence::weekly, 3), {day(2024, 3, 5), day(2024, 3, 7)},
       PeriodKind::week, pastWeek, std::nullopt, ObligationStatus::missed, 3, 2, {2, 1, 0, 0, 0}},
      {"current week short of its target", makeRule(Cadence::weekly, 3), {day(2024, 3, 11), day(2024, 3, 12)},
       PeriodKind::week, currentWeek, std::nullopt, ObligationStatus::pending, 3, 2, {2, 0, 1, 0, 0}},
      {"past week cut short by the report", makeRule(Cadence::weekly, 2), {}, PeriodKind::week, pastWeek,
       day(2024, 3, 6), ObligationStatus::pending, 2, 0, {0, 0, 2, 0, 0}},
      {"target above seven", makeRule(Cadence::weekly, 9), {day(2024, 3, 5)}, PeriodKind::week, pastWeek,
       std::nullopt, ObligationStatus::missed, 7, 1, {1, 6, 0, 0, 0}},
      {"target zero", makeRule(Cadence::weekly, 0), {}, PeriodKind::week, pastWeek, std::nullopt,
       ObligationStatus::missed, 1, 0, {0, 1, 0, 0, 0}},
      {"target negative", makeRule(Cadence::weekly, -2), {day(2024, 3, 5)}, PeriodKind::week, pastWeek,
       std::nullopt, ObligationStatus::done, 1, 1, {1, 0, 0, 0, 0}},
      {"more done than asked", makeRule(Cadence::weekly, 3),
       {day(2024, 3, 4), day(2024, 3, 5), day(2024, 3, 6), day(2024, 3, 7), day(2024, 3, 8)}, PeriodKind::week,
       pastWeek, std::nullopt, ObligationStatus::done, 3, 5, {3, 0, 0, 0, 0}},
      {"future week", makeRule(Cadence::weekly, 3), {}, PeriodKind::week, nextWeek, std::nullopt,
       ObligationStatus::future, 3, 0, {0, 0, 0, 3, 0}},
      {"marks after today do not count", makeRule(Cadence::weekly), {day(2024, 3, 15)}, PeriodKind::week,
       currentWeek, std::nullopt, ObligationStatus::pending, 1, 0, {0, 0, 1, 0, 0}},
      {"monthly done on the 20th", makeRule(Cadence::monthly), {day(2024, 2, 20)}, PeriodKind::month, february,
       std::nullopt, ObligationStatus::done, 1, 1, {1, 0, 0, 0, 0}},
      {"monthly missed", makeRule(Cadence::monthly), {}, PeriodKind::month, february, std::nullopt,
       ObligationStatus::missed, 1, 0, {0, 1, 0, 0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const HabitPlan plan = makePlan({c.rule});
    const StatsEngine engine({plan}, doneOn(plan, c.done), kMonday, kToday);
    const auto o = engine.obligation(plan, c.unit, c.range, c.asOf);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->habitID, plan.id());
    EXPECT_EQ(o->range, c.range);
    EXPECT_EQ(o->status, c.status);
    EXPECT_EQ(o->target, c.target);
    EXPECT_EQ(o->completed, c.completed);
    // completedOn is the first counted day, not the one that met the target: with 4 to 8 March
    // done it is 4 March. This shortcut holds only if a case lists its days in ascending order and
    // the first one counts whenever `completed` is above zero.
    EXPECT_EQ(o->completedOn, c.completed > 0 ? std::optional(c.done.front()) : std::nullopt);
    Tally tally;
    // One weekly obligation adds its whole target to the tally, split by status, not a single
    // unit.
    tally.add(*o);
    EXPECT_EQ(tally, c.counted);
  }
}

TEST(ObligationTest, NoneWhenNothingOfThatUnitIsOwed) {
  const DayRange pastWeek(day(2024, 3, 4), day(2024, 3, 10));
  const HabitPlan daily = makePlan({makeRule(Cadence::daily)});
  const HabitPlan weekly = makePlan({makeRule(Cadence::weekly, 2)});
  // Leaves only Monday and Tuesday of the past week active; with nothing done on them, the
  // shortened week owes nothing.
  const HabitPlan archivedWednesday = makePlan({makeRule(Cadence::weekly, 2)}, HabitMeasure::check, day(2024, 3, 6));
  const HabitPlan startsLater = makePlan({makeRule(Cadence::weekly, 2)}, HabitMeasure::check, std::nullopt,
                                         day(2024, 3, 11));
  // Daily until Thursday 7 March, weekly from then: the first active day decides.
  const HabitPlan changes = makePlan({makeRule(Cadence::daily), makeRule(Cadence::weekly, 1, day(2024, 3, 7))});
  // The mark on 8 March falls under the weekly rule, yet the week of 4 March has no weekly
  // obligation because its Monday is daily. The next week begins under the weekly rule and has a
  // target of 1.
  const StatsEngine engine({daily, weekly, archivedWednesday, startsLater, changes},
                           doneOn(changes, {day(2024, 3, 8)}), kMonday, kToday);
  EXPECT_EQ(engine.obligation(weekly, PeriodKind::day, DayRange(kToday)), std::nullopt);
  EXPECT_EQ(engine.obligation(daily, PeriodKind::week, pastWeek), std::nullopt);
  EXPECT_EQ(engine.obligation(weekly, PeriodKind::month, DayRange(day(2024, 2, 1), day(2024, 2, 29))), std::nullopt);
  EXPECT_EQ(engine.obligation(archivedWednesday, PeriodKind::week, pastWeek), std::nullopt);
  EXPECT_EQ(engine.obligation(startsLater, PeriodKind::week, pastWeek), std::nullopt);
  EXPECT_EQ(engine.obligation(changes, PeriodKind::week, pastWeek), std::nullopt);
  EXPECT_EQ(engine.obligation(changes, PeriodKind::week, DayRange(day(2024, 3, 11), day(2024, 3, 17)))->target, 1);
  // An as-of day before the first active day: nothing to judge yet.
  EXPECT_EQ(engine.obligation(startsLater, PeriodKind::week, DayRange(day(2024, 3, 11), day(2024, 3, 17)),
                              day(2024, 3, 10)),
            std::nullopt);

  // Archived on Wednesday with Monday done and a target of 2: judged, missed.
  const StatsEngine withMonday({archivedWednesday}, doneOn(archivedWednesday, {day(2024, 3, 4)}), kMonday, kToday);
  // One done day is enough for the week cut short by the archive to be judged. The target stays 2,
  // so 1 of 2 is missed.
  const auto o = withMonday.obligation(archivedWednesday, PeriodKind::week, pastWeek);
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->status, ObligationStatus::missed);
  EXPECT_EQ(o->completed, 1);
}

TEST(ObligationTest, HabitStartingMidWeekKeepsTheFullTarget) {
  // Three active days remain, Friday to Sunday, and the target is still 3, not scaled down.
  const HabitPlan plan =
      makePlan({makeRule(Cadence::weekly, 3)}, HabitMeasure::check, std::nullopt, day(2024, 3, 8));
  const StatsEngine engine({plan}, doneOn(plan, {day(2024, 3, 5), day(2024, 3, 8), day(2024, 3, 9)}), kMonday,
                           kToday);
  const auto o = engine.obligation(plan, PeriodKind::week, DayRange(day(2024, 3, 4), day(2024, 3, 10)));
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->target, 3);
  EXPECT_EQ(o->completed, 2);  // the mark before the start does not count
  EXPECT_EQ(o->completedOn, day(2024, 3, 8));
  EXPECT_EQ(o->status, ObligationStatus::missed);
}

// One daily, one weekly (target 2) and one monthly habit over March 2024,
// reported on Wednesday 13 March.
class WindowReportTest : public testing::Test {
 protected:
  // Starts on Monday 11 March, so the earlier days of the month have no daily obligation.
  HabitPlan daily = makePlan({makeRule(Cadence::daily)}, HabitMeasure::check, std::nullopt, day(2024, 3, 11));
  HabitPlan weekly = makePlan({makeRule(Cadence::weekly, 2)});
  HabitPlan monthly = makePlan({makeRule(Cadence::monthly)});
  HabitPlan idle = makePlan({makeRule(Cadence::daily)}, HabitMeasure::check, day(2024, 1, 2));

  StatsEngine engine() const {
    std::vector<CompletionMark> marks = doneOn(daily, {day(2024, 3, 11)});
    // A mark with `false` is an explicit skip, counted apart from a missed day.
    marks.push_back({daily.id(), day(2024, 3, 12), false, 0});
    for (const auto& m : doneOn(weekly, {day(2024, 3, 5), day(2024, 3, 6), day(2024, 3, 12)})) marks.push_back(m);
    return StatsEngine({daily, weekly, monthly, idle}, marks, kMonday, kToday);
  }
  Period march() const { return Period::containing(PeriodKind::month, kToday, kMonday); }
};

TEST_F(WindowReportTest, ElapsedMonthCountsDaysWeeksAndTheMonth) {
  const auto report = engine().elapsedWindowReport(march());
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->window, DayRange(day(2024, 3, 1), day(2024, 3, 12)));
  // Each day of the window has an entry, even an empty one. Only daily obligations enter it: on 12
  // March the weekly habit was done, but the day shows just the skip.
  EXPECT_EQ(report->perDay.size(), 12u);
  EXPECT_EQ(report->perDay.at(day(2024, 3, 1)), Tally{});
  EXPECT_EQ(report->perDay.at(day(2024, 3, 11)), (Tally{1, 0, 0, 0, 0}));
  EXPECT_EQ(report->perDay.at(day(2024, 3, 12)), (Tally{0, 0, 0, 0, 1}));
  EXPECT_EQ(report->groups.daily, (Tally{1, 0, 0, 0, 1}));
  // Week of 4 March: 2 of 2 done. Week of 11 March: the window stops on
  // Tuesday, so 1 done and 1 pending. Week of 25 March starts after the window.
  EXPECT_EQ(report->groups.weekly, (Tally{3, 0, 1, 0, 0}));
  // The month is cut short by the window: pending.
  EXPECT_EQ(report->groups.monthly, (Tally{0, 0, 1, 0, 0}));
  EXPECT_EQ(report->perHabit.at(weekly.id()).weekly, (Tally{3, 0, 1, 0, 0}));
  EXPECT_FALSE(report->perHabit.contains(idle.id()));
  // A pending obligation counts as activity even with nothing done.
  EXPECT_TRUE(report->perHabit.at(monthly.id()).hasActivity());

  // Obligations come by unit, days first, and within a unit by start. The week of 26 February,
  // which reaches into March but starts before the window, is absent.
  std::vector<std::pair<PeriodKind, LocalDate>> order;
  for (const Obligation& o : report->obligations) order.emplace_back(o.unit, o.range.start());
  EXPECT_EQ(order, (std::vector<std::pair<PeriodKind, LocalDate>>{{PeriodKind::day, day(2024, 3, 11)},
                                                                 {PeriodKind::day, day(2024, 3, 12)},
                                                                 {PeriodKind::week, day(2024, 3, 4)},
                                                                 {PeriodKind::week, day(2024, 3, 11)},
                                                                 {PeriodKind::month, day(2024, 3, 1)}}));
  EXPECT_EQ(report->obligations[0].completedOn, day(2024, 3, 11));
  EXPECT_EQ(report->obligations[1].status, ObligationStatus::skipped);
}

TEST_F(WindowReportTest, FullPeriodsAndRestrictions) {
  const StatsEngine e = engine();
  // A whole past week: the weekly habit met its target; no month section.
  const Period pastWeek = Period::containing(PeriodKind::week, day(2024, 3, 6), kMonday);
  // The monthly habit is active in this week, but a week report does not judge units longer than
  // its own period.
  const WindowReport week = e.windowReport(pastWeek, pastWeek.range());
  EXPECT_EQ(week.groups.weekly, (Tally{2, 0, 0, 0, 0}));
  EXPECT_EQ(week.groups.monthly, Tally{});

  // A day report has no week or month section.
  const Period today = Period::containing(PeriodKind::day, kToday, kMonday);
  const WindowReport dayReport = e.windowReport(today, today.range());
  EXPECT_EQ(dayReport.groups.daily, (Tally{0, 0, 1, 0, 0}));
  EXPECT_EQ(dayReport.groups.weekly, Tally{});
  EXPECT_EQ(dayReport.obligations.size(), 1u);

  // Restricted to the monthly habit.
  const WindowReport onlyMonthly = e.windowReport(march(), march().range(), std::unordered_set<Uuid>{monthly.id()});
  // The full month includes today and later days, so it is still running and the habit is pending.
  // Habits outside the given set get no entry at all.
  EXPECT_EQ(onlyMonthly.groups.daily, Tally{});
  EXPECT_EQ(onlyMonthly.groups.weekly, Tally{});
  EXPECT_EQ(onlyMonthly.groups.monthly, (Tally{0, 0, 1, 0, 0}));
  EXPECT_EQ(onlyMonthly.perHabit.size(), 1u);

  // Future days count as future, and have no activity on their own.
  const Period nextWeek = pastWeek.shifted(2, kMonday);
  const WindowReport future = e.windowReport(nextWeek, nextWeek.range(), std::unordered_set<Uuid>{daily.id()});
  EXPECT_EQ(future.groups.daily, (Tally{0, 0, 0, 7, 0}));
  EXPECT_FALSE(future.perHabit.at(daily.id()).hasActivity());
}

TEST_F(WindowReportTest, ElapsedReportBoundaries) {
  const StatsEngine e = engine();
  EXPECT_EQ(e.elapsedWindowReport(Period::containing(PeriodKind::week, kToday, kMonday).shifted(1, kMonday)),
            std::nullopt);
  // Built by hand from Wednesday to Tuesday, off the calendar's Monday weeks, so that it starts
  // today. Today is not over, so no day of it has elapsed.
  const Period startsToday(PeriodKind::week, DayRange(kToday, day(2024, 3, 19)));
  EXPECT_EQ(e.elapsedWindowReport(startsToday), std::nullopt);
  // A period that has ended keeps its full range as the window.
  const Period february = march().shifted(-1, kMonday);
  EXPECT_EQ(e.elapsedWindowReport(february)->window, february.range());
}

TEST(TallyTest, StatusRawValues) {
  for (ObligationStatus s : kAllObligationStatuses) EXPECT_EQ(obligationStatusFromRawValue(rawValue(s)), s);
  // Names must match exactly: a capital letter is enough to be refused.
  EXPECT_EQ(obligationStatusFromRawValue("Done"), std::nullopt);
}

}  // namespace
}  // namespace quelto
