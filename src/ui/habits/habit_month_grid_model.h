#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/day_cell_state.h"
#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"

namespace quelto {

class DataServices;
class Habit;
class ModelContext;
class UndoCenter;

// The month switcher's step: the first day of the month `delta` months
// from the month of `day` (from any day of January back to 1 December).
LocalDate steppedMonth(LocalDate day, std::int64_t delta);
// The first to the last day of the month of `day`.
DayRange monthRange(LocalDate day);

// One month of one habit as a seven-column calendar: the weekday header,
// the blanks before the first day, and a cell per day with its state, what
// a click and the context menu may do, and the click itself.
class HabitMonthGridModel {
 public:
  struct Cell {
    LocalDate day;
    DayCellState state = DayCellState::inactive;
    std::optional<double> fraction;  // at-least habits only
    bool tappable = false;
    // "Ввести количество…" in the context menu.
    bool offersAmountEntry = false;
    bool isToday = false;
    std::int64_t amount = 0;  // recorded on the day, in thousandths
  };

  // `habit` must stay alive while the model is used.
  HabitMonthGridModel(std::shared_ptr<Habit> habit, DayRange month, StatsEngine engine, LocalDate today);

  // Weekday labels from the calendar's first weekday.
  std::vector<std::string> header() const;
  // Blank cells before the first day (0 … 6).
  std::int64_t leadingBlanks() const;
  std::vector<Cell> cells() const;
  const std::shared_ptr<Habit>& habit() const { return habit_; }
  // An amount habit that is not health-fed.
  bool allowsAmountEntry() const;

  // The click on a tappable cell: an undo entry first when the day holds an
  // amount of an amount habit, then the day's toggle, which saves.
  void toggleDay(const Cell& cell, ModelContext& context, DataServices& services, UndoCenter& undo) const;

 private:
  std::shared_ptr<Habit> habit_;
  DayRange month_;
  StatsEngine engine_;
  LocalDate today_;
};

}  // namespace quelto
