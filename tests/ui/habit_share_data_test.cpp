/*
 * Checks the texts put on a habit's share card, once for a habit with history under its own name
 * and once for a new habit whose name is hidden. Marks are laid out by their distance from today,
 * and the engine turns them into streaks.
 */
#include "ui/habits/habit_share_data.h"

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"
#include "domain/streaks.h"
#include "store/habit.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

TEST(HabitShareDataTest, HeadlineDetailAndHiddenName) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  const LocalDate today(2025, 6, 18);
  const auto day = [&](std::int64_t offset) { return LocalDate::fromDayNumber(today.dayNumber() + offset); };
  ScheduleRule rule;
  // The rule has to start before the oldest mark, 60 days back.
  rule.effectiveFrom = day(-100);
  Habit habit(Uuid::generate(), "Зарядка", day(-100), rule, 0, Instant(0));
  habit.setIconName("figure.run");

  // A run of 30 that ended, then a current run of 12.
  std::vector<CompletionMark> marks;
  // Offsets -60 to -31 make a run of 30 and -12 to -1 a run of 12, together the 42 of the year.
  // Today has no mark and must not break the current run.
  for (std::int64_t i = -60; i < -30; ++i) marks.push_back({habit.id(), day(i), true, 0});
  for (std::int64_t i = -12; i < 0; ++i) marks.push_back({habit.id(), day(i), true, 0});
  const StatsEngine running({habit.plan()}, marks, PeriodCalendar(1), today);
  const HabitShareData shown = HabitShareData::make(habit, running, false, 20);
  EXPECT_EQ(shown.title, "Зарядка");
  EXPECT_EQ(shown.icon, "figure.run");
  EXPECT_EQ(shown.headline, StreakHit::title(12, PeriodKind::day));
  // This is a prefix check, which leaves the total after the count of 42 open.
  EXPECT_EQ(shown.detail.rfind("Рекорд: " + StreakHit::title(30, PeriodKind::day) + " · За год: 42 из ", 0), 0u)
      << shown.detail;
  EXPECT_EQ(shown.tiles.size(), 20u);

  ScheduleRule fromToday;
  fromToday.effectiveFrom = today;
  Habit fresh(Uuid::generate(), "Вода", today, fromToday, 0, Instant(0));
  const StatsEngine empty({fresh.plan()}, {}, PeriodCalendar(1), today);
  // The flag hides title and icon behind general ones.
  const HabitShareData start = HabitShareData::make(fresh, empty, true, 20);
  EXPECT_EQ(start.title, "Моя привычка");
  EXPECT_EQ(start.icon, "sparkles");
  EXPECT_EQ(start.headline, "Начало положено");
  EXPECT_EQ(start.detail, "Всего отметок: 0");
}

}  // namespace
}  // namespace quelto
