/*
 * Copies either kind of log into the same six fields by position; identifiers share a type, as do
 * day key and value, so a swapped pair would still compile.
 */
#include "operations/log_snapshot.h"

#include "store/goal_log.h"
#include "store/tracker_log.h"

namespace quelto {

LogSnapshot LogSnapshot::fromTrackerLog(const TrackerLog& log) {
  return LogSnapshot{log.id(), log.trackerID(), log.dateKey(), log.valueMilli(), log.note(), log.createdAt()};
}

LogSnapshot LogSnapshot::fromGoalLog(const GoalLog& log) {
  return LogSnapshot{log.id(), log.goalID(), log.dateKey(), log.value(), log.note(), log.createdAt()};
}

}  // namespace quelto
