/*
 * Turns a plan status into its stored text and back, reading by comparison with the written forms.
 */
#include "domain/plan_status.h"

namespace quelto {

std::string_view rawValue(PlanStatus status) {
  switch (status) {
    case PlanStatus::noData:
      return "noData";
    case PlanStatus::history:
      return "history";
    case PlanStatus::met:
      return "met";
    case PlanStatus::notMet:
      return "notMet";
    case PlanStatus::inProgress:
      return "inProgress";
    case PlanStatus::preliminary:
      return "preliminary";
  }
  // Reached only by a value outside the enumeration, since the switch covers each named status.
  return "noData";
}

std::optional<PlanStatus> planStatusFromRawValue(std::string_view text) {
  for (PlanStatus status : kAllPlanStatuses) {
    if (rawValue(status) == text) return status;
  }
  return std::nullopt;
}

}  // namespace quelto
