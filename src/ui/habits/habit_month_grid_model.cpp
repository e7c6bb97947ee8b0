/*
 * Turns a month, a habit and a stats engine into calendar cells, and turns a click on a cell into
 * a saved mark. The cells are computed anew from the engine at each call. A toggle writes through
 * the context, after which the page is redrawn with a new model.
 */
#include "ui/habits/habit_month_grid_model.h"

#include "domain/date_texts.h"
#include "domain/habit_plan.h"
#include "operations/habit_day_marking.h"
#include "operations/undo_center.h"
#include "store/habit.h"
#include "ui/today/mark_messages.h"

namespace quelto {

LocalDate steppedMonth(LocalDate day, std::int64_t delta) {
  // Stepping from the first of the month avoids fitting a day into a shorter month: 31 January
  // with a delta of 1 gives 1 February.
  return LocalDate::firstOfMonth(day.year(), day.month()).addingMonths(delta);
}

DayRange monthRange(LocalDate day) {
  return DayRange(LocalDate::firstOfMonth(day.year(), day.month()), LocalDate::lastOfMonth(day.year(), day.month()));
}

HabitMonthGridModel::HabitMonthGridModel(std::shared_ptr<Habit> habit, DayRange month, StatsEngine engine,
                                         LocalDate today)
    : habit_(std::move(habit)), month_(month), engine_(std::move(engine)), today_(today) {}

std::vector<std::string> HabitMonthGridModel::header() const {
  std::vector<std::string> labels;
  const std::int64_t first = engine_.calendar().firstWeekday();
  // Weekdays run from 1 to 7, so the sum wraps after 7: with a first weekday of 7 the labels are
  // 7, 1, 2 and so on to 6.
  for (std::int64_t i = 0; i < 7; ++i) labels.push_back(weekdayLabel((first + i - 1) % 7 + 1));
  return labels;
}

std::int64_t HabitMonthGridModel::leadingBlanks() const {
  const std::int64_t first = engine_.calendar().firstWeekday();
  // The remainder can be negative in C++, hence the added 7. A month starting on weekday 1 under a
  // first weekday of 7 gives -6, then 1 blank.
  return ((month_.start().weekday() - first) % 7 + 7) % 7;
}

bool HabitMonthGridModel::allowsAmountEntry() const {
  return (habit_->measureRaw() == "atLeast" || habit_->measureRaw() == "atMost") && !habit_->isHealthFed();
}

std::vector<HabitMonthGridModel::Cell> HabitMonthGridModel::cells() const {
  const HabitPlan plan = habit_->plan();
  const bool healthFed = habit_->isHealthFed();
  const bool amounts = allowsAmountEntry();
  std::vector<Cell> result;
  for (const LocalDate day : month_.days()) {
    Cell cell;
    cell.day = day;
    cell.state = engine_.dayState(plan, day);
    cell.fraction = engine_.fraction(plan, day);
    // Days in other states can be neither clicked nor given an amount.
    const bool markable = cell.state == DayCellState::done || cell.state == DayCellState::missed ||
                          cell.state == DayCellState::skipped || cell.state == DayCellState::pending;
    cell.tappable = markable && !healthFed;
    cell.offersAmountEntry = markable && amounts;
    cell.isToday = day == today_;
    cell.amount = engine_.amount(habit_->id(), day);
    result.push_back(cell);
  }
  return result;
}

void HabitMonthGridModel::toggleDay(const Cell& cell, ModelContext& context, DataServices& services,
                                    UndoCenter& undo) const {
  if (!cell.tappable) return;
  // The entry is made while the day still holds its amount, and its message is chosen from the
  // state before the click. Toggling first would leave nothing to restore.
  if (allowsAmountEntry() && engine_.amount(habit_->id(), cell.day) > 0) {
    undo.showHabitMarks(*habit_, DayRange(cell.day), dayToggleMessage(cell.state, *habit_), context,
                        dayToggleRecordsSetback(cell.state, *habit_));
  }
  toggleHabitDay(*habit_, cell.day, today_, context, services);
}

}  // namespace quelto
