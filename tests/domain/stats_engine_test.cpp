/*
 * Checks what StatsEngine answers about single days, amounts, totals and marks when it is given
 * habit plans and completion marks. The builders at the top keep a case short: makeRule and
 * makePlan assemble a plan, engineFor adds the plan's identifier to plain marks, and today stays
 * at Wednesday 13 March 2024 unless a test passes another day. The engine is then queried with the
 * same plan object or with its identifier. The last tests compare whole engines: one carried
 * through many small changes, or filled from a callback, must answer like one built from the full
 * list of marks.
 */
#include "domain/stats_engine.h"

#include <algorithm>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "support/domain_printers.h"

namespace quelto {
namespace {

// The two ends of the 64-bit range are used below as amounts, targets, weekday numbers and day
// numbers, where a plain addition or subtraction would overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

LocalDate day(std::int64_t y, std::int64_t m, std::int64_t d) { return LocalDate(y, m, d); }

// Wednesday.
const LocalDate kToday = day(2024, 3, 13);
const LocalDate kYesterday = day(2024, 3, 12);
const LocalDate kTomorrow = day(2024, 3, 14);

// The parameters come in another order than the fields: the weekly target stands before the
// weekdays here but after the start date in ScheduleRule. Each rule takes effect on 1 January
// 2024, the default start of makePlan, so a default plan has a rule from its first day.
ScheduleRule makeRule(Cadence cadence, std::optional<std::int64_t> weeklyTarget = std::nullopt,
                      std::vector<std::int64_t> weekdays = {}, std::optional<std::int64_t> dayTarget = std::nullopt) {
  return ScheduleRule{cadence, std::move(weekdays), day(2024, 1, 1), weeklyTarget, dayTarget};
}

// Each call generates a new identifier, so marks must take theirs from the plan returned, not from
// a second plan with equal contents. A start later than 1 January shortens the plan without
// touching its rules.
HabitPlan makePlan(HabitMeasure measure, std::vector<ScheduleRule> rules, LocalDate start = day(2024, 1, 1),
                   std::optional<LocalDate> archivedFrom = std::nullopt, std::vector<DayRange> pauses = {}) {
  return HabitPlan(Uuid::generate(), start, std::move(rules), std::move(pauses), archivedFrom, measure);
}

// A mark without its habit, which engineFor fills in. Leaving out the amount gives 0, so a mark of
// {day, false} is a refusal and not a short amount.
struct Mark {
  LocalDate date;
  bool isDone;
  std::int64_t amount = 0;
};

// Keeps the marks in the order given, so a case can put a refusal after a done mark on one day.
// Duplicates are passed on as they are, which leaves merging them to the engine.
StatsEngine engineFor(const HabitPlan& plan, const std::vector<Mark>& marks, LocalDate today = kToday) {
  std::vector<CompletionMark> completion;
  for (const Mark& m : marks) completion.push_back({plan.id(), m.date, m.isDone, m.amount});
  return StatsEngine({plan}, completion, PeriodCalendar(1), today);
}

TEST(StatsEngineTest, DayStatesByMeasureAndRule) {
  // The done flag and the amount are read together with the measure. A mark of false with 1500
  // leaves a norm day missed but makes a limit day skipped, while false with 0 or a negative
  // amount is a refusal and gives skipped in both daily cases. With no mark at all, yesterday is
  // missed for a tick habit and done for a limit.
  const struct {
    const char* name;
    HabitMeasure measure;
    // Weekday numbers count from Monday as 1: yesterday is a Tuesday, so the list {2} schedules it
    // and {1, 5} does not. A weekly rule gives its days a state only with a target above 1; a
    // target of 1, or none, leaves even a marked day notScheduled.
    ScheduleRule rule;
    std::vector<Mark> marks;
    LocalDate day;
    DayCellState state;
    // The base state says what the rule asks of that one day, and it parts from the full state
    // where no particular day is owed. With a weekly target of 3, an unmarked yesterday is pending
    // but its base is notScheduled, and a mark changes only the first to done. A day before the
    // start is inactive with the base notScheduled, even when marked.
    DayCellState base;
  } kCases[] = {
      {"tick done", HabitMeasure::check, makeRule(Cadence::daily), {{kYesterday, true}}, kYesterday,
       DayCellState::done, DayCellState::done},
      {"done wins over a later refusal", HabitMeasure::check, makeRule(Cadence::daily),
       {{kYesterday, true}, {kYesterday, false, 0}}, kYesterday, DayCellState::done, DayCellState::done},
      {"unmarked past day", HabitMeasure::check, makeRule(Cadence::daily), {}, kYesterday, DayCellState::missed,
       DayCellState::missed},
      {"unmarked today", HabitMeasure::check, makeRule(Cadence::daily), {}, kToday, DayCellState::pending,
       DayCellState::pending},
      {"tomorrow", HabitMeasure::check, makeRule(Cadence::daily), {{kTomorrow, true}}, kTomorrow,
       DayCellState::future, DayCellState::future},
      {"short amount of a norm is partial", HabitMeasure::atLeast, makeRule(Cadence::daily),
       {{kYesterday, false, 1500}}, kYesterday, DayCellState::missed, DayCellState::missed},
      {"short amount of a limit is a relapse", HabitMeasure::atMost, makeRule(Cadence::daily),
       {{kYesterday, false, 1500}}, kYesterday, DayCellState::skipped, DayCellState::skipped},
      {"refusal of a norm", HabitMeasure::atLeast, makeRule(Cadence::daily), {{kYesterday, false, 0}}, kYesterday,
       DayCellState::skipped, DayCellState::skipped},
      {"refusal of a limit", HabitMeasure::atMost, makeRule(Cadence::daily), {{kYesterday, false, kMin}},
       kYesterday, DayCellState::skipped, DayCellState::skipped},
      {"clean limit day", HabitMeasure::atMost, makeRule(Cadence::daily), {}, kYesterday, DayCellState::done,
       DayCellState::done},
      {"clean limit today", HabitMeasure::atMost, makeRule(Cadence::daily), {}, kToday, DayCellState::done,
       DayCellState::done},
      {"limit tomorrow", HabitMeasure::atMost, makeRule(Cadence::daily), {}, kTomorrow, DayCellState::future,
       DayCellState::future},
      {"limit on a weekly rule is never clean", HabitMeasure::atMost, makeRule(Cadence::weekly, 3), {}, kYesterday,
       DayCellState::pending, DayCellState::notScheduled},
      {"weekly target 3, unmarked", HabitMeasure::check, makeRule(Cadence::weekly, 3), {}, kYesterday,
       DayCellState::pending, DayCellState::notScheduled},
      {"weekly target 3, marked", HabitMeasure::check, makeRule(Cadence::weekly, 3), {{kYesterday, true}},
       kYesterday, DayCellState::done, DayCellState::notScheduled},
      {"weekly target 3, refused", HabitMeasure::check, makeRule(Cadence::weekly, 3), {{kYesterday, false}},
       kYesterday, DayCellState::pending, DayCellState::notScheduled},
      {"weekly target 3, tomorrow", HabitMeasure::check, makeRule(Cadence::weekly, 3), {}, kTomorrow,
       DayCellState::future, DayCellState::notScheduled},
      {"weekly target 1", HabitMeasure::check, makeRule(Cadence::weekly, 1), {}, kYesterday,
       DayCellState::notScheduled, DayCellState::notScheduled},
      {"weekly without target", HabitMeasure::check, makeRule(Cadence::weekly), {{kYesterday, true}}, kYesterday,
       DayCellState::notScheduled, DayCellState::notScheduled},
      {"monthly", HabitMeasure::check, makeRule(Cadence::monthly), {}, kYesterday, DayCellState::notScheduled,
       DayCellState::notScheduled},
      {"weekday not listed", HabitMeasure::check, makeRule(Cadence::weekdays, std::nullopt, {1, 5}), {}, kYesterday,
       DayCellState::notScheduled, DayCellState::notScheduled},
      {"weekday listed", HabitMeasure::check, makeRule(Cadence::weekdays, std::nullopt, {2}), {}, kYesterday,
       DayCellState::missed, DayCellState::missed},
      {"before the start", HabitMeasure::check, makeRule(Cadence::daily), {{day(2023, 12, 31), true}},
       day(2023, 12, 31), DayCellState::inactive, DayCellState::notScheduled},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new plan and engine for each case keep marks of one case from reaching the next.
    const HabitPlan plan = makePlan(c.measure, {c.rule});
    const StatsEngine engine = engineFor(plan, c.marks);
    EXPECT_EQ(engine.dayState(plan, c.day), c.state);
    EXPECT_EQ(engine.baseDayState(plan, c.day), c.base);
  }
}

// The archive date is the first inactive day, not the last active one: archived from yesterday,
// the plan is already inactive yesterday. A limit habit is the strict choice here, since its
// unmarked active days count as done and a wrongly active day would show at once.
TEST(StatsEngineTest, ArchiveDayAndPausesAreInactive) {
  const HabitPlan plan = makePlan(HabitMeasure::atMost, {makeRule(Cadence::daily)}, day(2024, 1, 1), kYesterday,
                                  {DayRange(day(2024, 3, 1), day(2024, 3, 3))});
  // The only mark lies on the archive day. It is what makes isDoneByPlan differ between that day
  // and the paused 2 March, although dayState is inactive for both.
  const StatsEngine engine = engineFor(plan, {{kYesterday, true}});
  for (const LocalDate& d : {kYesterday, day(2024, 3, 2)}) {
    SCOPED_TRACE(d.text());
    EXPECT_EQ(engine.dayState(plan, d), DayCellState::inactive);
    EXPECT_EQ(engine.baseDayState(plan, d), DayCellState::notScheduled);
  }
  // A limit habit's inactive days are not clean days; a marked one stays done.
  EXPECT_FALSE(engine.isDoneByPlan(plan, day(2024, 3, 2)));
  EXPECT_TRUE(engine.isDoneByPlan(plan, kYesterday));
  // The pause ends with 3 March, so the 4th is an ordinary unmarked limit day again and counts as
  // done.
  EXPECT_EQ(engine.dayState(plan, day(2024, 3, 4)), DayCellState::done);
}

// With an empty plan list the engine knows no measure or schedule for the identifier, yet queries
// by identifier still answer from the marks. The mark dated tomorrow is kept too, and its amount
// of 700 can be read although today is the 13th.
TEST(StatsEngineTest, MarksWithoutPlanAnswerFromTheirSets) {
  const Uuid orphan = Uuid::generate();
  const StatsEngine engine({}, {{orphan, kYesterday, true, 0}, {orphan, kToday, false, 0}, {orphan, kTomorrow, false, 700}},
                           PeriodCalendar(1), kToday);
  EXPECT_TRUE(engine.isDone(orphan, kYesterday));
  EXPECT_FALSE(engine.isDone(orphan, kToday));
  // A lapse here is a mark of false with amount 0. The same flag with 700 is only a short amount,
  // so the next check expects no lapse.
  EXPECT_TRUE(engine.isLapseForHabit(orphan, kToday));
  EXPECT_FALSE(engine.isLapseForHabit(orphan, kTomorrow));  // short, not refused
  EXPECT_EQ(engine.amount(orphan, kTomorrow), 700);
  EXPECT_EQ(engine.plan(orphan), nullptr);
}

TEST(StatsEngineTest, FirstPlanOfAnIdentifierWins) {
  const HabitPlan tick = makePlan(HabitMeasure::check, {makeRule(Cadence::daily)});
  // Shares the identifier of the tick plan, so the two can be told apart only by measure and by
  // their order in the list.
  const HabitPlan limit(tick.id(), tick.startDate(), tick.rules(), {}, std::nullopt, HabitMeasure::atMost);
  const StatsEngine engine({tick, limit}, {}, PeriodCalendar(1), kToday);
  // The list keeps both plans; only the lookup by identifier settles on the first. Code that walks
  // habits() therefore meets the identifier twice.
  EXPECT_EQ(engine.habits().size(), 2u);
  EXPECT_EQ(engine.plan(tick.id())->measure(), HabitMeasure::check);
  EXPECT_FALSE(engine.isDone(tick.id(), kYesterday));
}

// The fraction is the amount over the day target of 2000, capped at 1: 500 gives 0.25, 800 gives
// 0.4 and 3000 gives 1.0 rather than 1.5. Zero and negative amounts have no fraction, which is
// kept apart from a fraction of 0.
TEST(StatsEngineTest, AmountsFractionsAndTotals) {
  const HabitPlan plan = makePlan(HabitMeasure::atLeast, {makeRule(Cadence::daily, std::nullopt, {}, 2000)});
  const StatsEngine engine =
      engineFor(plan, {{day(2024, 3, 1), false, 500},
                       {day(2024, 3, 2), true, 3000},
                       {day(2024, 3, 3), false, 800},
                       {day(2024, 3, 3), true, 0},  // an amount of 0 keeps the recorded one
                       {day(2024, 3, 4), false, -400},
                       {day(2024, 3, 5), false, 0}});
  const struct {
    LocalDate day;
    std::int64_t amount;
    // Compared exactly, not within a tolerance: one division of 800 by 2000 rounds to the same
    // double as the literal 0.4.
    std::optional<double> fraction;
  } kCases[] = {{day(2024, 3, 1), 500, 0.25},
                {day(2024, 3, 2), 3000, 1.0},
                {day(2024, 3, 3), 800, 0.4},
                {day(2024, 3, 4), -400, std::nullopt},
                {day(2024, 3, 5), 0, std::nullopt}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day.text());
    // Reading a single day returns the recorded value even when negative, so -400 comes back
    // unchanged although the totals below leave it out.
    EXPECT_EQ(engine.amount(plan.id(), c.day), c.amount);
    EXPECT_EQ(engine.fraction(plan, c.day), c.fraction);
  }
  // 500 + 3000 + 800 = 4300 over 3 days. The days with -400 and 0 enter neither the sum nor the
  // count. The extra parentheses keep the macro from splitting its arguments at the comma inside
  // the braces.
  EXPECT_EQ(engine.amountTotal(plan.id()), (AmountTotal{4300, 3}));
  // The range drops 1 March but includes its own first day: 3000 + 800 = 3800 over 2 days.
  EXPECT_EQ(engine.amountTotal(plan.id(), DayRange(day(2024, 3, 2), day(2024, 3, 5))), (AmountTotal{3800, 2}));
  EXPECT_EQ(engine.amountTotal(Uuid::generate()), AmountTotal{});

