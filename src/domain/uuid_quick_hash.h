#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "domain/uuid.h"

namespace quelto {

// A quicker hash of an identifier, for look-up tables whose order nothing
// shows (std::hash<Uuid> fixes the order of every unordered container keyed
// by identifiers elsewhere, so it stays as it is).
struct UuidQuickHash {
  std::size_t operator()(const Uuid& id) const noexcept {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, id.bytes().data(), sizeof low);
    std::memcpy(&high, id.bytes().data() + sizeof low, sizeof high);
    const std::uint64_t h = (low ^ (high * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(h ^ (h >> 31));
  }
};

}  // namespace quelto
