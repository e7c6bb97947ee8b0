/*
 * Computes the quarter points of a savings goal. It first fills in the four amounts, then replays
 * the log in order and dates each point when the running total covers it.
 */
#include "domain/goal_milestone.h"

#include "domain/decimal.h"
#include "domain/whole_percent.h"

namespace quelto {

std::int64_t GoalMilestone::percent() const { return wholePercent(fraction); }

std::vector<GoalMilestone> savingsMilestones(std::int64_t target, std::int64_t startAmount,
                                             const std::vector<GoalLogItem>& items) {
  if (target < 1) return {};
  std::vector<GoalMilestone> result;
  for (std::size_t i = 0; i < GoalMilestone::kFractions.size(); ++i) {
    // ⌈target × k/4⌉ for a positive target, exactly in 128 bits.
    const Int128 scaled = static_cast<Int128>(target) * static_cast<Int128>(i + 1);
    // Adding 3 before dividing by 4 rounds up: a target of 10 gives 3, 5, 8 and 10.
    result.push_back({GoalMilestone::kFractions[i], std::nullopt, static_cast<std::int64_t>((scaled + 3) / 4)});
  }
  Decimal running(startAmount);
  for (const GoalLogItem& item : GoalLogItem::inLogOrder(items)) {
    running += Decimal(item.value);
    const double total = static_cast<double>(clampedInteger(running));
    for (GoalMilestone& m : result) {
      // A date once set stays, even if a later write-off lowers the total. One item may date
      // several points: with target 10 and start amount 6, the first item of 1 dates both 25% and
      // 50%.
      if (!m.reachedOn && m.fraction * static_cast<double>(target) <= total) m.reachedOn = item.date;
    }
  }
  return result;
}

}  // namespace quelto
