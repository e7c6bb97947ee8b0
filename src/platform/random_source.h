#pragma once

#include <cstddef>

namespace quelto {

// Where random choices come from. The application uses the system's secure
// source; tests hand in a fixed sequence.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly random index below `count`. Precondition: count ≥ 1.
  virtual std::size_t index(std::size_t count) = 0;
};

// The system's random device, unseeded.
class SystemRandomSource final : public RandomSource {
 public:
  std::size_t index(std::size_t count) override;
};

}  // namespace quelto
