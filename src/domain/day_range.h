#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "domain/local_date.h"

namespace quelto {

// An inclusive range of days: `start` through `end`, both included.
class DayRange {
 public:
  // Precondition: `end` is not before `start` (an assertion in debug
  // builds; outside data goes through `fromDecodedBounds`).
  DayRange(LocalDate start, LocalDate end);
  // The one-day range of `day`.
  explicit DayRange(LocalDate day) : DayRange(day, day) {}

  // The range of two bounds read from outside.
  // Throws DecodingError("Invalid date range") when the day key of `end` is
  // below that of `start`.
  static DayRange fromDecodedBounds(LocalDate start, LocalDate end);

  LocalDate start() const { return start_; }
  LocalDate end() const { return end_; }

  // Every day from start through end, ascending.
  std::vector<LocalDate> days() const;
  // Number of days in the range (at least 1; saturates for ranges wider
  // than the 64-bit range of day numbers).
  std::int64_t dayCount() const;
  // Whether start ≤ day ≤ end, by day key.
  bool contains(LocalDate day) const { return start_ <= day && day <= end_; }
  // The first n days of the range (all of it when n exceeds its length);
  // none when n ≤ 0.
  std::optional<DayRange> prefix(std::int64_t n) const;

  friend bool operator==(const DayRange&, const DayRange&) = default;

 private:
  LocalDate start_;
  LocalDate end_;
};

}  // namespace quelto

template <>
struct std::hash<quelto::DayRange> {
  std::size_t operator()(const quelto::DayRange& range) const noexcept;
};
