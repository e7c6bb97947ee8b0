#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "domain/instant.h"
#include "domain/uuid.h"

namespace quelto {

// The timer of one habit on one day: running while `startedAt` is present,
// with the seconds of earlier runs of that day kept in `banked`.
struct HabitTimerState {
  Uuid habitID;
  std::int64_t dayKey = 0;           // yyyymmdd of the day the minutes count for
  std::optional<Instant> startedAt;  // the current run; absent while paused or stopped
  std::int64_t banked = 0;           // seconds of earlier runs

  bool isRunning() const { return startedAt.has_value(); }

  // This state started at `moment`; a running timer keeps its start.
  HabitTimerState start(Instant moment) const;

  // Whole seconds of the day at `now`: `banked` plus the whole seconds of
  // the current run when that is at least one (a start less than a second
  // ago, or after `now` because the clock moved back, adds nothing).
  // Saturates at the 64-bit range.
  std::int64_t elapsedSeconds(Instant now) const;

  friend bool operator==(const HabitTimerState&, const HabitTimerState&) = default;
};

// Seconds as "m:ss" below an hour and "h:mm:ss" from an hour on, in ASCII
// digits whatever the interface language ("4:05", "1:02:03"); negative
// values show as "0:00".
std::string durationText(std::int64_t seconds);

}  // namespace quelto
