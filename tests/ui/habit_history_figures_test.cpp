/*
 * Checks the amount figures and one-line subtitles that describe a habit, with amounts held in
 * thousandths, so 8000 reads as 8. Rounding is tested on bare values, while totals and texts come
 * from habits and a StatsEngine built in memory from a plan, a few marks and a fixed day.
 */
#include "ui/habits/habit_history_figures.h"

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"
#include "store/habit.h"
#include "support/language_test_environment.h"
#include "ui/today/habit_amount_sheet_model.h"

namespace quelto {
namespace {

// A timed amount is floored to whole thousands, so 30400 becomes 30000. Against a norm of 29500,
// though, 29700 would floor to 29000 and look like a miss, so the norm itself is shown.
TEST(HabitHistoryFiguresTest, ShownAmountDropsPartMinutesButKeepsAReachedNorm) {
  const struct {
    const char* name;
    std::int64_t amount;
    std::int64_t target;
    bool timed;
    std::int64_t shown;
  } kCases[] = {
      {"above the norm", 30400, 30000, true, 30000},
      {"below the norm", 29700, 30000, true, 29000},
      {"a whole minute", 45000, 30000, true, 45000},
      {"reached a part-minute norm", 29700, 29500, true, 29500},
      {"not timed", 29700, 30000, false, 29700},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shownAmount(c.amount, HabitQuantity{HabitMeasure::atLeast, c.target, "", 0, c.timed}), c.shown);
  }
}

TEST(HabitHistoryFiguresTest, TotalsAverageAndSubtitle) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  ScheduleRule rule;
  rule.effectiveFrom = LocalDate(2025, 1, 1);
  rule.dayTarget = 8000;
  Habit water(Uuid::generate(), "Вода", LocalDate(2025, 1, 1), rule, 0, Instant(0));
  water.setMeasureRaw("atLeast");
  water.setUnit("стаканов");
  const LocalDate today(2025, 1, 10);
  const StatsEngine engine({water.plan()},
                           {{water.id(), LocalDate(2025, 1, 2), false, 2000},
                            {water.id(), LocalDate(2025, 1, 3), false, 0},
                            {water.id(), LocalDate(2025, 1, 4), true, 5000}},
                           PeriodCalendar(1), today);
  // Only days with a non-zero amount count in the average: 2000 + 0 + 5000 gives 7000, shared by
  // two days and not three, hence 3500.
  EXPECT_EQ(amountFigures(water, engine, today), (AmountFigures{7000, 3500}));
  EXPECT_EQ(historySubtitle(water, today), "Каждый день · 8\u00A0стаканов в день");

  water.setCategory("Здоровье");
  // The key packs year, month and day as digits, so 20250305 is 5 March 2025.
  water.setArchivedFromKey(20250305);
  EXPECT_EQ(habitListSubtitle(water, today),
            "Каждый день · 8\u00A0стаканов в день · Здоровье · в архиве с 5 марта");

  Habit tick(Uuid::generate(), "Зарядка", LocalDate(2025, 1, 1), ScheduleRule{}, 0, Instant(0));
  EXPECT_EQ(amountFigures(tick, engine, today), std::nullopt);
  EXPECT_EQ(historySubtitle(tick, today), "Каждый день");
  EXPECT_EQ(habitListSubtitle(tick, today), "Каждый день");
}

}  // namespace
}  // namespace quelto
