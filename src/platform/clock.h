#pragma once

#include "domain/instant.h"

namespace quelto {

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
