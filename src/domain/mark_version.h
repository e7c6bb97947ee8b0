#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

#include "domain/hash_combine.h"
#include "domain/instant.h"

namespace quelto {

// A change stamp: when and on which device a habit day, step or log was
// changed. Stamps are ordered by time, then by device identifier in plain
// byte order; of two stamps the later wins.
struct MarkVersion {
  Instant timestamp;
  std::string deviceID;

  friend bool operator==(const MarkVersion&, const MarkVersion&) = default;
  friend std::strong_ordering operator<=>(const MarkVersion& a, const MarkVersion& b) {
    // Stamps come from a clock, never NaN; an unordered time sorts as equal
    // and the device identifier decides.
    if (a.timestamp.seconds < b.timestamp.seconds) return std::strong_ordering::less;
    if (b.timestamp.seconds < a.timestamp.seconds) return std::strong_ordering::greater;
    return a.deviceID <=> b.deviceID;
  }
};

}  // namespace quelto

template <>
struct std::hash<quelto::MarkVersion> {
  std::size_t operator()(const quelto::MarkVersion& version) const noexcept {
    std::size_t seed = 0;
    quelto::hashCombine(seed, version.timestamp.seconds);
    quelto::hashCombine(seed, version.deviceID);
    return seed;
  }
};
