#pragma once

#include <cstdint>
#include <string>

#include "domain/change_direction.h"
#include "domain/goal_kind.h"

namespace quelto {

// The plain parameters that decide a goal's progress. Fields that do not
// belong to the goal's kind are carried along and ignored by that kind's
// computations.
struct GoalSpec {
  GoalKind kind;
  std::string currencyCode;     // savings: ISO currency code
  std::int64_t targetMinor = 0; // savings: target, minor units
  std::int64_t startMinor = 0;  // savings: already saved at set-up, minor units
  std::string metricName;       // measured: may be empty
  std::string unit;             // measured: may be empty
  std::int64_t startMilli = 0;  // measured: start value, thousandths
  // target: the value to reach; change: the amount of change wanted (its
  // sign is ignored, `direction` decides), thousandths.
  std::int64_t goalMilli = 0;
  ChangeDirection direction;    // change: down or up
  std::int64_t stepsDone = 0;   // steps: completed required steps
  std::int64_t stepsTotal = 0;  // steps: all required steps
  bool isAchieved = false;

  friend bool operator==(const GoalSpec&, const GoalSpec&) = default;
};

}  // namespace quelto
