#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quelto {

// The rules by which a window reads its calendar settings ("timeZoneID",
// "firstWeekday"): stored values that name nothing usable fall back instead
// of failing.

// The time zone a window counts its days in: `stored` when it names a zone
// the time-zone rules know ("Europe/Moscow"), else the system's zone (also
// for the empty text). Never returns an unknown zone, which reads as UTC.
std::string effectiveTimeZoneId(std::string_view stored);

// The first weekday of a week in the locale with this ICU identifier, in the
// program's numbering (1 = Monday … 7 = Sunday): "ru_RU" gives 1, "en_US"
// gives 7. 1 when ICU cannot say.
std::int64_t localeFirstWeekday(std::string_view localeIdentifier);

// A stored first weekday as the window uses it: values outside 1…7 give 1.
constexpr std::int64_t effectiveFirstWeekday(std::int64_t stored) {
  return stored >= 1 && stored <= 7 ? stored : 1;
}
static_assert(effectiveFirstWeekday(0) == 1 && effectiveFirstWeekday(7) == 7 && effectiveFirstWeekday(8) == 1);

}  // namespace quelto
