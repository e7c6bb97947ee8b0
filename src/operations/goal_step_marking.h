#pragma once

#include <string>

#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

class DataServices;
class Goal;
class GoalStep;
class ModelContext;

// The stamp key of a goal step's done state: "step|" + the upper-case
// identifier.
std::string goalStepMarkKey(const Uuid& stepID);

// Marks `step` done on `day`, or open again (its done day is then cleared).
// Marking it done moves its goal (when it has one) from "notStarted", or a
// status text that names no status, to "inProgress"; other statuses stay,
// and reopening never changes the status. Stamps the step's key with now
// and this device, saves through the save path and, after a good save,
// tells the mascot. Returns whether the save succeeded; a failed save has
// been rolled back and reported. Main thread only.
bool setGoalStepDone(GoalStep& step, bool done, LocalDate day, ModelContext& context, DataServices& services);

// Flips `step` (a step of `goal`) between open and done on `day`, moving
// the goal in progress like setGoalStepDone, stamps and saves; after a good
// save tells the mascot. Returns true exactly when the save succeeded, the
// step is now done, every step of the goal is done and the goal is not
// achieved: the hint that the goal may be complete. Main thread only.
bool toggleGoalStep(GoalStep& step, Goal& goal, LocalDate day, ModelContext& context, DataServices& services);

}  // namespace quelto
