#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "domain/goal_log_item.h"
#include "domain/goal_milestone.h"
#include "domain/local_date.h"

namespace quelto {

// How a savings goal stands against its next quarter point and its deadline.
// Amounts are minor units of the goal's currency.
struct SavingsOutlook {
  std::optional<GoalMilestone> nextMilestone;  // the first point above the saved total
  std::optional<std::int64_t> toNext;          // missing to it; none when all are covered
  std::optional<std::int64_t> weeks;           // weeks left; none without a deadline or after it
  std::optional<std::int64_t> perWeek;         // to save each week to finish in time (0 when done)
  bool deadlinePassed = false;

  friend bool operator==(const SavingsOutlook&, const SavingsOutlook&) = default;
};

// Works out the outlook of a savings goal with `target` and `startAmount`
// and its log `items`. With a deadline, the weeks left are ⌈days ÷ 7⌉ but at
// least one (a deadline today is one week); a deadline before today has
// passed. Never fails: differences are exact and clamped to ±INT64_MAX.
SavingsOutlook savingsOutlook(std::int64_t target, std::int64_t startAmount, const std::vector<GoalLogItem>& items,
                              std::optional<LocalDate> deadline, const LocalDate& today);

}  // namespace quelto
