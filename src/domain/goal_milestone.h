#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "domain/goal_log_item.h"
#include "domain/local_date.h"

namespace quelto {

// One quarter point of a goal's way: when it was first reached and the goal
// value it stands for (minor units for savings, thousandths for metrics).
struct GoalMilestone {
  // The quarter points, always in this order; every milestone list has four.
  static constexpr std::array<double, 4> kFractions{0.25, 0.5, 0.75, 1.0};

  double fraction = 0;                  // 0.25, 0.5, 0.75 or 1.0
  std::optional<LocalDate> reachedOn;   // none while it is ahead
  std::int64_t value = 0;

  // The fraction as a whole percentage (25, 50, 75, 100).
  std::int64_t percent() const;

  friend bool operator==(const GoalMilestone&, const GoalMilestone&) = default;
};

// The four quarter points of a savings goal: the running total (start
// amount plus the items in log order, summed exactly) dates each point by
// the first item after which it covers quarter × target; the start amount
// alone dates nothing. Each point's value is ⌈quarter × target⌉ in whole
// minor units. Empty when the target is below 1.
std::vector<GoalMilestone> savingsMilestones(std::int64_t target, std::int64_t startAmount,
                                             const std::vector<GoalLogItem>& items);

}  // namespace quelto
