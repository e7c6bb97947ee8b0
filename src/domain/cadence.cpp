/*
 * Translates a cadence to its text form and back, and to the period it is judged by.
 */
#include "domain/cadence.h"

namespace quelto {

std::string_view rawValue(Cadence cadence) {
  switch (cadence) {
    case Cadence::daily:
      return "daily";
    case Cadence::weekdays:
      return "weekdays";
    case Cadence::weekly:
      return "weekly";
    case Cadence::monthly:
      return "monthly";
  }
  return "daily";
}

std::optional<Cadence> cadenceFromRawValue(std::string_view text) {
  // Searching through `rawValue` keeps both directions in step, but a cadence left out of
  // `kAllCadences` would never be found.
  for (Cadence cadence : kAllCadences) {
    if (rawValue(cadence) == text) return cadence;
  }
  return std::nullopt;
}

PeriodKind cadenceUnit(Cadence cadence) {
  switch (cadence) {
    case Cadence::daily:
    case Cadence::weekdays:
      return PeriodKind::day;
    case Cadence::weekly:
      return PeriodKind::week;
    case Cadence::monthly:
      return PeriodKind::month;
  }
  return PeriodKind::day;
}

}  // namespace quelto
