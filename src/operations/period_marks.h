#pragma once

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class DayRange;
class Habit;
class ModelContext;

// Marks or unmarks the task of the week or month `range` (computed by the
// caller, both ends included) that contains `day`: a marked period (any row;
// for atLeast any done row) loses those rows, each removed day is stamped;
// an unmarked one gets a done row on `day` (the norm as amount for atLeast)
// when `day` is active. A weekly habit asking for 2 or more days a week, by
// the rule in force on the range's first active day, is handed over to
// toggleHabitDay for `day`. Does nothing for a day after `today`, a day
// outside the range or a health-fed habit. Saves through the save path and
// tells the mascot after a good save. Main thread only.
void togglePeriodMark(const Habit& habit, const DayRange& range, LocalDate day, LocalDate today,
                      ModelContext& context, DataServices& services);

}  // namespace quelto
