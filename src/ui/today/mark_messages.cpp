/*
 * Words the undo entry for toggling a day or a whole period of a habit. Both dayToggleMessage
 * overloads narrow their own status type to PriorState and leave the choice of text to
 * toggleMessage, so a day reads the same whichever type the caller holds. The state they are given
 * must be the one from before the toggle, since the text names the change about to happen.
 */
#include "ui/today/mark_messages.h"

#include "domain/localization.h"
#include "operations/habit_day_marking.h"
#include "operations/undo_center.h"
#include "store/habit.h"
#include "ui/calendar/habit_grid_model.h"

namespace quelto {
namespace {

enum class PriorState { done, skipped, other };

std::string toggleMessage(PriorState prior, const Habit& habit) {
  const char* source = nullptr;
  if (habit.measureRaw() == "atMost") {
    source = prior == PriorState::skipped ? "Срыв снят: %@" : "Срыв записан: %@";
  } else {
    source = prior == PriorState::done ? "Отметка снята: %@" : "Выполнено: %@";
  }
  return localizedFormat(source, {habit.title()});
}

}  // namespace

std::string dayToggleMessage(ObligationStatus status, const Habit& habit) {
  const PriorState prior = status == ObligationStatus::done      ? PriorState::done
                           : status == ObligationStatus::skipped ? PriorState::skipped
                                                                 : PriorState::other;
  return toggleMessage(prior, habit);
}

bool dayToggleRecordsSetback(DayCellState state, const Habit& habit) {
  // Must stay in step with the atMost branch of toggleMessage: true exactly where that picks "Срыв
  // записан: %@". For a limit habit, done gives true and skipped gives false.
  return habit.measureRaw() == "atMost" && state != DayCellState::skipped;
}

std::string dayToggleMessage(DayCellState state, const Habit& habit) {
  const PriorState prior = state == DayCellState::done      ? PriorState::done
                           : state == DayCellState::skipped ? PriorState::skipped
                                                            : PriorState::other;
  return toggleMessage(prior, habit);
}

void snapshotPeriodForUndo(const Habit& habit, const Obligation& obligation, const ModelContext& context,
                           UndoCenter& undo) {
  const std::string& measure = habit.measureRaw();
  if (measure != "atLeast" && measure != "atMost") return;
  if (habit.isHealthFed()) return;
  // The check, the snapshot and the message all use the same whole range, so the entry's text and
  // its marks describe the same days.
  if (fetchCompletions(habit.id(), obligation.range, context).empty()) return;
  undo.showHabitMarks(habit, obligation.range, HabitGridModel::periodToggleMessage(habit, obligation.range, context),
                      context);
}

}  // namespace quelto
