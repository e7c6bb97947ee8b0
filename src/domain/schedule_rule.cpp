/*
 * Decides whether a rule falls on a given day, turns stored cadence text into a value or an
 * exception, and hashes the same members that the defaulted equality compares, so equal rules hash
 * alike.
 */
#include "domain/schedule_rule.h"

#include <algorithm>
#include <string>

#include "domain/decoding_error.h"
#include "domain/hash_combine.h"

namespace quelto {

bool ScheduleRule::isScheduled(LocalDate day) const {
  switch (cadence) {
    case Cadence::daily:
      return true;
    case Cadence::weekdays:
      return std::find(weekdays.begin(), weekdays.end(), day.weekday()) != weekdays.end();
    case Cadence::weekly:
    case Cadence::monthly:
      return false;
  }
  return false;
}

Cadence ScheduleRule::cadenceFromJsonText(std::string_view text) {
  if (auto cadence = cadenceFromRawValue(text)) return *cadence;
  throw DecodingError("Invalid cadence: " + std::string(text));
}

}  // namespace quelto

std::size_t std::hash<quelto::ScheduleRule>::operator()(const quelto::ScheduleRule& rule) const noexcept {
  std::size_t seed = std::hash<std::string_view>()(quelto::rawValue(rule.cadence));
  quelto::hashCombine(seed, rule.weekdays.size());
  for (std::int64_t w : rule.weekdays) quelto::hashCombine(seed, w);
  quelto::hashCombine(seed, rule.effectiveFrom.year());
  quelto::hashCombine(seed, rule.effectiveFrom.month());
  quelto::hashCombine(seed, rule.effectiveFrom.day());
  for (const auto& optional : {rule.weeklyTarget, rule.dayTarget}) {
    // The presence flag tells an absent target from a target of 0 and keeps the two targets apart:
    // (3, none) feeds 1, 3, 0 while (none, 3) feeds 0, 1, 3.
    quelto::hashCombine(seed, optional.has_value());
    if (optional) quelto::hashCombine(seed, *optional);
  }
  return seed;
}
