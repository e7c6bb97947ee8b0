/*
 * Sets or flips the done state of a goal step and lets the goal's status follow. Both entry points
 * go through writeStep, which changes the step, the goal and the stamp together, so that the one
 * save afterwards keeps or rolls back all of them. The save and the report to the mascot come from
 * saveAndReport.
 */
#include "operations/goal_step_marking.h"

#include <optional>

#include "domain/goal_status.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/mark_stamps.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/model_context.h"

namespace quelto {
namespace {

// A done step puts a goal that has not started (or whose status text names
// no status) in progress; nothing else moves the status here.
void startGoalOnStep(Goal& goal, DataServices& services) {
  const auto status = GoalStatus::fromRawValue(goal.statusRaw());
  if (!status || *status == GoalStatus::notStarted) goal.setStatus(GoalStatus::inProgress, services.now());
}

// Does not save; the caller must. A null goal is allowed and leaves only the step and its stamp to
// write.
void writeStep(GoalStep& step, Goal* goal, bool done, LocalDate day, ModelContext& context, DataServices& services) {
  step.setIsDone(done);
  step.setDoneDayKey(done ? std::optional<std::int64_t>(day.dayKey()) : std::nullopt);
  if (done && goal != nullptr) startGoalOnStep(*goal, services);
  stampMarkClock(goalStepMarkKey(step.id()), context, services);
}

}  // namespace

std::string goalStepMarkKey(const Uuid& stepID) { return "step|" + stepID.toString(); }

bool setGoalStepDone(GoalStep& step, bool done, LocalDate day, ModelContext& context, DataServices& services) {
  const auto goal = step.goal();
  writeStep(step, goal.get(), done, day, context, services);
  return saveAndReport(context, services);
}

bool toggleGoalStep(GoalStep& step, Goal& goal, LocalDate day, ModelContext& context, DataServices& services) {
  writeStep(step, &goal, !step.isDone(), day, context, services);
  if (!saveAndReport(context, services)) return false;
  // Read after the write, so a goal this very step has just put in progress is judged by its new
  // status.
  const auto status = GoalStatus::fromRawValue(goal.statusRaw());
  return step.isDone() && goal.allStepsDone() && (!status || *status != GoalStatus::achieved);
}

}  // namespace quelto
