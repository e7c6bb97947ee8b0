/*
 * Settles the time zone and the first weekday a calendar uses, with a fallback when the given text
 * is of no use.
 */
#include "domain/calendar_settings.h"

#include <memory>

#include <unicode/gregocal.h>
#include <unicode/locid.h>

#include "domain/local_date.h"
#include "domain/time_zone_rules.h"

namespace quelto {

std::string effectiveTimeZoneId(std::string_view stored) {
  if (stored.empty() || !isKnownTimeZone(stored)) return systemTimeZoneId();
  return std::string(stored);
}

std::int64_t localeFirstWeekday(std::string_view localeIdentifier) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale(std::string(localeIdentifier).c_str());
  icu::GregorianCalendar calendar(locale, status);
  if (U_FAILURE(status)) return 1;
  const UCalendarDaysOfWeek first = calendar.getFirstDayOfWeek(status);
  if (U_FAILURE(status)) return 1;
  // ICU counts 1 = Sunday … 7 = Saturday.
  const int icuDay = static_cast<int>(first);
  // Shifts ICU's numbering to one starting on Monday: Sunday 1 becomes 7, Monday 2 becomes 1,
  // Saturday 7 becomes 6.
  return icuDay == 1 ? 7 : icuDay - 1;
}

}  // namespace quelto
