/*
 * Checks how stored habits, completions and mark stamps become seven day lists for the widgets,
 * and how goals are ordered and judged achieved. The fixture feeds a snapshot of the context to a
 * StatsEngine and hands the bundle to makeDayLists; tests then find a habit's entry by its id.
 * Rows and stamps must be in the context before activity() runs, because it reads them at the
 * call. The first list is the day passed as today.
 */
#include "exchange/widget_day_lists.h"

#include <gtest/gtest.h>

#include "domain/stats_engine.h"
#include "operations/operations_fixture.h"
#include "store/goal.h"
#include "store/mark_clock.h"

namespace quelto::test {
namespace {

class WidgetDayListsTest : public OperationsTest {
 protected:
  WidgetHabitActivity activity(LocalDate today) const {
    std::vector<HabitPlan> plans;
    for (const auto& habit : context->fetchAll<Habit>()) plans.push_back(habit->plan());
    std::vector<CompletionMark> marks;
    for (const auto& row : context->fetchAll<Completion>()) {
      marks.push_back({row->habitID(), *LocalDate::fromDayKey(row->dateKey()), row->isDone(), row->amountMilli()});
    }
    return {context->fetchAll<Habit>(), StatsEngine(std::move(plans), marks, PeriodCalendar(1), today), today,
            PeriodCalendar(1), todayStamps(today, *context)};
  }

  // Returns a pointer into the given list, so the list must outlive it; null means the habit has
  // no entry on that day.
  static const WidgetDayHabit* entry(const WidgetDayList& list, const Habit& habit) {
    for (const auto& e : list.habits) {
      if (e.id == habit.id()) return &e;
    }
    return nullptr;
  }
};

TEST_F(WidgetDayListsTest, EmptyStoreGivesSevenEmptyLists) {
  const auto lists = makeDayLists(activity(day(20250310)));
  ASSERT_EQ(lists.size(), 7u);
  EXPECT_EQ(lists[0].dayKey, 20250310);
  EXPECT_EQ(lists[6].dayKey, 20250316);
  for (const auto& list : lists) EXPECT_TRUE(list.habits.empty() && list.done == 0 && list.planned == 0);
}

TEST_F(WidgetDayListsTest, WeeklyTargetSpanAndCounters) {
  auto weekly = addHabit(HabitMeasure::check, std::nullopt, Cadence::weekly, 3);
  auto limit = addHabit(HabitMeasure::atMost, 2000);
  auto daily = addHabit(HabitMeasure::check);
  addRow(*weekly, day(20250310), true, 0);  // Monday
  addRow(*weekly, day(20250312), true, 0);  // Wednesday
  addRow(*daily, day(20250311), false, 0);  // refused on Tuesday

  const auto lists = makeDayLists(activity(day(20250311)));
  const WidgetDayList& tuesday = lists[0];
  // Three habits are stored but two are planned: the weekly target stays out of the day's
  // counters. Of those two, the limit has no row and counts done, while the daily one was refused.
  EXPECT_EQ(tuesday.planned, 2);
  EXPECT_EQ(tuesday.done, 1) << "a clean limit day counts done";
  EXPECT_EQ(entry(tuesday, *daily)->state, WidgetDayHabit::State::skipped);
  const WidgetDayHabit* week = entry(tuesday, *weekly);
  ASSERT_NE(week, nullptr);
  EXPECT_EQ(week->unit, "week");
  EXPECT_EQ(week->state, WidgetDayHabit::State::pending);
  // The span lists marks up to the list's own day: Wednesday's mark is already in the store but
  // stays out of Tuesday's span.
  EXPECT_EQ(week->span, (WidgetDayHabit::Span{20250310, 20250316, 3, {20250310}}));
  EXPECT_EQ(tuesday.habits.back().id, weekly->id()) << "week entries follow the day entries";

  // Two marks do not fill the target of three, yet the entry is done because Wednesday has a mark
  // of its own.
  const WidgetDayHabit* wednesday = entry(lists[1], *weekly);
  EXPECT_EQ(wednesday->state, WidgetDayHabit::State::done);
  EXPECT_EQ(wednesday->span->marked, (std::vector<std::int64_t>{20250310, 20250312}));
  EXPECT_EQ(entry(tuesday, *limit)->target, 2000);
  EXPECT_EQ(entry(tuesday, *limit)->step, 1000);
}

TEST_F(WidgetDayListsTest, StampsOnlyTodayLatestByTimeThenDevice) {
  auto habit = addHabit(HabitMeasure::check);
  const std::string key = habit->id().toString() + "|20250311";
  // Time 9 beats 5, then the greatest device name wins among the three at 9. The winner is neither
  // the first nor the last one inserted.
  for (const auto& [at, device] : std::vector<std::pair<double, std::string>>{{5, "mac-B"}, {9, "mac-A"}, {9, "mac-C"}, {9, "mac-B"}}) {
    context->insert(std::make_shared<MarkClock>(key, MarkVersion{Instant(at), device}));
  }
  context->insert(std::make_shared<MarkClock>("not-a-uuid|20250311", MarkVersion{Instant(50), "x"}));
  context->save();
  const auto lists = makeDayLists(activity(day(20250311)));
  EXPECT_EQ(entry(lists[0], *habit)->stamp, (MarkVersion{Instant(9), "mac-C"}));
  EXPECT_FALSE(entry(lists[1], *habit)->stamp);
}

TEST_F(WidgetDayListsTest, GoalOrderAndAchievement) {
  std::vector<std::shared_ptr<Goal>> goals;
  for (const std::optional<std::int64_t> pin : {std::optional<std::int64_t>(2), std::optional<std::int64_t>(1),
                                                std::optional<std::int64_t>(), std::optional<std::int64_t>()}) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", Instant(0));
    goal->setPinnedOrder(pin);
    // The sort orders come out as 10, 9, 8, 7. Pins 1 and 2 lead whatever these are, then the
    // unpinned goals follow by rising sort order, 7 before 8.
    goal->setSortOrder(10 - static_cast<std::int64_t>(goals.size()));
    goals.push_back(goal);
  }
  auto sorted = goals;
  sortGoalsForWidgets(sorted);
  EXPECT_EQ(sorted, (std::vector<std::shared_ptr<Goal>>{goals[1], goals[0], goals[3], goals[2]}));

  EXPECT_TRUE(isGoalAchieved(*goals[0], 0.999999));
  EXPECT_FALSE(isGoalAchieved(*goals[0], 0.9999989));
  EXPECT_FALSE(isGoalAchieved(*goals[0], std::nullopt));
  goals[0]->setStatusRaw("achieved");
  EXPECT_TRUE(isGoalAchieved(*goals[0], std::nullopt));
}

}  // namespace
}  // namespace quelto::test
