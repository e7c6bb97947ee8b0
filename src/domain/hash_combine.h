#pragma once

#include <cstddef>
#include <functional>

namespace quelto {

// Mixes the hash of `value` into `seed` (the Boost recipe), so that values
// hashed field by field in a fixed order give well-spread hashes.
template <typename T>
void hashCombine(std::size_t& seed, const T& value) {
  seed ^= std::hash<T>()(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace quelto
