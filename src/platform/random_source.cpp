/*
 * Draws an index uniformly from 0 to count - 1, both bounds included.
 */
#include "platform/random_source.h"

#include <random>

namespace quelto {

std::size_t SystemRandomSource::index(std::size_t count) {
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, count - 1);
  return pick(device);
}

}  // namespace quelto
