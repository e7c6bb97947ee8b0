/*
 * Converts between instants and wall-clock times with an ICU calendar. zoneCalendar makes a new
 * one for each call, so the two public functions share no state. minuteOfDay sets the instant and
 * reads the fields; wallClockMoment sets the fields and reads the instant.
 */
#include "domain/wall_clock.h"

#include <limits>
#include <memory>

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace quelto {
namespace {

std::unique_ptr<icu::GregorianCalendar> zoneCalendar(std::string_view zoneId) {
  // An identifier ICU does not know gives a zone that behaves like GMT, not a failure. The
  // calendar adopts the zone, so it is not deleted here.
  icu::TimeZone* zone = zoneId.empty()
                            ? icu::TimeZone::createDefault()
                            : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
                                  icu::StringPiece(zoneId.data(), static_cast<int32_t>(zoneId.size()))));
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_unique<icu::GregorianCalendar>(zone, status);
  if (U_FAILURE(status)) return nullptr;
  // Moves the switch from the Julian calendar to the far past, so dates before October 1582 are
  // Gregorian too.
  calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);
  return U_FAILURE(status) ? nullptr : std::move(calendar);
}

}  // namespace

std::int64_t minuteOfDay(Instant instant, std::string_view timeZoneId) {
  auto calendar = zoneCalendar(timeZoneId);
  if (!calendar) return 0;
  UErrorCode status = U_ZERO_ERROR;
  calendar->setTime(instant.unixMilliseconds(), status);
  // Separate codes let one field count as 0 while the other is kept.
  UErrorCode hourStatus = U_ZERO_ERROR, minuteStatus = U_ZERO_ERROR;
  const std::int64_t hour = calendar->get(UCAL_HOUR_OF_DAY, hourStatus);
  const std::int64_t minute = calendar->get(UCAL_MINUTE, minuteStatus);
  if (U_FAILURE(status)) return 0;
  return (U_FAILURE(hourStatus) ? 0 : hour) * 60 + (U_FAILURE(minuteStatus) ? 0 : minute);
}

std::optional<Instant> wallClockMoment(LocalDate day, std::int64_t hour, std::int64_t minute,
                                       std::string_view timeZoneId) {
  constexpr std::int64_t kYearLimit = std::numeric_limits<int32_t>::max() / 2;
  // The calendar is lenient and would roll 24:00 into the next day, so such values are refused
  // first. The year limit keeps the cast to int32_t in range.
  if (day.year() < -kYearLimit || day.year() > kYearLimit || hour < 0 || hour > 23 || minute < 0 || minute > 59) {
    return std::nullopt;
  }
  auto calendar = zoneCalendar(timeZoneId);
  if (!calendar) return std::nullopt;
  calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
  calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
  // A new calendar holds the current time; without this its milliseconds would stay in the result.
  calendar->clear();
  // ICU counts months from 0, so January is 0.
  calendar->set(static_cast<int32_t>(day.year()), static_cast<int32_t>(day.month() - 1), static_cast<int32_t>(day.day()),
                static_cast<int32_t>(hour), static_cast<int32_t>(minute), 0);
  UErrorCode status = U_ZERO_ERROR;
  const UDate millis = calendar->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return Instant::fromUnixSeconds(millis / 1000.0);
}

}  // namespace quelto
