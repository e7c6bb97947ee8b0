/*
 * Turns taps and menu choices on a habit for one shown day into store operations, and builds the
 * menus that offer them. A mark follows one pattern: compose the message, record the undo entry
 * for the days concerned, then call the marking operation with both the shown day and today.
 * Reordering and archiving are handed to optional hooks, while quick-add inserts and saves by
 * itself. The menu builders change nothing; they stack the amount entries, the habit entries and
 * the not-done entry.
 */
#include "ui/today/habit_day_actions.h"

#include <algorithm>

#include "domain/localization.h"
#include "domain/money.h"
#include "domain/schedule_rule.h"
#include "domain/white_space.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/habit_lifecycle.h"
#include "operations/period_marks.h"
#include "operations/undo_center.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/today/habit_row_model.h"
#include "ui/calendar/habit_grid_model.h"
#include "ui/today/mark_messages.h"

namespace quelto {

std::string trimmedTitle(std::string_view text) { return trimmedWhiteSpace(text); }

HabitDayActions::HabitDayActions(ModelContext& context, DataServices& services, UndoCenter& undo,
                                 const TodayHooks& hooks, StatsEngine engine, LocalDate date, LocalDate today)
    : context_(context), services_(services), undo_(undo), hooks_(hooks), engine_(std::move(engine)), date_(date),
      today_(today) {}

void HabitDayActions::toggleDay(const Habit& habit, DayCellState state) {
  // state is the one before the tap, so a done day is announced as cleared.
  const char* source = state == DayCellState::done ? "Отметка снята: %@" : "Выполнено: %@";
  undo_.showHabitMarks(habit, DayRange(date_), localizedFormat(source, {habit.title()}), context_);
  toggleHabitDay(habit, date_, today_, context_, services_);
}

void HabitDayActions::toggleMark(const Habit& habit, DayCellState state, const std::optional<DayRange>& periodRange) {
  if (periodRange) {
    // A period toggle is worded by what it stores, not by the day's state.
    undo_.showHabitMarks(habit, *periodRange, HabitGridModel::periodToggleMessage(habit, *periodRange, context_),
                         context_);
    togglePeriodMark(habit, *periodRange, date_, today_, context_, services_);
  } else {
    // A toggle records a setback only in some states, so the last argument is worked out from the
    // state; markNotDone passes a plain true.
    undo_.showHabitMarks(habit, DayRange(date_), dayToggleMessage(state, habit), context_,
                         dayToggleRecordsSetback(state, habit));
    toggleHabitDay(habit, date_, today_, context_, services_);
  }
}

void HabitDayActions::togglePeriodTask(const PeriodTask& task, DayCellState state) {
  const Habit& habit = *task.habit;
  const bool once = task.item.target < 2;
  // The undo range has to match what the operation below changes. A weekly task with target 1
  // covers the whole week and toggles the period; with target 3 it covers and toggles only date_.
  const DayRange range = once ? task.item.range : DayRange(date_);
  const char* source = state == DayCellState::done ? "Отметка снята: %@" : "Выполнено: %@";
  undo_.showHabitMarks(habit, range, localizedFormat(source, {habit.title()}), context_);
  if (once) {
    togglePeriodMark(habit, task.item.range, date_, today_, context_, services_);
  } else {
    toggleHabitDay(habit, date_, today_, context_, services_);
  }
}

void HabitDayActions::markNotDone(const Habit& habit) {
  const char* source = habit.measureRaw() == "atMost" ? "Срыв записан: %@" : "Не выполнено: %@";
  undo_.showHabitMarks(habit, DayRange(date_), localizedFormat(source, {habit.title()}), context_, true);
  markHabitDayFailed(habit, date_, today_, context_, services_);
}

void HabitDayActions::stepAmount(const Habit& habit, int direction) {
  const HabitQuantity quantity = habit.quantity(date_);
  // defaultStep gets the same inputs as in the amount sheet, so both move by the same step for the
  // same habit and day.
  const std::int64_t step = HabitQuantity::defaultStep(quantity.target, quantity.step, quantity.timed);
  // Plain text by design: a sign and a number need no translation.
  std::string message = signedMilliValueText(direction < 0 ? -step : step, "");
  message.append(": ").append(habit.title());
  undo_.showHabitMarks(habit, DayRange(date_), std::move(message), context_);
  // A direction that is not negative adds. With a step of 5000, -1 passes -5000 and the message
  // starts with −5.
  addHabitAmount(habit, direction < 0 ? -step : step, date_, today_, context_, services_);
}

void HabitDayActions::resetDay(const Habit& habit) {
  undo_.showHabitMarks(habit, DayRange(date_), localizedFormat("День сброшен: %@", {habit.title()}), context_);
  // Resetting is writing an amount of 0, the same write the amount sheet makes when its field is
  // saved empty.
  setHabitAmount(habit, 0, date_, today_, "", context_, services_);
}

void HabitDayActions::moveHabits(const HabitList& shown, const std::vector<std::int64_t>& offsets,
                                 std::int64_t destination) {
  if (hooks_.reorderHabits) hooks_.reorderHabits(shown, offsets, destination, context_);
}

void HabitDayActions::archive(Habit& habit) {
  // The archive date is today_, even when another day is shown; with no hook set nothing happens.
  if (hooks_.archiveHabit) hooks_.archiveHabit(habit, today_, context_);
}

bool HabitDayActions::quickAdd(std::string& quickTitle) {
  std::string title = trimmedTitle(quickTitle);
  if (title.empty()) return false;
  ScheduleRule rule;
  rule.cadence = Cadence::daily;
  rule.effectiveFrom = today_;
  // Only the trimmed copy is moved, so quickTitle keeps its text until the save succeeds. The sort
  // order is asked for before the insert, when the new habit is not yet in the context.
  auto habit = std::make_shared<Habit>(Uuid::generate(), std::move(title), today_, rule, nextHabitSortOrder(context_),
                                       services_.now());
  context_.insert(habit);
  if (!services_.savePath().saveOrRollback(context_)) return false;
  quickTitle.clear();
  return true;
}

std::vector<HabitMenuItem> HabitDayActions::amountMenuItems(const Habit& habit, DayCellState state) const {
  std::vector<HabitMenuItem> items;
  const std::string& measure = habit.measureRaw();
  if (measure != "atLeast" && measure != "atMost") return items;
  // Both early returns come before the divider is added, so a menu without amount entries does not
  // begin with one.
  if (habit.isHealthFed() || date_ > today_ || !canMark(state)) return items;
  items.push_back({HabitMenuItem::Action::enterAmount, localized("Ввести количество…"), "number"});
  // On a day at 0 there is nothing to take away or reset, so these two entries are left out.
  if (engine_.amount(habit.id(), date_) >= 1) {
    items.push_back({HabitMenuItem::Action::decrease, localized("Убавить"), "minus.circle"});
    items.push_back({HabitMenuItem::Action::resetDay, localized("Сбросить день"), "arrow.counterclockwise"});
  }
  items.push_back({HabitMenuItem::Action::divider, {}, {}});
  return items;
}

std::vector<HabitMenuItem> HabitDayActions::habitMenuItems() {
  return {{HabitMenuItem::Action::history, localized("История"), "clock.arrow.circlepath"},
          {HabitMenuItem::Action::edit, localized("Изменить"), "pencil"},
          {HabitMenuItem::Action::archive, localized("В архив"), "archivebox"}};
}

std::vector<HabitMenuItem> HabitDayActions::habitMenu(const Habit& habit, DayCellState state) const {
  std::vector<HabitMenuItem> items = taskMenu(habit, state);
  // For a counted habit that is not health-fed, today, with an amount of at least 1 and a
  // markable, unskipped state, the menu has four amount entries including the divider, three habit
  // entries and this one, eight in all. On a future day only the three habit entries remain.
  if (date_ <= today_ && state != DayCellState::skipped && !habit.isHealthFed()) {
    const char* title = habit.measureRaw() == "atMost" ? "Записать срыв" : "Не выполнено";
    items.push_back({HabitMenuItem::Action::markNotDone, localized(title), "xmark.circle"});
  }
  return items;
}

std::vector<HabitMenuItem> HabitDayActions::taskMenu(const Habit& habit, DayCellState state) const {
  std::vector<HabitMenuItem> items = amountMenuItems(habit, state);
  for (auto& item : habitMenuItems()) items.push_back(std::move(item));
  return items;
}

std::vector<HabitMenuItem> HabitDayActions::swipeButtons() {
  return {{HabitMenuItem::Action::archive, localized("В архив"), "archivebox"},
          {HabitMenuItem::Action::edit, localized("Изменить"), "pencil"}};
}

}  // namespace quelto
