#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "domain/change_direction.h"
#include "domain/day_range.h"
#include "domain/goal_kind.h"
#include "domain/goal_log_item.h"
#include "domain/goal_milestone.h"
#include "domain/local_date.h"

namespace quelto {

struct GoalSpec;

// A measured goal (change or target) as its arithmetic sees it. Values are
// thousandths of the metric's unit. Every difference of logged values is
// formed exactly and clamped to ±INT64_MAX, so no stored value can overflow it.
struct MeasureSummary {
  GoalKind kind;
  std::int64_t start = 0;
  // target: the value to reach; change: the amount of change (sign ignored).
  std::int64_t goalValue = 0;
  ChangeDirection direction;
  std::vector<GoalLogItem> items;  // any order

  // {kind, startMilli, goalMilli, direction} of `spec` with the goal's items.
  static MeasureSummary fromSpec(const GoalSpec& spec, std::vector<GoalLogItem> items);

  // The last item in log order (`GoalLogItem::precedes`); none without items.
  std::optional<GoalLogItem> latestItem() const;
  // The item just before the latest in log order; none with fewer than two.
  std::optional<GoalLogItem> previousItem() const;
  // Latest value minus previous value; none with fewer than two items.
  std::optional<std::int64_t> lastStepChange() const;
  // The signed change needed: goal value − start for target; +|goal value|
  // for an increase, −|goal value| for a decrease.
  std::int64_t requiredChange() const;
  // (latest − start) ÷ required change, held in 0…1 (a move the wrong way is
  // 0, overshooting is 1); none without items or when no change is required.
  std::optional<double> progressFraction() const;
  // The change over the seven days ending with `today`: the last value in the
  // window minus the last value before it (or, with nothing before, minus the
  // window's first value when the window holds at least two). None when no
  // item lies in the window, or with a single item and nothing before it.
  std::optional<std::int64_t> weekChange(const LocalDate& today) const;
  // The rule of `weekChange` for the days of `range`: the change of a
  // measured goal within a week under review.
  std::optional<std::int64_t> changeInRange(const DayRange& range) const;

  // The four quarter points of the way from the start to the goal: each with
  // the day of the first measurement whose own progress reached it and the
  // value it stands for (start + quarter × required change). Empty when no
  // change is required.
  std::vector<GoalMilestone> milestones() const;

  friend bool operator==(const MeasureSummary&, const MeasureSummary&) = default;

 private:
  // The rule of `weekChange` for the days whose keys lie in firstKey…lastKey.
  std::optional<std::int64_t> changeWithinKeys(std::int64_t firstKey, std::int64_t lastKey) const;
};

}  // namespace quelto
