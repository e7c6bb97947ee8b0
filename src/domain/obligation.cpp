/*
 * Converts obligation statuses to fixed texts and back, and hashes whole obligations. The way back
 * tries the forward mapping on each entry of kAllObligationStatuses, so a new status has to be
 * added to that array as well as to the switch.
 */
#include "domain/obligation.h"

#include "domain/hash_combine.h"

namespace quelto {

std::string_view rawValue(ObligationStatus status) {
  switch (status) {
    case ObligationStatus::done:
      return "done";
    case ObligationStatus::missed:
      return "missed";
    case ObligationStatus::skipped:
      return "skipped";
    case ObligationStatus::pending:
      return "pending";
    case ObligationStatus::future:
      return "future";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "pending";
}

std::optional<ObligationStatus> obligationStatusFromRawValue(std::string_view text) {
  for (ObligationStatus status : kAllObligationStatuses) {
    if (rawValue(status) == text) return status;
  }
  return std::nullopt;
}

}  // namespace quelto

// Mixes in the same fields that operator== compares, so equal obligations hash alike.
std::size_t std::hash<quelto::Obligation>::operator()(const quelto::Obligation& obligation) const noexcept {
  std::size_t seed = std::hash<quelto::Uuid>()(obligation.habitID);
  quelto::hashCombine(seed, quelto::rawValue(obligation.unit));
  quelto::hashCombine(seed, obligation.range);
  quelto::hashCombine(seed, quelto::rawValue(obligation.status));
  quelto::hashCombine(seed, obligation.completedOn.has_value());
  if (obligation.completedOn) quelto::hashCombine(seed, *obligation.completedOn);
  quelto::hashCombine(seed, obligation.target);
  quelto::hashCombine(seed, obligation.completed);
  return seed;
}
