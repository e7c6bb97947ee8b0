#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/goal_log_item.h"
#include "domain/goal_spec.h"

namespace quelto {

// What every place that shows a goal's result shows: the share reached, a
// headline, an optional detail line and an optional short value, in the
// interface language.
struct GoalProgressSummary {
  std::optional<double> fraction;  // 0…1 (a steps goal may exceed 1); none when no share can be given
  std::string headline;
  std::optional<std::string> detail;
  std::optional<std::string> value;  // steps count, amount saved, latest measurement, "Готово"

  // The summary of a goal with parameters `spec` and its log `items` (any
  // order). Never fails; amounts and differences are exact and clamped to
  // ±INT64_MAX.
  static GoalProgressSummary make(const GoalSpec& spec, const std::vector<GoalLogItem>& items);

  friend bool operator==(const GoalProgressSummary&, const GoalProgressSummary&) = default;
};

}  // namespace quelto
