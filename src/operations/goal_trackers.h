#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/uuid.h"
#include "operations/log_snapshot.h"

namespace quelto {

class DataServices;
class GoalTracker;
class ModelContext;
class TrackerLog;

// Reading and changing a goal's plan actions (trackers) and their entries.
// Main thread only.

// The goal's plan actions in ascending `sortOrder` (equal orders keep the
// store's order).
std::vector<std::shared_ptr<GoalTracker>> fetchGoalTrackers(const Uuid& goalID, const ModelContext& context);

// The plan action's entries by ascending day key, then creation time.
std::vector<std::shared_ptr<TrackerLog>> fetchTrackerLogs(const Uuid& trackerID, const ModelContext& context);

// Stamps the entry's removal ("log|" + its identifier, now and this device),
// so that a queued addition of the same entry is refused later, deletes it
// and saves. Returns whether the save succeeded.
bool deleteTrackerLog(const std::shared_ptr<TrackerLog>& log, ModelContext& context, DataServices& services);

// Deletes the plan action with all its entries (their removals are not
// stamped) and saves. Returns whether the deletion was saved.
bool deleteTracker(const std::shared_ptr<GoalTracker>& tracker, ModelContext& context, DataServices& services);

// Adds an entry of `valueMilli` on `day` with `note`, created now and
// unstamped, and saves; after a good save tells the mascot. Returns the
// entry, or null when the save failed (and was rolled back).
std::shared_ptr<TrackerLog> addTrackerLog(const GoalTracker& tracker, LocalDate day, std::int64_t valueMilli,
                                          std::string note, ModelContext& context, DataServices& services);

// What a day toggle did: the entry it added, or the snapshots (in day, then
// creation order) of the entries it removed. Both empty when the save failed.
struct TrackerDayToggle {
  std::shared_ptr<TrackerLog> added;
  std::vector<LogSnapshot> removed;
};

// Marks or unmarks `day` of a plan action: when the day has entries, stamps
// the removal of each (now, read anew per entry) and deletes them all;
// otherwise adds one entry of 1000 (one unit) created now with an empty
// note, unstamped. Saves; after a good save tells the mascot. The action's
// style and the day's distance to today are the caller's concern.
TrackerDayToggle toggleTrackerDay(const GoalTracker& tracker, LocalDate day, ModelContext& context,
                                  DataServices& services);

}  // namespace quelto
