#pragma once

#include <memory>
#include <string>

#include "domain/uuid.h"

namespace quelto {

class DataServices;
class GoalLog;
class GoalStep;
class GoalTracker;
class Habit;
class ModelContext;
class TrackerLog;
struct LogSnapshot;

// Single-row lookups by identifier and the restores of goal and tracker
// logs from their snapshots. Main thread only.

// The row with that identifier (the first when several share it), or null.
// Sees unsaved rows of the context.
std::shared_ptr<GoalLog> fetchGoalLog(const Uuid& id, const ModelContext& context);
std::shared_ptr<TrackerLog> fetchTrackerLog(const Uuid& id, const ModelContext& context);
std::shared_ptr<GoalTracker> fetchGoalTracker(const Uuid& id, const ModelContext& context);
std::shared_ptr<GoalStep> fetchGoalStep(const Uuid& id, const ModelContext& context);
std::shared_ptr<Habit> fetchHabit(const Uuid& id, const ModelContext& context);

// The stamp key that records a tracker log's removal: "log|" + the
// upper-case identifier.
std::string trackerLogMarkKey(const Uuid& logID);

// Puts a goal log back as `snapshot` holds it. An existing row gets the
// snapshot's day key (unchanged), value and note and keeps its goal,
// creation time, source and health link; a missing row is re-created as a
// manual entry under the snapshot's identifier (a day key that is no valid
// day becomes 1970-01-01). No stamp is read or written. Saves through the
// save path; returns whether the save succeeded (a failed save leaves the
// row as it was before the call). The owning goal is not checked.
bool restoreGoalLog(const LogSnapshot& snapshot, ModelContext& context, DataServices& services);

// Puts a tracker log back as `snapshot` holds it and deletes its removal
// stamp, so a queued addition of the same entry is accepted again. An
// existing row gets the snapshot's day key, value and note and keeps its
// plan action and creation time; a missing row is re-created (an invalid
// day key becomes 1970-01-01). The stamp deletion and the row are saved
// together; returns whether the save succeeded.
bool restoreTrackerLog(const LogSnapshot& snapshot, ModelContext& context, DataServices& services);

}  // namespace quelto
