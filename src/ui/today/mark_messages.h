#pragma once

#include <string>

#include "domain/day_cell_state.h"
#include "domain/obligation.h"

namespace quelto {

class Habit;
class ModelContext;
class UndoCenter;

// The undo bar's message for toggling a day of `habit`, worded by
// its measure and the state before the toggle, in the interface language:
// a limit habit reads "Срыв снят: " after a lapse (skipped) and "Срыв
// записан: " otherwise; every other measure (unknown texts included) reads
// "Отметка снята: " after done and "Выполнено: " otherwise; the title follows.
std::string dayToggleMessage(ObligationStatus status, const Habit& habit);
// The same for a day state; notScheduled and inactive word like pending.
std::string dayToggleMessage(DayCellState state, const Habit& habit);
// Whether that toggle records a relapse ("Срыв записан: "): a limit habit's
// day that was not one yet.
bool dayToggleRecordsSetback(DayCellState state, const Habit& habit);

// Before a week or month of a counted or limit habit is toggled: records
// the habit's marks over the obligation's whole range as the undo entry,
// worded by what the period toggle stores (the calendar's
// `HabitGridModel::periodToggleMessage`). Records nothing for a
// tick habit, an unknown measure, a health-fed habit, or a range without
// marks. Call it before the toggle.
void snapshotPeriodForUndo(const Habit& habit, const Obligation& obligation, const ModelContext& context,
                           UndoCenter& undo);

}  // namespace quelto
