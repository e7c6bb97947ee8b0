/*
 * Wraps stored health values as tracker entries; identifiers differ on each call, so they cannot
 * match entries between two results.
 */
#include "domain/health_day_value.h"

namespace quelto {

std::vector<TrackerEntry> HealthDayValue::trackerEntries(const std::vector<HealthDayValue>& values) {
  std::vector<TrackerEntry> entries;
  entries.reserve(values.size());
  for (const HealthDayValue& day : values) {
    entries.push_back({Uuid::generate(), day.date, day.value, Instant::fromUnixSeconds(0)});
  }
  return entries;
}

}  // namespace quelto
