#pragma once

#include <cstdint>
#include <string>

#include "domain/instant.h"
#include "domain/uuid.h"

namespace quelto {

class GoalLog;
class TrackerLog;

// A value copy of a goal log or tracker log, taken before a screen deletes
// or rewrites the row so that an undo can put it back under its old
// identifier. Which kind of row it came from is known to the holder, not
// recorded here; a goal log's source and health link are not kept.
struct LogSnapshot {
  Uuid id;
  // The goal of a goal log, the plan action of a tracker log.
  Uuid ownerID;
  // The row's day key as stored (not necessarily a valid day).
  std::int64_t dateKey = 0;
  // A goal log's `value` or a tracker log's `valueMilli`, unchanged.
  std::int64_t value = 0;
  std::string note;
  Instant createdAt;

  static LogSnapshot fromTrackerLog(const TrackerLog& log);
  static LogSnapshot fromGoalLog(const GoalLog& log);

  friend bool operator==(const LogSnapshot&, const LogSnapshot&) = default;
};

}  // namespace quelto
