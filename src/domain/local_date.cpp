/*
 * Converts calendar days between year, month and day, the day number counted from 1970-01-01, and
 * the yyyymmdd key. daysFromCivil() and civilFromDays() are inverses, written as templates so that
 * ordinary values run in 64 bits and extreme ones in 128, with results saturated back to 64.
 * Conversions to and from instants pass through the same day number, with the time-zone rules
 * supplying the offset. Outside data enters through fromDayKey() and fromJsonText(), which
 * validate before the asserting constructor runs.
 */
#include "domain/local_date.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "domain/decimal.h"
#include "domain/decoding_error.h"
#include "domain/time_zone_rules.h"

namespace quelto {
namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t saturateToInt64(Int128 v) {
  if (v > kInt64Max) return kInt64Max;
  if (v < kInt64Min) return kInt64Min;
  return static_cast<std::int64_t>(v);
}

// Floor division for a positive divisor.
template <typename Int>
Int floorDiv(Int a, Int b) {
  Int q = a / b;
  // Division in C++ truncates toward zero, so -1 / 400 gives 0; the step down makes it -1, which
  // keeps the remainders taken by the callers non-negative for dates before year 0.
  if ((a % b) != 0 && a < 0) --q;
  return q;
}

// Days from 1970-01-01 to a proleptic Gregorian date and back, in `Int`:
// 64 bits where the values cannot overflow them, 128 bits for the rest.
template <typename Int>
Int daysFromCivil(Int year, Int month, Int day) {
  // Years are counted from March, so a leap day falls at the very end of a year and does not shift
  // the months before it. 1970-01-01 thus belongs to year 1969: era 4, yoe 369, doy 306, doe
  // 135080, and 4 * 146097 + 135080 - 719468 = 0.
  const Int y = year - (month <= 2 ? 1 : 0);
  const Int era = floorDiv<Int>(y, 400);
  const Int yoe = y - era * 400;
  const Int doy = (153 * ((month + 9) % 12) + 2) / 5 + day - 1;
  const Int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

template <typename Int>
struct Civil {
  Int year;
  std::int64_t month;
  std::int64_t day;
};

template <typename Int>
Civil<Int> civilFromDays(Int dayNumber) {
  const Int z = dayNumber + 719468;
  const Int era = floorDiv<Int>(z, 146097);
  const Int doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters on the final day of an
  // era: for doe 146096 the sum is 146096 - 100 + 4 - 1 = 145999, giving year 399; without it the
  // result would be 400, one past the era.
  const Int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const Int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const Int mp = (5 * doy + 2) / 153;
  const auto day = static_cast<std::int64_t>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March as 0, so 10 and 11 are January and February, which the next line moves
  // into the following calendar year.
  const auto month = static_cast<std::int64_t>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Days are converted all the time (every mark read, every day of a streak):
// within these bounds the conversions cannot overflow 64 bits and skip the
// slow 128-bit arithmetic that only extreme values need.
constexpr std::int64_t kPlainYears = 1'000'000'000'000;
constexpr std::int64_t kPlainDayNumbers = 100'000'000'000'000;

bool isPlain(std::int64_t year, std::int64_t month, std::int64_t day) {
  return year > -kPlainYears && year < kPlainYears && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Reads an optional "+" and then at least one decimal digit, all of `piece`.
std::optional<std::int64_t> readWholeNumber(std::string_view piece) {
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return std::nullopt;
    // Leaves room for one more digit up to 9, so the multiplication and addition below cannot
    // overflow.
    if (value > (kInt64Max - 9) / 10) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

LocalDate::LocalDate(std::int64_t year, std::int64_t month, std::int64_t day) : year_(year), month_(month), day_(day) {
  assert(isValid(year, month, day));
}

LocalDate LocalDate::firstOfMonth(std::int64_t year, std::int64_t month) { return LocalDate(year, month, 1); }

LocalDate LocalDate::lastOfMonth(std::int64_t year, std::int64_t month) {
  return LocalDate(year, month, daysInMonth(year, month));
}

LocalDate LocalDate::addingMonths(std::int64_t months) const {
  // Months are counted from zero across years, in 128 bits because both the year and the shift may
  // be extreme. 2024-01 minus one month: 24288 - 1 = 24287, floor division by 12 gives 2023, and
  // 24287 - 24276 + 1 = 12, December.
  const Int128 total = static_cast<Int128>(year_) * 12 + (month_ - 1) + months;
  const Int128 newYear = floorDiv<Int128>(total, 12);
  const std::int64_t newMonth = static_cast<std::int64_t>(total - newYear * 12 + 1);
  const std::int64_t year = saturateToInt64(newYear);
  // Uses the year after saturation, so that 29 February is kept only if the stored year has it.
  const std::int64_t day = std::min<std::int64_t>(day_, daysInMonth(year, newMonth));
  return LocalDate(year, newMonth, day);
}

std::optional<LocalDate> LocalDate::fromDayKey(std::int64_t key) {
  if (key < 19000000 || key > 99999999) return std::nullopt;
  const std::int64_t day = key % 100;
  const std::int64_t year = key / 10000;
  const std::int64_t month = (key / 100) % 100;
  if (!isValid(year, month, day)) return std::nullopt;
  return LocalDate(year, month, day);
}

std::int64_t LocalDate::dayKey() const {
  if (isPlain(year_, month_, day_)) return year_ * 10000 + month_ * 100 + day_;
  return saturateToInt64(static_cast<Int128>(year_) * 10000 + month_ * 100 + day_);
}

std::int64_t LocalDate::dayNumber() const {
  if (isPlain(year_, month_, day_)) return daysFromCivil<std::int64_t>(year_, month_, day_);
  return saturateToInt64(daysFromCivil<Int128>(year_, month_, day_));
}

LocalDate LocalDate::fromDayNumber(std::int64_t dayNumber) {
  if (dayNumber > -kPlainDayNumbers && dayNumber < kPlainDayNumbers) {
    const Civil<std::int64_t> civil = civilFromDays<std::int64_t>(dayNumber);
    return LocalDate(civil.year, civil.month, civil.day);
  }
  // 128-bit intermediates: n + 719468 must not overflow for any 64-bit n.
  const Civil<Int128> civil = civilFromDays<Int128>(dayNumber);
  const std::int64_t year = saturateToInt64(civil.year);
  // A saturated year may change whether 29 February exists; keep the day valid.
  return LocalDate(year, civil.month, std::min<std::int64_t>(civil.day, daysInMonth(year, civil.month)));
}

Instant LocalDate::date(std::string_view timeZoneId) const {
  // Checked before the multiplication below: within these years the seconds stay near 3.4×10^16,
  // well inside 64 bits.
  if (year_ < std::numeric_limits<int32_t>::min() / 2 || year_ > std::numeric_limits<int32_t>::max() / 2) {
    return Instant::fromUnixSeconds(0);
  }
  return instantOfLocalSeconds(timeZoneId, dayNumber() * kSecondsPerDay);
}

LocalDate LocalDate::fromDate(Instant instant, std::string_view timeZoneId) {
  // Both roundings go down, so moments before the epoch land on the earlier day: -0.5 s in UTC
  // becomes -1 s, then day -1, 1969-12-31.
  const double local = std::floor(instant.unixSeconds()) + utcOffsetSeconds(timeZoneId, instant);
  // Infinity or NaN must not reach the integer casts below, where the conversion would be
  // undefined; such an instant gives 1970-01-01.
  if (!std::isfinite(local)) return LocalDate();
  const double days = std::floor(local / static_cast<double>(kSecondsPerDay));
  // Beyond ±2^62 days a double no longer tells days apart; the day numbers
  // saturate as `fromDayNumber` does.
  constexpr double kFarDays = 4.0e18;
  if (days > kFarDays) return fromDayNumber(static_cast<std::int64_t>(kFarDays));
  if (days < -kFarDays) return fromDayNumber(static_cast<std::int64_t>(-kFarDays));
  return fromDayNumber(static_cast<std::int64_t>(days));
}

std::string LocalDate::text() const {
  // Enough for any 64-bit values: three numbers of up to 20 characters, two hyphens and the
  // terminator take 63 bytes.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04lld-%02lld-%02lld", static_cast<long long>(year_),
                static_cast<long long>(month_), static_cast<long long>(day_));
  return buffer;
}

LocalDate LocalDate::fromJsonText(std::string_view text) {
  const auto fail = [&]() { return DecodingError("Неверная дата: " + std::string(text)); };
  if (text.size() != 10) throw fail();
  std::vector<std::int64_t> numbers;
  std::size_t start = 0;
  // The bound includes the size itself, so a text that ends in "-" yields a last, empty piece;
  // substr() accepts that position.
  while (start <= text.size()) {
    std::size_t end = text.find('-', start);
    if (end == std::string_view::npos) end = text.size();
    // A piece that does not read as a number is dropped, not rejected at once; the count below
    // decides. "2024-+5-01" has 10 bytes and reads as 2024, 5 and 1.
    if (auto n = readWholeNumber(text.substr(start, end - start))) numbers.push_back(*n);
    start = end + 1;
  }
  if (numbers.size() != 3) throw fail();
  const auto [year, month, day] = std::tuple(numbers[0], numbers[1], numbers[2]);
  // The year is limited to the same range as in fromDayKey(), so a date read here has a key which
  // that method accepts.
  if (year < 1900 || year > 9999 || !isValid(year, month, day)) throw fail();
  return LocalDate(year, month, day);
}

std::string systemTimeZoneId() { return timeZoneRules().localZoneId(); }

}  // namespace quelto
