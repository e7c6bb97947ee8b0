/*
 * Looks up single rows by identifier and writes a goal or tracker log back from its snapshot. Both
 * restores change the existing row in place or insert a new one under the snapshot's identifier,
 * then end in one saveOrRollback, so a failed save also undoes whatever else was pending in the
 * context. Only the tracker restore touches a stamp, which it removes ahead of that same save.
 */
#include "operations/log_restore.h"

#include "domain/local_date.h"
#include "operations/data_services.h"
#include "operations/log_snapshot.h"
#include "operations/mark_stamps.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/mark_clock.h"
#include "store/model_context.h"
#include "store/tracker_log.h"

namespace quelto {
namespace {

template <class Row>
std::shared_ptr<Row> fetchById(const Uuid& id, const ModelContext& context) {
  // Calling front() on an empty vector is undefined behaviour, so no match is turned into null
  // first.
  const auto rows = context.fetch<Row>([&](const Row& row) { return row.id() == id; });
  return rows.empty() ? nullptr : rows.front();
}

// Used only when a row is re-created, because the constructor takes a LocalDate; an existing row
// gets the raw key through setDateKey, valid or not.
LocalDate dayOrEpoch(std::int64_t dayKey) { return LocalDate::fromDayKey(dayKey).value_or(LocalDate()); }

}  // namespace

std::shared_ptr<GoalLog> fetchGoalLog(const Uuid& id, const ModelContext& context) {
  return fetchById<GoalLog>(id, context);
}

std::shared_ptr<TrackerLog> fetchTrackerLog(const Uuid& id, const ModelContext& context) {
  return fetchById<TrackerLog>(id, context);
}

std::shared_ptr<GoalTracker> fetchGoalTracker(const Uuid& id, const ModelContext& context) {
  return fetchById<GoalTracker>(id, context);
}

std::shared_ptr<GoalStep> fetchGoalStep(const Uuid& id, const ModelContext& context) {
  return fetchById<GoalStep>(id, context);
}

std::shared_ptr<Habit> fetchHabit(const Uuid& id, const ModelContext& context) {
  return fetchById<Habit>(id, context);
}

// Has to yield the very text under which the removal was stamped, or restoreTrackerLog finds no
// stamp to delete.
std::string trackerLogMarkKey(const Uuid& logID) { return "log|" + logID.toString(); }

bool restoreGoalLog(const LogSnapshot& snapshot, ModelContext& context, DataServices& services) {
  if (const auto row = fetchGoalLog(snapshot.id, context)) {
    row->setDateKey(snapshot.dateKey);
    row->setValue(snapshot.value);
    row->setNote(snapshot.note);
  } else {
    context.insert(std::make_shared<GoalLog>(snapshot.id, snapshot.ownerID, dayOrEpoch(snapshot.dateKey),
                                             snapshot.value, snapshot.note, snapshot.createdAt));
  }
  return services.savePath().saveOrRollback(context);
}

bool restoreTrackerLog(const LogSnapshot& snapshot, ModelContext& context, DataServices& services) {
  // Removing the stamp before the shared save ties the two together: if the save fails, the
  // rollback brings the stamp back along with the row's old state.
  if (const auto stamp = fetchMarkClock(trackerLogMarkKey(snapshot.id), context)) context.remove(stamp);
  if (const auto row = fetchTrackerLog(snapshot.id, context)) {
    row->setDateKey(snapshot.dateKey);
    // The number came from valueMilli in LogSnapshot::fromTrackerLog and goes back unscaled. The
    // snapshot does not record its kind, so the caller must pass one taken from a tracker log.
    row->setValueMilli(snapshot.value);
    row->setNote(snapshot.note);
  } else {
    context.insert(std::make_shared<TrackerLog>(snapshot.id, snapshot.ownerID, dayOrEpoch(snapshot.dateKey),
                                                snapshot.value, snapshot.note, snapshot.createdAt));
  }
  return services.savePath().saveOrRollback(context);
}

}  // namespace quelto
