#pragma once

#include <cstdint>
#include <string>

#include "domain/instant.h"
#include "domain/local_date.h"

namespace quelto::test {

// The moment of a UTC wall-clock time.
inline Instant utc(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour = 0,
                   std::int64_t minute = 0, std::int64_t second = 0) {
  return LocalDate(year, month, day).date("UTC") + static_cast<double>(hour * 3600 + minute * 60 + second);
}

// The shipped Russian table of the mascot's plural texts.
std::string shippedToviTable();

}  // namespace quelto::test

#include <vector>

#include "platform/random_source.h"

namespace quelto::test {

// Hands out the given numbers in turn (each taken modulo the count asked
// for), starting over at the end.
class SequenceRandomSource final : public RandomSource {
 public:
  explicit SequenceRandomSource(std::vector<std::size_t> values) : values_(std::move(values)) {}
  std::size_t index(std::size_t count) override { return values_[next_++ % values_.size()] % count; }

 private:
  std::vector<std::size_t> values_;
  std::size_t next_ = 0;
};

}  // namespace quelto::test
