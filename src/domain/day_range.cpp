/*
 * Builds inclusive ranges of days and lists, counts, shortens and hashes them. Listing, counting
 * and shortening work on day numbers, with saturating arithmetic for extreme bounds. They rely on
 * the order of the bounds, which fromDecodedBounds enforces by throwing and the constructor merely
 * asserts.
 */
#include "domain/day_range.h"

#include <cassert>

#include "domain/decimal.h"
#include "domain/decoding_error.h"
#include "domain/hash_combine.h"

namespace quelto {

DayRange::DayRange(LocalDate start, LocalDate end) : start_(start), end_(end) { assert(!(end < start)); }

DayRange DayRange::fromDecodedBounds(LocalDate start, LocalDate end) {
  if (end.dayKey() < start.dayKey()) throw DecodingError("Invalid date range");
  return DayRange(start, end);
}

std::vector<LocalDate> DayRange::days() const {
  std::vector<LocalDate> result;
  const std::int64_t first = start_.dayNumber();
  const std::int64_t last = end_.dayNumber();
  // Without this check, a first day beyond `last` would never meet the loop's exit test.
  if (last < first) return result;
  result.reserve(static_cast<std::size_t>(std::min<std::int64_t>(saturatingSub(last, first), 1 << 20)) + 1);
  // Stop on reaching `last` rather than stepping past it: `last` may be the
  // largest day number.
  for (std::int64_t n = first;; ++n) {
    result.push_back(LocalDate::fromDayNumber(n));
    if (n == last) break;
  }
  return result;
}

std::int64_t DayRange::dayCount() const {
  // From 3 to 9 March the difference is 6, and the added 1 counts the first day too.
  return saturatingAdd(saturatingSub(end_.dayNumber(), start_.dayNumber()), 1);
}

std::optional<DayRange> DayRange::prefix(std::int64_t n) const {
  if (n <= 0) return std::nullopt;
  // For n = 3 and a start at day number 10 the candidate is 10 + 2 = 12; a candidate past the end
  // gives way to the end.
  const LocalDate candidate = LocalDate::fromDayNumber(saturatingAdd(start_.dayNumber(), n - 1));
  return DayRange(start_, candidate < end_ ? candidate : end_);
}

}  // namespace quelto

std::size_t std::hash<quelto::DayRange>::operator()(const quelto::DayRange& range) const noexcept {
  std::size_t seed = 0;
  for (const quelto::LocalDate& d : {range.start(), range.end()}) {
    quelto::hashCombine(seed, d.year());
    quelto::hashCombine(seed, d.month());
    quelto::hashCombine(seed, d.day());
  }
  return seed;
}
