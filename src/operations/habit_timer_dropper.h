#pragma once

#include <vector>

#include "domain/uuid.h"

namespace quelto {

// Forgets habit timers when their habits are gone; the habit timers
// implement it. The default does nothing. Main thread only.
class HabitTimerDropper {
 public:
  virtual ~HabitTimerDropper();
  // Forgets the timers of these habits, running or paused.
  virtual void dropTimers(const std::vector<Uuid>& habitIDs);
};

}  // namespace quelto