  const HabitPlan tick = makePlan(HabitMeasure::check, {makeRule(Cadence::daily)});
  // A tick habit has no fraction, even on a day that carries an amount of 500.
  EXPECT_EQ(engineFor(tick, {{kToday, false, 500}}).fraction(tick, kToday), std::nullopt);
}

TEST(StatsEngineTest, ExtremeAmountsAndTargetsNeitherOverflowNorTrap) {
  // The weekly target is the lowest number, the day target the highest, and neither listed weekday
  // exists. Building the plan and asking about it must still give defined answers.
  const HabitPlan plan = makePlan(HabitMeasure::atLeast, {makeRule(Cadence::weekly, kMin, {kMin, kMax}, kMax)});
  const StatsEngine engine = engineFor(plan, {{day(2024, 3, 1), true, kMax},
                                              {day(2024, 3, 2), true, kMax},
                                              {day(2024, 3, 3), false, kMin},
                                              {LocalDate::fromDayNumber(kMax), true, kMax},
                                              {LocalDate::fromDayNumber(kMin), true, kMin}});
  // Three days hold the highest amount and their sum stops at that value instead of wrapping
  // round. The two days with the lowest amount are left out like other amounts below zero, so the
  // count is 3, not 5.
  EXPECT_EQ(engine.amountTotal(plan.id()), (AmountTotal{kMax, 3}));
  EXPECT_EQ(engine.fraction(plan, day(2024, 3, 1)), 1.0);
  // The latest mark is not limited to today; the last day that can be represented is returned as
  // it is.
  EXPECT_EQ(engine.latestMark(), LocalDate::fromDayNumber(kMax));
  // This week runs from Monday to Sunday and holds done marks on 1 and 2 March, enough for the
  // target of one day.
  const auto week = engine.obligation(plan, PeriodKind::week, DayRange(day(2024, 2, 26), day(2024, 3, 3)));
  ASSERT_TRUE(week.has_value());
  EXPECT_EQ(week->target, 1);  // a weekly target below 1 asks for one day
  EXPECT_EQ(week->status, ObligationStatus::done);
  // Four of the five marks are done: 1 and 2 March and the two extreme dates. 3 March is marked
  // false.
  EXPECT_EQ(engine.doneDayCount(plan), 4);
  const HabitPlan limit = makePlan(HabitMeasure::atMost, {makeRule(Cadence::daily, kMax, {}, kMin)});
  // A negative day target reads back as 0.
  EXPECT_EQ(limit.dayTarget(kToday), 0);
  // Comparing the last representable day with today must give future; a difference of day numbers
  // could overflow on the way.
  EXPECT_EQ(engineFor(limit, {}).dayState(limit, LocalDate::fromDayNumber(kMax)), DayCellState::future);
}

TEST(StatsEngineTest, LatestMarkCountsDoneMarksOfHabitsNotExcluded) {
  const Uuid a = Uuid::generate();
  const Uuid healthFed = Uuid::generate();
  const std::vector<CompletionMark> marks = {{a, day(2024, 3, 1), true, 0},
                                             {a, day(2024, 3, 9), false, 0},
                                             {healthFed, day(2024, 3, 5), true, 1000},
                                             {Uuid::generate(), day(2024, 3, 3), true, 0}};
  // The fifth argument lists habits to leave out. 9 March is not done and 5 March belongs to the
  // excluded habit, so 3 March remains; the next line drops the exclusion and gets the 5th.
  EXPECT_EQ(StatsEngine({}, marks, PeriodCalendar(1), kToday, {healthFed}).latestMark(), day(2024, 3, 3));
  EXPECT_EQ(StatsEngine({}, marks, PeriodCalendar(1), kToday).latestMark(), day(2024, 3, 5));
  // A list that holds only refusals has no latest mark, just like an empty one.
  EXPECT_EQ(StatsEngine({}, {{a, kToday, false, 0}}, PeriodCalendar(1), kToday).latestMark(), std::nullopt);
  // An engine built without arguments is usable: it has no habits, and its today is day zero of
  // the Unix calendar, not the real date.
  const StatsEngine empty;
  EXPECT_EQ(empty.today(), day(1970, 1, 1));
  EXPECT_EQ(empty.calendar(), PeriodCalendar(1));
  EXPECT_TRUE(empty.habits().empty());
}

TEST(StatsEngineTest, DoneDayCount) {
  const HabitPlan tick = makePlan(HabitMeasure::check, {makeRule(Cadence::daily)});
  // Done marks count whatever their dates; a repeated mark counts once.
  EXPECT_EQ(engineFor(tick, {{day(2020, 1, 1), true}, {kYesterday, true}, {kYesterday, true}, {kToday, false}})
                .doneDayCount(tick),
            2);
  // Starts on 10 March although its rule applies from 1 January, so counting must begin at the
  // plan's start.
  const HabitPlan limit = makePlan(HabitMeasure::atMost, {makeRule(Cadence::daily)}, day(2024, 3, 10));
  // A limit habit needs no marks: the 10th, 11th, 12th and 13th are clean, and today is included.
  // One exceeded day takes the count to 3, and a today before the start gives 0 rather than a
  // negative number.
  EXPECT_EQ(engineFor(limit, {}).doneDayCount(limit), 4);
  EXPECT_EQ(engineFor(limit, {{kYesterday, false, 2000}}).doneDayCount(limit), 3);
  EXPECT_EQ(engineFor(limit, {}, day(2024, 3, 9)).doneDayCount(limit), 0);
}

// Every answer about one habit's days that the engine keeps per day, with
// the marked days in order.
struct DayAnswers {
  std::vector<LocalDate> markedDays;
  AmountTotal total;
  std::int64_t doneDays = 0;
  // Asked of the whole engine rather than of one habit; the two agree here because the tests using
  // it mark a single habit.
  std::optional<LocalDate> latestMark;
  std::vector<std::pair<bool, std::int64_t>> probes;  // done and amount on each probed day

