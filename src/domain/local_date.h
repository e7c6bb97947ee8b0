#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "domain/instant.h"

namespace quelto {

// ISO weekday of a day number (days since 1970-01-01): 1 = Monday … 7 = Sunday.
constexpr int isoWeekday(std::int64_t dayNumber) {
  // 1970-01-01 was a Thursday; ((n + 3) mod 7) + 1, with a non-negative mod.
  const std::int64_t m = (dayNumber % 7 + 7 + 3) % 7;
  return static_cast<int>(m) + 1;
}
static_assert(isoWeekday(0) == 4 && isoWeekday(-1) == 3 && isoWeekday(4) == 1);

// A calendar day in the proleptic Gregorian calendar: no time, no zone.
//
// Records keep a day as its day key (yyyymmdd); arithmetic uses the day
// number (days since 1970-01-01). Shift a day by n days with
// `LocalDate::fromDayNumber(d.dayNumber() + n)`; measure distances as
// differences of day numbers.
class LocalDate {
 public:
  // 1970-01-01.
  constexpr LocalDate() = default;
  // Precondition: month is 1–12 and day is 1 to the month's length
  // (an assertion in debug builds; outside data goes through `fromDayKey`
  // or `fromJsonText`, which validate).
  LocalDate(std::int64_t year, std::int64_t month, std::int64_t day);

  static constexpr int daysInMonth(std::int64_t year, std::int64_t month) {
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    if (month == 2) return isLeapYear(year) ? 29 : 28;
    return 31;
  }
  static constexpr bool isLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  }
  static constexpr bool isValid(std::int64_t year, std::int64_t month, std::int64_t day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
  }

  static LocalDate firstOfMonth(std::int64_t year, std::int64_t month);
  static LocalDate lastOfMonth(std::int64_t year, std::int64_t month);
  // The same day of the month `months` months later (earlier when negative),
  // clamped to the target month's length: 2024-01-31 + 1 = 2024-02-29.
  LocalDate addingMonths(std::int64_t months) const;

  // The day a key yyyymmdd encodes, or none unless the key lies in
  // 19000000…99999999 and names a real day.
  static std::optional<LocalDate> fromDayKey(std::int64_t key);
  // Any day number gives a day; numbers beyond the 64-bit year range saturate.
  static LocalDate fromDayNumber(std::int64_t dayNumber);

  // The instant this day begins in the time zone (an identifier the
  // time-zone rules know; empty: the system zone; unknown: UTC): 00:00, or
  // the first moment after it when a clock change skips midnight; the 1970
  // epoch for years beyond ±2^30.
  Instant date(std::string_view timeZoneId) const;
  // The calendar day of an instant in the given time zone (empty: the system zone).
  static LocalDate fromDate(Instant instant, std::string_view timeZoneId);

  // "%04d-%02d-%02d".
  std::string text() const;
  // Reads the JSON text form: exactly 10 bytes, split at "-", keeping the
  // pieces that read as whole decimal integers (optional "+"); exactly three
  // must remain, with year 1900–9999 and a real month and day.
  // Throws DecodingError("Неверная дата: " + text) otherwise.
  static LocalDate fromJsonText(std::string_view text);

  std::int64_t year() const { return year_; }
  std::int64_t month() const { return month_; }
  std::int64_t day() const { return day_; }
  // year×10000 + month×100 + day (saturating for years beyond ±9×10^14).
  std::int64_t dayKey() const;
  std::int64_t id() const { return dayKey(); }
  // Days since 1970-01-01.
  std::int64_t dayNumber() const;
  // 1 = Monday … 7 = Sunday.
  int weekday() const { return isoWeekday(dayNumber()); }

  friend bool operator==(const LocalDate&, const LocalDate&) = default;
  // Year, then month, then day: the order of the days themselves, without
  // working out a key for each side of every comparison.
  friend auto operator<=>(const LocalDate&, const LocalDate&) = default;

 private:
  std::int64_t year_ = 1970;
  std::int64_t month_ = 1;
  std::int64_t day_ = 1;
};

// The identifier of the system's time zone as `date` takes it: from TZ
// ("Asia/Almaty", or a POSIX rule such as "JST-9" as written) or
// /etc/localtime; "UTC" when neither names one.
std::string systemTimeZoneId();

}  // namespace quelto

template <>
struct std::hash<quelto::LocalDate> {
  std::size_t operator()(const quelto::LocalDate& d) const noexcept {
    std::size_t h = std::hash<std::int64_t>()(d.year());
    h = h * 31 + std::hash<std::int64_t>()(d.month());
    return h * 31 + std::hash<std::int64_t>()(d.day());
  }
};
