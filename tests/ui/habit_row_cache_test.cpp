/*
 * Drives a row cache through 400 random steps and compares it with rows worked out from nothing.
 * Each step changes one thing, builds a new engine, asks the cache for the rows of the shown day
 * and compares row and menu with a fresh evaluation. A count of the recomputed rows shows that the
 * cache does keep some.
 */
#include "ui/today/habit_row_cache.h"

#include <gtest/gtest.h>

#include <random>

#include "store/model_context.h"
#include "ui/today/day_lists.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class HabitRowCacheTest : public TodayTest {
 protected:
  HabitDayActions actionsFor(LocalDate date, const StatsEngine& engine) {
    return HabitDayActions(*context, services, undo, hooks, engine, date, today);
  }
};

// A row kept from an earlier show must be what a fresh evaluation gives now,
// whatever changed in between: marks of this and other habits, amounts,
// edits of the habit, the shown day, a timer, undo.
TEST_F(HabitRowCacheTest, KeptRowsEqualAFreshEvaluationThroughRandomTicks) {
  addHabit("Зарядка");
  addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
  addHabit("Кофе", HabitMeasure::atMost, Cadence::daily, {}, 2000);
  // The shown days run from 10 to 13 March, so a habit on alternate weekdays is due on some of
  // them and not on others.
  addHabit("Бег", HabitMeasure::check, Cadence::weekdays, {2, 4, 6});
  addHabit("Чтение", HabitMeasure::atLeast, Cadence::daily, {}, 30000);
  const std::vector<LocalDate> days{today, day(20250311), day(20250310), day(20250313)};

  HabitRowCache cache;
  // The fixed seed repeats the same steps on each run with one standard library; another library
  // may map the numbers differently.
  std::mt19937 random(14);
  // The size must be above zero, as size - 1 would wrap around.
  const auto pick = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
  LocalDate shown = today;
  std::optional<HabitTimerState> timer;
  // Five habits allow up to 2000 requests in 400 steps; the bound of 800 at the end means two
  // recomputed rows a step on average.
  int recomputed = 0;
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    const auto habits = allHabits();
    const StatsEngine now = engine();
    const auto& habit = habits[pick(habits.size())];
    HabitDayActions actions = actionsFor(shown, now);
    switch (pick(8)) {
      // Two of the eight numbers lead here, so a quarter of the steps are toggles.
      case 0:
      case 1: actions.toggleDay(*habit, now.dayState(habit->plan(), shown)); break;
      case 2: actions.stepAmount(*habit, pick(2) == 0 ? +1 : -1); break;
      case 3: actions.markNotDone(*habit); break;
      case 4: actions.resetDay(*habit); break;
      case 5:
        habit->setTitle(habit->title() + "!");
        if (pick(2) == 0) habit->setCategory(habit->category().empty() ? "Здоровье" : "");
        context->save();
        break;
      case 6: shown = days[pick(days.size())]; break;
      case 7:
        if (undo.entry()) {
          undo.perform(*context);
        } else {
          // With no start time and 90 seconds banked the timer is paused, so the clock has no part
          // in the comparison.
          timer = timer ? std::nullopt
                        : std::optional<HabitTimerState>(HabitTimerState{habit->id(), shown.dayKey(), {}, 90});
        }
        break;
    }
    // The engine from the top of the step predates the change and cannot be reused here.
    const StatsEngine after = engine();
    const HabitDayActions showing = actionsFor(shown, after);
    const std::string language = HabitRowCache::languageKey();
    for (const auto& row : dayHabits(allHabits(), shown)) {
      const auto timerOf = timer && timer->habitID == row->id() ? timer : std::nullopt;
      HabitRowCache::Entry& entry = cache.row(row, shown, today, after, timerOf, showing, language);
      const HabitRowModel fresh = dayHabitRowModel(*row, shown, today, after, timerOf);
      ASSERT_EQ(entry.row, fresh) << row->title();
      ASSERT_EQ(entry.menu, showing.habitMenu(*row, fresh.state)) << row->title();
      // An entry without a keyed row was just worked out. Filling it afterwards marks it as seen,
      // so a kept entry is not counted again.
      if (!entry.keyed) ++recomputed;
      entry.keyed = std::make_shared<const KeyedRows::Row>();
    }
    cache.dropUnused();
  }
  // It keeps rows at all: far fewer were worked out than were asked for.
  EXPECT_LT(recomputed, 400 * 2);
}

}  // namespace
}  // namespace quelto::test
