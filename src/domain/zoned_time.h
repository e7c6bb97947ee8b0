#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/local_date.h"

namespace quelto {

// The moment `minutes` (0–1439) into `day` on the Gregorian calendar of the
// zone with this ICU identifier (empty: the system's). A local time that a
// clock change skips takes the first valid time after it; one it repeats
// takes the first of the two. None when the calendar cannot form it.
std::optional<Instant> instantAtMinute(LocalDate day, std::int64_t minutes, std::string_view timeZoneId);

// The minute of the day (hour × 60 + minute) of `instant` in the zone.
std::int64_t minuteOfDay(Instant instant, std::string_view timeZoneId);

// The zone a file may name for `timeZoneId`: the identifier itself, or the
// system's for the empty one ("Europe/Moscow"); none when ICU knows no such
// zone (also for "Etc/Unknown", which ICU reads at UTC).
std::optional<std::string> namedTimeZoneId(std::string_view timeZoneId);

// The zone's iCalendar VTIMEZONE block (RFC 5545) with its rules from
// `from` on, its TZID the identifier as given, lines joined by CRLF and
// ending with one; empty unless `namedTimeZoneId` names the identifier
// itself (so also for the empty one).
std::string vTimeZoneText(std::string_view timeZoneId, Instant from);

}  // namespace quelto
