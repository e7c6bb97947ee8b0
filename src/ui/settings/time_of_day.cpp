/*
 * Converts between whole minutes and a QTime, with an invalid time counting as midnight.
 */
#include "ui/settings/time_of_day.h"

namespace quelto {

QTime dateAtMinutes(std::int64_t minutes) {
  // % keeps the sign, so −30 needs the second step to reach 1410, 23:30.
  const std::int64_t inDay = ((minutes % 1440) + 1440) % 1440;
  return QTime(static_cast<int>(inDay / 60), static_cast<int>(inDay % 60));
}

std::int64_t minutesOfDate(const QTime& time) { return time.isValid() ? time.hour() * 60 + time.minute() : 0; }

}  // namespace quelto
