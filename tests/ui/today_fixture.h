#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/cadence.h"
#include "domain/habit_measure.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "operations/undo_center.h"
#include "store/habit.h"
#include "support/services_fixture.h"
#include "ui/today/today_hooks.h"

namespace quelto::test {

// A real store in a temporary folder with fresh services, an undo centre,
// and an engine rebuilt from the store the way the window publishes it.
class TodayTest : public StoreTest {
 protected:
  // A saved habit starting 2025-01-01 with one rule from that day.
  std::shared_ptr<Habit> addHabit(std::string title, HabitMeasure measure = HabitMeasure::check,
                                  Cadence cadence = Cadence::daily, std::vector<std::int64_t> weekdays = {},
                                  std::optional<std::int64_t> dayTarget = std::nullopt,
                                  std::optional<std::int64_t> weeklyTarget = std::nullopt);
  // A saved mark of `habit` on `on`.
  void addMark(const Habit& habit, LocalDate on, bool isDone, std::int64_t amount = 0);
  // Every habit sorted by sort order.
  std::vector<std::shared_ptr<Habit>> allHabits() const;
  // The engine of everything in the store for `today` (health-fed habits
  // left out of the latest mark).
  StatsEngine engine() const;

  UndoCenter undo{services};
  TodayHooks hooks;
  PeriodCalendar calendar{1};
  LocalDate today = day(20250312);  // a Wednesday
};

}  // namespace quelto::test
