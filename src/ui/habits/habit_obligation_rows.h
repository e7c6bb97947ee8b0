#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/obligation.h"

namespace quelto {

class DataServices;
class Habit;
class ModelContext;
class StatsEngine;
class UndoCenter;

// A week's or the month's obligation of a habit on its history page.
struct ObligationRow {
  Obligation obligation;
  std::string title;   // "Неделя 3–9 марта 2025", or the month's title
  std::string detail;  // the status, the day it was done, or "1 из 3. …"
  // The day a click marks: the first day of the range on which the habit
  // is active, not after today. None: the row is disabled.
  std::optional<LocalDate> markDay;
  bool enabled = false;
  friend bool operator==(const ObligationRow&, const ObligationRow&) = default;
};

// The weekly obligations of the weeks touching the month of `month`, then
// the month's own, for the habit's weekly and monthly rules.
std::vector<ObligationRow> obligationRows(const Habit& habit, LocalDate month, const StatsEngine& engine,
                                          LocalDate today);
// The click on an enabled row: an undo entry for an amount habit with
// marks in the range, then the period's mark toggled on the row's day.
void toggleObligation(const Habit& habit, const ObligationRow& row, LocalDate today, ModelContext& context,
                      DataServices& services, UndoCenter& undo);
// Whether the page shows the month grid: not for a tick habit that is only
// ever marked once a week or once a month.
bool showsMonthGrid(const Habit& habit);
// The hint under the marks, by the habit's mode.
std::string markHint(const Habit& habit);

}  // namespace quelto
