/*
 * Checks which habits and goal steps belong to a given day, and how the day, week and month
 * tallies count them. Each test fills the fixture's store, reads the habits back or passes the
 * goals directly, and asks the list functions about a date. Today is 2025-03-12 throughout, which
 * decides whether an unmarked habit is pending or missed and whether a step is overdue. Habits
 * with a weekly or monthly cadence go through the period lists instead of the day's rows.
 */
#include "ui/today/day_lists.h"

#include <gtest/gtest.h>

#include "domain/day_range.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class DayListsTest : public TodayTest {
 protected:
  // Keeps the order of the list, so comparing the result checks the sorting as well as the
  // membership.
  static std::vector<std::string> titles(const HabitList& habits) {
    std::vector<std::string> result;
    for (const auto& habit : habits) result.push_back(habit->title());
    return result;
  }
};

TEST_F(DayListsTest, DayRowsRestDaysAndTallyFollowEachHabitsPlan) {
  // 2025-03-12 is a Wednesday (3).
  const struct {
    const char* name;
    Cadence cadence;
    // {1, 5} is Monday and Friday, so Wednesday becomes a rest day; {3} makes it a working day.
    std::vector<std::int64_t> weekdays;
    std::optional<std::int64_t> archivedFrom;
    std::optional<DayRange> pause;
    LocalDate date;
    // This and isRestDay are not opposites: an archived, paused, weekly or monthly habit is in
    // neither list. Only a weekday rule that misses the day makes a rest day.
    bool isDayRow;
    bool isRestDay;
    std::int64_t pendingOnDay;  // the day tally's pending count (the date is today)
  } kCases[] = {
      {"daily habit", Cadence::daily, {}, {}, {}, day(20250312), true, false, 1},
      {"weekday rule that misses the day", Cadence::weekdays, {1, 5}, {}, {}, day(20250312), false, true, 0},
      {"weekday rule that lists the day", Cadence::weekdays, {3}, {}, {}, day(20250312), true, false, 1},
      {"archived from the day", Cadence::daily, {}, 20250312, {}, day(20250312), false, false, 0},
      {"one-day pause on the day", Cadence::daily, {}, {}, DayRange(day(20250312)), day(20250312), false, false, 0},
      {"weekly rule", Cadence::weekly, {}, {}, {}, day(20250312), false, false, 0},
      {"monthly rule", Cadence::monthly, {}, {}, {}, day(20250312), false, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The rows share one store, so the previous row's habit has to go first; otherwise the sizes
    // of 0 or 1 below would count it too.
    for (const auto& habit : context->fetchAll<Habit>()) context->remove(habit);
    context->save();
    auto habit = addHabit("Привычка", HabitMeasure::check, c.cadence, c.weekdays);
    if (c.archivedFrom) habit->setArchivedFromKey(*c.archivedFrom);
    if (c.pause) habit->setPauses({*c.pause});
    context->save();
    const auto habits = allHabits();
    EXPECT_EQ(dayHabits(habits, c.date).size(), c.isDayRow ? 1u : 0u);
    EXPECT_EQ(restDayHabits(habits, c.date).size(), c.isRestDay ? 1u : 0u);
    EXPECT_EQ(daySummary(habits, c.date, engine()).tally.pending, c.pendingOnDay);
  }
}

TEST_F(DayListsTest, ArchivedOrPausedHabitCountsOnTheDayBeforeOnly) {
  auto archived = addHabit("Архив");
  // The key is the first day out of the plan: the habit still counts on the 11th and is gone on
  // the 12th.
  archived->setArchivedFromKey(20250312);
  auto paused = addHabit("Пауза");
  // A range made from one day covers that day alone, so this habit is back on the 12th.
  paused->setPauses({DayRange(day(20250311))});
  context->save();
  const auto habits = allHabits();
  const StatsEngine stats = engine();
  // The day before: the paused habit rests, the archived one is still missed.
  EXPECT_EQ(titles(dayHabits(habits, day(20250311))), std::vector<std::string>{"Архив"});
  // With no mark, a past day counts as missed, while today below is still pending.
  EXPECT_EQ(daySummary(habits, day(20250311), stats).tally.missed, 1);
  EXPECT_EQ(titles(dayHabits(habits, day(20250312))), std::vector<std::string>{"Пауза"});
  EXPECT_EQ(daySummary(habits, day(20250312), stats).tally.pending, 1);
}

TEST_F(DayListsTest, WeeklyTasksCountInUnitsAndStayOutOfTheDay) {
  // The last argument asks for three times a week. The two marks below give 2 done and leave 3 - 2
  // = 1 pending.
  auto thrice = addHabit("Бассейн", HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 3);
  auto once = addHabit("Уборка", HabitMeasure::check, Cadence::monthly);
  addMark(*thrice, day(20250310), true);
  addMark(*thrice, day(20250311), true);
  const auto habits = allHabits();
  const auto summary = daySummary(habits, today, engine());
  // The marks fall on the 10th and 11th, and neither they nor the open weekly and monthly units
  // reach the day's own tally.
  EXPECT_EQ(summary.tally, Tally{});
  EXPECT_FALSE(summary.hasAction);
  EXPECT_EQ(summary.weekly.done, 2);
  EXPECT_EQ(summary.weekly.pending, 1);
  EXPECT_EQ(summary.monthly.pending, 1);
  const auto week = periodTasks(habits, PeriodKind::week, today, engine());
  ASSERT_EQ(week.size(), 1u);
  EXPECT_EQ(week[0].habit, thrice);
  // The range is the whole week from Monday to Sunday, not just the days up to today.
  EXPECT_EQ(week[0].item.range, DayRange(day(20250310), day(20250316)));
  const auto month = periodTasks(habits, PeriodKind::month, today, engine());
  ASSERT_EQ(month.size(), 1u);
  EXPECT_EQ(month[0].habit, once);
  EXPECT_EQ(month[0].item.range, DayRange(day(20250301), day(20250331)));
}

TEST_F(DayListsTest, HasActionIgnoresLimitHabits) {
  auto limit = addHabit("Сладкое", HabitMeasure::atMost, Cadence::daily, {}, 1000);
  auto summary = daySummary(allHabits(), today, engine());
  // A limit is kept by not exceeding it, so it leaves nothing to do today, yet the mascot still
  // shows.
  EXPECT_FALSE(summary.hasAction);
  EXPECT_TRUE(summary.showsMascot);
  addHabit("Зарядка");
  summary = daySummary(allHabits(), today, engine());
  EXPECT_TRUE(summary.hasAction);
  // The same habits asked about yesterday show no mascot.
  EXPECT_FALSE(daySummary(allHabits(), day(20250311), engine()).showsMascot);
}

TEST_F(DayListsTest, GoalStepsOfTheDay) {
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Марафон", clock.now());
  auto achieved = std::make_shared<Goal>(Uuid::generate(), "Готово", clock.now());
  achieved->setStatusRaw("achieved");
  // A paused goal still contributes its steps; an achieved one does not.
  goal->setStatusRaw("paused");
  context->insert(goal);
  context->insert(achieved);
  const auto step = [&](const std::shared_ptr<Goal>& owner, const char* title, std::optional<std::int64_t> planned,
                        bool done, std::optional<std::int64_t> doneKey, std::int64_t order) {
    // The done flag and the done day are set separately from the planned day, so a step can be
    // planned for the 10th and done on the 12th.
    auto s = std::make_shared<GoalStep>(Uuid::generate(), title, done, order);
    s->setPlannedDayKey(planned);
    s->setDoneDayKey(doneKey);
    context->insert(s);
    owner->addStep(s);
  };
  step(goal, "Сегодня", 20250312, false, {}, 5);
  step(goal, "Просрочен", 20250310, false, {}, 1);
  step(goal, "Сделан вчера", 20250310, true, 20250311, 2);
  step(goal, "Сделан сегодня", 20250310, true, 20250312, 3);
  // As a number this key is below today's, but it names no real date, so the step must not turn up
  // as overdue.
  step(goal, "30 февраля", 20250230, false, {}, 4);
  step(goal, "Без дня", {}, false, {}, 6);
  // Planned for today with order 0, this step would head the list if achieved goals were not left
  // out.
  step(achieved, "Достигнутой цели", 20250312, false, {}, 0);
  context->save();
  const auto names = [&](LocalDate date) {
    std::vector<std::string> result;
    for (const auto& item : goalStepsOfDay({goal, achieved}, date, today)) result.push_back(item.step->title());
    return result;
  };
  // Today takes open steps planned for today or earlier and steps done today, sorted by order: 1,
  // 3, 5. The step done yesterday drops out.
  EXPECT_EQ(names(today), (std::vector<std::string>{"Просрочен", "Сделан сегодня", "Сегодня"}));
  // Another day: what was planned for it, done or not; nothing overdue.
  EXPECT_EQ(names(day(20250310)), (std::vector<std::string>{"Просрочен", "Сделан вчера", "Сделан сегодня"}));
  // A step was done on the 11th but planned for the 10th, and a past day goes by the plan.
  EXPECT_TRUE(names(day(20250311)).empty());
}

}  // namespace
}  // namespace quelto::test
