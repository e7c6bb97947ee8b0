#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quelto {

// The verdict on one period of a plan action.
enum class PlanStatus {
  noData,       // no counted entry
  history,      // no threshold: the value is only recorded
  met,          // the threshold is satisfied (for a maximum or range: in a closed period)
  notMet,       // the period closed outside the threshold
  inProgress,   // an open period still short of its minimum
  preliminary,  // an open period whose maximum or range can only be confirmed at its end
};

inline constexpr std::array<PlanStatus, 6> kAllPlanStatuses = {PlanStatus::noData, PlanStatus::history,
                                                               PlanStatus::met,    PlanStatus::notMet,
                                                               PlanStatus::inProgress, PlanStatus::preliminary};

// "noData", "history", "met", "notMet", "inProgress", "preliminary".
std::string_view rawValue(PlanStatus status);
// The status whose raw value is exactly `text`; none otherwise.
std::optional<PlanStatus> planStatusFromRawValue(std::string_view text);

}  // namespace quelto