  friend bool operator==(const DayAnswers&, const DayAnswers&) = default;
};

DayAnswers answers(const StatsEngine& engine, const HabitPlan& plan, const std::vector<LocalDate>& probes) {
  DayAnswers a;
  a.markedDays = engine.markedDays(plan.id());
  // Sorting leaves the order of markedDays out of the comparison, so two engines may list the same
  // days differently and still be equal.
  std::sort(a.markedDays.begin(), a.markedDays.end());
  a.total = engine.amountTotal(plan.id(), std::nullopt);
  a.doneDays = engine.doneDayCount(plan);
  a.latestMark = engine.latestMark();
  for (const LocalDate d : probes) a.probes.emplace_back(engine.isDone(plan.id(), d), engine.amount(plan.id(), d));
  return a;
}

// A habit's days are kept in one block while they lie close together and
// in a table when far apart; marks added before the first day, after the
// last and centuries away move between the two. After every change the
// engine that followed it answers as one built afresh from all marks.
TEST(StatsEngineTest, DaysFarApartAndChangesAtEitherEndAnswerAsAFreshBuild) {
  const HabitPlan plan = makePlan(HabitMeasure::atLeast, {makeRule(Cadence::daily, std::nullopt, {}, 1000)});
  const std::int64_t base = kToday.dayNumber();
  // Day distances from today. The small ones form a cluster, 60000 days is about 164 years and
  // 1000000 about 2700 years, so adding or clearing one such day changes the span of the stored
  // days sharply.
  const std::vector<std::int64_t> offsets = {0,     -1,    1,     -400,   5,        -3000, 2000,
                                              -2,    60000, -60000, 3,       -1000000, 7,     1000000};
  std::vector<LocalDate> probes;
  for (const std::int64_t offset : offsets) probes.push_back(LocalDate::fromDayNumber(base + offset));
  // The fixed seed repeats the same choices on each run of a build, so a failing step number can
  // be reproduced.
  std::mt19937 random(7);
  std::vector<CompletionMark> all;
  // Starts without marks, so the first stored day is also reached through a change and not through
  // the constructor.
  StatsEngine followed({plan}, all, PeriodCalendar(1), kToday);
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE(step);
    // Mostly near days, now and then one far away; a day may lose its marks.
    const std::int64_t offset = offsets[random() % offsets.size()] + static_cast<std::int64_t>(random() % 3);
    const LocalDate date = LocalDate::fromDayNumber(base + offset);
    // The day's earlier marks go first because a changed day carries its complete new list, which
    // replaces the old one. Without this the fresh engine would merge old and new marks and the
    // two would differ.
    std::erase_if(all, [&](const CompletionMark& m) { return m.date == date; });
    HabitDayMarks changed{plan.id(), date, {}};
    // Zero marks clears the day, one sets it, and two make the engine merge marks of the same
    // date.
    const int count = static_cast<int>(random() % 3);
    for (int i = 0; i < count; ++i) {
      // Amounts are 0, 700 or 1400, on both sides of the target of 1000. The flag is drawn
      // separately, so it may disagree with the amount.
      changed.marks.push_back({plan.id(), date, random() % 2 == 0, static_cast<std::int64_t>(random() % 3) * 700});
    }
    all.insert(all.end(), changed.marks.begin(), changed.marks.end());
    // The engine is carried from step to step and not rebuilt, so an error made in one step stays
    // visible in later ones.
    followed = followed.withChangedDays({changed});
    const StatsEngine fresh({plan}, all, PeriodCalendar(1), kToday);
    // Stops at the first difference, since the steps after it would only repeat the same error.
    ASSERT_EQ(answers(followed, plan, probes), answers(fresh, plan, probes));
  }
}

