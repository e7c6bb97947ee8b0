/*
 * Writes a goal's maintenance fields and saves after each change.
 */
#include "operations/goal_maintenance.h"

#include "domain/goal_status.h"
#include "operations/data_services.h"
#include "store/goal.h"
#include "store/model_context.h"

namespace quelto {

void startGoalMaintenance(Goal& goal, LocalDate day, ModelContext& context, DataServices& services) {
  const auto status = GoalStatus::fromRawValue(goal.statusRaw());
  // A goal already achieved is skipped, so its status is not set again with a new time.
  if (!status || *status != GoalStatus::achieved) goal.setStatus(GoalStatus::achieved, services.now());
  goal.setMaintenanceOn(true);
  // Turning maintenance on again later keeps counting from the first start day.
  if (!goal.maintStartKey()) goal.setMaintStartKey(day.dayKey());
  services.savePath().saveOrRollback(context);
}

void recordMaintenanceCheck(Goal& goal, LocalDate day, ModelContext& context, DataServices& services) {
  goal.setMaintLastCheckKey(day.dayKey());
  services.savePath().saveOrRollback(context);
}

}  // namespace quelto
