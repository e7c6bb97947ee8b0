#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/instant.h"

namespace quelto {

// A stretch of time over which a zone keeps one offset from UTC.
struct ZoneOffsetSpan {
  // Unix seconds: the first second of the stretch and the first one after
  // it; the 64-bit extremes where it has no start or no end.
  std::int64_t begin = 0;
  std::int64_t end = 0;
  // Seconds east of UTC ("+05:00" is 18000).
  std::int32_t offsetSeconds = 0;
  bool daylight = false;
  // "CEST", "+05"; may be empty.
  std::string abbreviation;
};

// Where every offset, transition and zone of the program comes from. Zone
// identifiers are the tz database's names ("Asia/Almaty", also its links),
// "GMT" with a fixed offset as stored by earlier versions ("GMT+09:30",
// "GMT-5"), and the local zone's own identifier; the empty identifier is
// the local zone.
class TimeZoneRules {
 public:
  virtual ~TimeZoneRules() = default;

  // The zone the system gives this process, as `date` takes it: TZ when set
  // (a zone name, a path inside the zone folder or a POSIX rule such as
  // "JST-9", named as written), otherwise /etc/localtime; "UTC" when
  // neither names a zone.
  virtual std::string localZoneId() const = 0;
  // The stretch of `zoneId` holding the moment; none for an unknown zone.
  virtual std::optional<ZoneOffsetSpan> spanAt(std::string_view zoneId, std::int64_t unixSeconds) const = 0;
  // The zones a person picks from: one per inhabited region, sorted.
  virtual const std::vector<std::string>& locationZoneIds() const = 0;
};

// The rules of the system's tz database (/usr/share/zoneinfo).
const TimeZoneRules& timeZoneRules();

// Whether the rules know the zone (the empty identifier: always).
bool isKnownTimeZone(std::string_view zoneId);

// The stretch holding `moment` in the zone; none for an unknown zone. The
// last stretches asked for are kept per thread, so asking again about
// nearby moments costs a comparison.
std::optional<ZoneOffsetSpan> zoneSpanAt(std::string_view zoneId, Instant moment);

// Seconds east of UTC of the zone at `moment`; 0 for an unknown zone.
std::int32_t utcOffsetSeconds(std::string_view zoneId, Instant moment);

// The moment the zone's clocks show `localSeconds` (seconds since
// 1970-01-01 00:00 on the local clock). A local time that a clock change
// skips gives the moment of the change (the first valid time after it); one
// it repeats gives the first of the two. An unknown zone is read at UTC.
Instant instantOfLocalSeconds(std::string_view zoneId, std::int64_t localSeconds);

// How many moments the zone's clocks show `localSeconds` at: 1 mostly, 2 in
// a time a clock change repeats, 0 in one it skips. An unknown zone is read
// at UTC.
int momentsShowingLocalSeconds(std::string_view zoneId, std::int64_t localSeconds);

}  // namespace quelto
