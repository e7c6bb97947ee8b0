#pragma once

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class GoalStep;
class ModelContext;

// Marks `step` done on `day`, or open again (its done day is then cleared),
// stamps "step|" + its identifier with now and this device, saves through
// the save path and, after a good save, tells the mascot. Returns whether
// the save succeeded; a failed save has been rolled back and reported.
// Main thread only.
bool setGoalStepDone(GoalStep& step, bool done, LocalDate day, ModelContext& context, DataServices& services);

}  // namespace quelto
