#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/tracker_entry.h"

namespace quelto {

// One day of a health metric as kept in the store.
struct HealthDayValue {
  LocalDate date;
  std::int64_t value = 0;  // thousandths of the metric's unit
  std::string sources;     // where the value came from

  // One plan-action entry per value, in order, so a health link is judged
  // like a plan action: a new identifier each, the value's day and value,
  // created at 1970-01-01 00:00:00 UTC; the sources are dropped.
  static std::vector<TrackerEntry> trackerEntries(const std::vector<HealthDayValue>& values);

  friend bool operator==(const HealthDayValue&, const HealthDayValue&) = default;
};

}  // namespace quelto

template <>
struct std::hash<quelto::HealthDayValue> {
  std::size_t operator()(const quelto::HealthDayValue& day) const noexcept {
    std::size_t seed = 0;
    quelto::hashCombine(seed, day.date);
    quelto::hashCombine(seed, day.value);
    quelto::hashCombine(seed, day.sources);
    return seed;
  }
};
