#pragma once

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class Goal;
class ModelContext;

// Turns the goal's maintenance mode on from `day`: a goal not yet achieved
// (or whose status text names no status) becomes achieved (filling its
// achievement time when empty), and a goal without a maintenance start day
// gets `day`; a start day already set is kept. Saves through the save path;
// a failure is rolled back and reported there, not to the caller. The
// mascot is not told. Main thread only.
void startGoalMaintenance(Goal& goal, LocalDate day, ModelContext& context, DataServices& services);

// Records `day` as the goal's latest maintenance check and saves (a failure
// is rolled back and reported by the save path). Main thread only.
void recordMaintenanceCheck(Goal& goal, LocalDate day, ModelContext& context, DataServices& services);

}  // namespace quelto
