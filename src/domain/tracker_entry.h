#pragma once

#include <cstdint>
#include <functional>

#include "domain/hash_combine.h"
#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

// One recorded value of a plan action.
struct TrackerEntry {
  Uuid id;               // the underlying record
  LocalDate date;        // the day it counts for
  std::int64_t value = 0;  // thousandths of the unit
  Instant createdAt;     // when it was recorded; orders entries of one day

  friend bool operator==(const TrackerEntry&, const TrackerEntry&) = default;
};

}  // namespace quelto

template <>
struct std::hash<quelto::TrackerEntry> {
  std::size_t operator()(const quelto::TrackerEntry& entry) const noexcept {
    std::size_t seed = 0;
    quelto::hashCombine(seed, entry.id);
    quelto::hashCombine(seed, entry.date);
    quelto::hashCombine(seed, entry.value);
    quelto::hashCombine(seed, entry.createdAt.seconds);
    return seed;
  }
};
