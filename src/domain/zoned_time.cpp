#include "domain/zoned_time.h"

#include <memory>

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/vtzone.h>

namespace quelto {

namespace {

icu::UnicodeString unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::unique_ptr<icu::GregorianCalendar> calendarIn(std::string_view timeZoneId) {
  icu::TimeZone* zone =
      timeZoneId.empty()
          ? icu::TimeZone::createDefault()
          : icu::TimeZone::createTimeZone(unicode(timeZoneId));
  UErrorCode status = U_ZERO_ERROR;
  // The calendar adopts the zone.
  auto calendar = std::make_unique<icu::GregorianCalendar>(zone, status);
  if (U_FAILURE(status)) return nullptr;
  return calendar;
}

}  // namespace

std::optional<Instant> instantAtMinute(LocalDate day, std::int64_t minutes, std::string_view timeZoneId) {
  const auto calendar = calendarIn(timeZoneId);
  if (!calendar || minutes < 0 || minutes > 1439) return std::nullopt;
  calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
  calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
  calendar->clear();
  calendar->set(static_cast<int32_t>(day.year()), static_cast<int32_t>(day.month() - 1),
                static_cast<int32_t>(day.day()), static_cast<int32_t>(minutes / 60), static_cast<int32_t>(minutes % 60),
                0);
  UErrorCode status = U_ZERO_ERROR;
  const UDate millis = calendar->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return Instant::fromUnixSeconds(millis / 1000.0);
}

std::int64_t minuteOfDay(Instant instant, std::string_view timeZoneId) {
  const auto calendar = calendarIn(timeZoneId);
  if (!calendar) return 0;
  UErrorCode status = U_ZERO_ERROR;
  calendar->setTime(instant.unixMilliseconds(), status);
  const int32_t hour = calendar->get(UCAL_HOUR_OF_DAY, status);
  const int32_t minute = calendar->get(UCAL_MINUTE, status);
  if (U_FAILURE(status)) return 0;
  return std::int64_t{hour} * 60 + minute;
}

std::optional<std::string> namedTimeZoneId(std::string_view timeZoneId) {
  std::string id(timeZoneId);
  if (id.empty()) {
    const std::unique_ptr<icu::TimeZone> system(icu::TimeZone::createDefault());
    icu::UnicodeString systemId;
    system->getID(systemId);
    systemId.toUTF8String(id);
  }
  // An identifier ICU does not know has no canonical form; the unknown zone's
  // own identifier has one but names no place.
  icu::UnicodeString canonical;
  UErrorCode status = U_ZERO_ERROR;
  icu::TimeZone::getCanonicalID(unicode(id), canonical, status);
  if (U_FAILURE(status) || canonical.isBogus() || canonical == icu::UnicodeString(u"Etc/Unknown")) return std::nullopt;
  return id;
}

std::string vTimeZoneText(std::string_view timeZoneId, Instant from) {
  if (namedTimeZoneId(timeZoneId) != timeZoneId) return {};
  const std::unique_ptr<icu::VTimeZone> zone(icu::VTimeZone::createVTimeZoneByID(unicode(timeZoneId)));
  if (!zone) return {};
  icu::UnicodeString text;
  UErrorCode status = U_ZERO_ERROR;
  zone->write(from.unixMilliseconds(), text, status);
  if (U_FAILURE(status)) return {};
  std::string raw;
  text.toUTF8String(raw);
  // ICU separates lines with CRLF already; normalise any bare LF all the same.
  std::string result;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r') continue;
    if (raw[i] == '\n') {
      result += "\r\n";
    } else {
      result += raw[i];
    }
  }
  if (!result.empty() && !result.ends_with("\r\n")) result += "\r\n";
  return result;
}

}  // namespace quelto