// A store read in one pass gives the same engine as the list of its marks.
TEST(StatsEngineTest, MarksReadFromASourceMatchTheList) {
  const HabitPlan plan = makePlan(HabitMeasure::check, {makeRule(Cadence::daily)});
  const std::vector<CompletionMark> marks = {{plan.id(), kYesterday, true, 0},
                                             {plan.id(), day(1990, 5, 1), true, 0},
                                             {plan.id(), day(2024, 3, 1), false, 0}};
  int passes = 0;
  const StatsEngine fromSource = StatsEngine::fromMarkSource(
      {plan},
      [&](const std::function<void(const CompletionMark&)>& visit) {
        // Counts how often the engine walks the source. Up to two walks are accepted, so a source
        // must be able to deliver all its marks again from the start.
        ++passes;
        for (const CompletionMark& mark : marks) visit(mark);
      },
      PeriodCalendar(1), kToday);
  // Today has no mark, so the comparison also covers a day that neither engine should know.
  const std::vector<LocalDate> probes = {kYesterday, day(1990, 5, 1), day(2024, 3, 1), kToday};
  EXPECT_EQ(answers(fromSource, plan, probes), answers(StatsEngine({plan}, marks, PeriodCalendar(1), kToday), plan, probes));
  EXPECT_LE(passes, 2);
}

}  // namespace
}  // namespace quelto
