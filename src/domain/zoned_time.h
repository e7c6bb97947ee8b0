#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/local_date.h"

namespace quelto {

// The moment `minutes` (0–1439) into `day` on the clocks of the zone (an
// identifier the time-zone rules know; empty: the system's; an unknown one
// is read at UTC). A local time that a clock change skips takes the first
// valid time after it; one it repeats takes the first of the two. None for
// minutes out of range and days too far from today's era to have a moment.
std::optional<Instant> instantAtMinute(LocalDate day, std::int64_t minutes, std::string_view timeZoneId);

// The minute of the day (hour × 60 + minute) of `instant` in the zone.
std::int64_t minuteOfDay(Instant instant, std::string_view timeZoneId);

// The zone a file may name for `timeZoneId`: the identifier itself, or the
// system's for the empty one ("Europe/Moscow"); none when the time-zone
// rules know no such zone (as for "Etc/Unknown"), which is read at UTC.
std::optional<std::string> namedTimeZoneId(std::string_view timeZoneId);

// The zone's iCalendar VTIMEZONE block (RFC 5545), written from the same
// rules as every other time: each change from the one in force at `from`
// through the next thirty years. Its TZID is the identifier as given (a
// TEXT value, escaped); lines joined by CRLF, not folded, ending with one;
// empty unless `namedTimeZoneId` names the identifier itself (so also for
// the empty one).
std::string vTimeZoneText(std::string_view timeZoneId, Instant from);

}  // namespace quelto
