/*
 * Reads and changes the plan actions of a goal and their entries. The fetch functions give a fixed
 * order that the others build on: toggling a day filters the sorted entries, so its snapshots come
 * out in the same order. Single entries are stamped when they go, while deleting a whole plan
 * action stamps nothing. Each change ends in one save.
 */
#include "operations/goal_trackers.h"

#include <algorithm>

#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/log_restore.h"
#include "operations/mark_stamps.h"
#include "store/goal_tracker.h"
#include "store/model_context.h"
#include "store/tracker_log.h"

namespace quelto {

std::vector<std::shared_ptr<GoalTracker>> fetchGoalTrackers(const Uuid& goalID, const ModelContext& context) {
  auto trackers = context.fetch<GoalTracker>([&](const GoalTracker& tracker) { return tracker.goalID() == goalID; });
  std::stable_sort(trackers.begin(), trackers.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return trackers;
}

std::vector<std::shared_ptr<TrackerLog>> fetchTrackerLogs(const Uuid& trackerID, const ModelContext& context) {
  auto logs = context.fetch<TrackerLog>([&](const TrackerLog& log) { return log.trackerID() == trackerID; });
  std::stable_sort(logs.begin(), logs.end(), [](const auto& a, const auto& b) {
    // Entries of one day are told apart by creation time; if that is equal too, the stable sort
    // keeps the store's order.
    if (a->dateKey() != b->dateKey()) return a->dateKey() < b->dateKey();
    return a->createdAt() < b->createdAt();
  });
  return logs;
}

bool deleteTrackerLog(const std::shared_ptr<TrackerLog>& log, ModelContext& context, DataServices& services) {
  // The stamp is set before the save, in the same context, so the removal and its stamp are stored
  // by one save.
  stampMarkClock(trackerLogMarkKey(log->id()), context, services);
  context.remove(log);
  return services.savePath().saveOrRollback(context);
}

bool deleteTracker(const std::shared_ptr<GoalTracker>& tracker, ModelContext& context, DataServices& services) {
  // Entries refer to their plan action by identifier only and are fetched and removed here one by
  // one; otherwise they would stay behind without an owner.
  for (const auto& log : fetchTrackerLogs(tracker->id(), context)) context.remove(log);
  context.remove(tracker);
  return services.savePath().saveOrRollback(context);
}

std::shared_ptr<TrackerLog> addTrackerLog(const GoalTracker& tracker, LocalDate day, std::int64_t valueMilli,
                                          std::string note, ModelContext& context, DataServices& services) {
  auto log = std::make_shared<TrackerLog>(Uuid::generate(), tracker.id(), day, valueMilli, std::move(note),
                                          services.now());
  context.insert(log);
  if (!saveAndReport(context, services)) return nullptr;
  return log;
}

TrackerDayToggle toggleTrackerDay(const GoalTracker& tracker, LocalDate day, ModelContext& context,
                                  DataServices& services) {
  std::vector<std::shared_ptr<TrackerLog>> dayLogs;
  for (const auto& log : fetchTrackerLogs(tracker.id(), context)) {
    if (log->dateKey() == day.dayKey()) dayLogs.push_back(log);
  }
  // addTrackerLog saves and reports by itself, so this path must not do so again. Its null on
  // failure gives the result with both parts empty.
  if (dayLogs.empty()) return {addTrackerLog(tracker, day, 1000, "", context, services), {}};
  std::vector<LogSnapshot> removed;
  // Snapshots are taken of all entries before the first is removed, while each record is still in
  // the store.
  for (const auto& log : dayLogs) removed.push_back(LogSnapshot::fromTrackerLog(*log));
  for (const auto& log : dayLogs) {
    stampMarkClock(trackerLogMarkKey(log->id()), context, services);
    context.remove(log);
  }
  // After a rollback the entries are back in the store, so the snapshots are dropped; handing them
  // out would suggest a removal that did not happen.
  if (!saveAndReport(context, services)) return {};
  return {nullptr, std::move(removed)};
}

}  // namespace quelto
