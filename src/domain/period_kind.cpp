/*
 * Turns a period kind into its stored text and back; reading searches the written forms, so both
 * directions share one spelling.
 */
#include "domain/period_kind.h"

namespace quelto {

std::string_view rawValue(PeriodKind kind) {
  switch (kind) {
    case PeriodKind::day:
      return "day";
    case PeriodKind::week:
      return "week";
    case PeriodKind::month:
      return "month";
  }
  return "day";
}

std::optional<PeriodKind> periodKindFromRawValue(std::string_view text) {
  for (PeriodKind kind : kAllPeriodKinds) {
    if (rawValue(kind) == text) return kind;
  }
  return std::nullopt;
}

}  // namespace quelto
