#pragma once

namespace quelto {

// A point in time: seconds since 2001-01-01 00:00:00 UTC, the reference date
// of every stored and exchanged time. Code here uses only Instant(seconds),
// comparisons and `+ seconds`, so a value type in the domain layer can take
// this alias's place.
using Instant = double;

// Seconds from 1970-01-01 00:00:00 UTC to the reference date.
inline constexpr double kReferenceDateUnixSeconds = 978307200.0;

// Where "now" comes from. Nothing below the interface reads the system time
// directly: it is handed a Clock, and tests hand it a ManualClock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant now() const = 0;
};

// The system's wall-clock time (it can jump when the user sets the clock).
class SystemClock final : public Clock {
 public:
  Instant now() const override;
};

}  // namespace quelto
