#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "domain/instant.h"
#include "domain/local_date.h"

namespace quelto {

// Wall-clock times of a day in a time zone (an ICU identifier; empty: the
// system zone), on the proleptic Gregorian calendar.

// Hour × 60 + minute of the instant in the zone (0…1439); 0 when ICU
// cannot say.
std::int64_t minuteOfDay(Instant instant, std::string_view timeZoneId);

// The moment on `day` at `hour`:`minute`:00 in the zone. A time that a
// clock change skips gives the next time that exists (02:30 on a night
// that jumps from 02:00 to 03:00 gives 03:00); a time that happens twice
// gives its first occurrence. None when ICU cannot form the moment.
std::optional<Instant> wallClockMoment(LocalDate day, std::int64_t hour, std::int64_t minute,
                                       std::string_view timeZoneId);

}  // namespace quelto
