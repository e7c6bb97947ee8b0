/*
 * Removes a goal together with the records that point at it by identifier, all pending in one
 * context until a single save. Habits are only detached. Links are collected while they are
 * removed, because pruning the health values needs to know which ones are going. Settings are
 * touched last, after the save has succeeded.
 */
#include "operations/goal_deletion.h"

#include <optional>
#include <unordered_set>

#include "operations/data_services.h"
#include "operations/goal_trackers.h"
#include "operations/health_links.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "store/tracker_log.h"

namespace quelto {

bool deleteGoal(const std::shared_ptr<Goal>& goal, ModelContext& context, DataServices& services) {
  const Uuid goalID = goal->id();
  for (const auto& habit : context.fetch<Habit>([&](const Habit& h) { return h.goalID() == goalID; })) {
    habit->setGoalID(std::nullopt);
  }
  for (const auto& log : context.fetchByKey<GoalLog>(goalID)) {
    context.remove(log);
  }
  for (const auto& tracker : fetchGoalTrackers(goalID, context)) {
    for (const auto& log : fetchTrackerLogs(tracker->id(), context)) context.remove(log);
    context.remove(tracker);
  }
  std::unordered_set<Uuid> removedLinks;
  for (const auto& link : context.fetch<HealthLink>([&](const HealthLink& l) { return l.goalID() == goalID; })) {
    removedLinks.insert(link->id());
    context.remove(link);
  }
  // Health values that only this goal's links kept are of no use any more.
  const std::vector<std::string> unused = pruneHealthMetrics(context, removedLinks);
  // The goal takes its steps along.
  context.remove(goal);
  // Rolling back the context would not bring settings back, so they are removed only once the
  // deletion is stored; an early return leaves them in place.
  if (!services.savePath().saveOrRollback(context)) return false;
  removeSettings(services.settings(), unused);
  return true;
}

}  // namespace quelto
