#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/instant.h"

namespace quelto {

// The system tz database's zones of inhabited regions ("Europe/Moscow",
// "America/New_York"), sorted; read once.
const std::vector<std::string>& knownTimeZoneIds();

// The zones of `ids` that match `query`, in order: all for the empty query;
// otherwise those whose identifier with "_" read as " " contains it, or whose
// standard or generic name in `appLocale` contains it, ignoring case (not
// diacritics). A name ICU only makes up from the offset ("GMT-05:00") is no
// name here.
std::vector<std::string> matchingZoneIDs(const std::vector<std::string>& ids, std::string_view query);

// "UTC+05:45", "UTC−03:30" (U+2212), "UTC+00:00": the zone's offset at
// `moment` by the time-zone rules, leftover seconds dropped; empty for an
// identifier they do not know.
std::string utcOffsetText(std::string_view zoneId, Instant moment);

}  // namespace quelto
