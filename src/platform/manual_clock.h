#pragma once

#include "platform/clock.h"

namespace quelto {

// A clock that stands still until told to move; for tests.
//
//   ManualClock clock(Instant(700'000'000));
//   clock.advance(60);  // one minute later
class ManualClock final : public Clock {
 public:
  explicit ManualClock(Instant start = Instant(0));

  Instant now() const override;
  void set(Instant instant);
  // Moves "now" by `seconds` (negative moves it back, as a changed system clock would).
  void advance(double seconds);

 private:
  Instant now_;
};

}  // namespace quelto
