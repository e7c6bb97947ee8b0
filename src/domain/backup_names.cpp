/*
 * Makes the time stamp used in backup names and sorts backups by name. The two rely on each other:
 * the stamp runs from year down to second in zero-padded fields, so comparing text compares times.
 */
#include "domain/backup_names.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "domain/local_date.h"
#include "domain/time_zone_rules.h"

namespace quelto {

void sortBackupsNewestFirst(std::vector<std::filesystem::path>& files) {
  // Backup names carry their time stamp, so the greatest name is the newest.
  std::stable_sort(files.begin(), files.end(), [](const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.filename().string() > b.filename().string();
  });
}

std::string backupTimeStamp(Instant moment, std::string_view timeZoneId) {
  // Rounded down once, so the offset, the day and the time all come from the same whole second.
  const double seconds = std::floor(moment.unixSeconds());
  const Instant whole = Instant::fromUnixSeconds(std::isfinite(seconds) ? seconds : 0.0);
  const double local = whole.unixSeconds() + utcOffsetSeconds(timeZoneId, whole);
  const LocalDate day = LocalDate::fromDate(whole, timeZoneId);
  // Flooring the day count keeps the result within 0 to 86399 before 1970 too: -1 becomes 86399,
  // written 235959.
  const auto second = static_cast<long long>(local - std::floor(local / 86400.0) * 86400.0);
  char text[96];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld-%02lld%02lld%02lld", static_cast<long long>(day.year()),
                static_cast<long long>(day.month()), static_cast<long long>(day.day()), second / 3600,
                second / 60 % 60, second % 60);
  return text;
}

}  // namespace quelto
