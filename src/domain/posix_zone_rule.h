#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/time_zone_rules.h"

namespace quelto {

// A zone written as a POSIX TZ rule: the local zone of TZ=JST-9, and the
// rule a version 2+ zone file gives for the years after its last listed
// change ("<-02>2<-01>,M3.5.0/-1,M10.5.0/0").
class PosixZoneRule {
 public:
  // Reads a whole rule as POSIX and RFC 8536 write it: a standard name
  // ("EST", "<-02>") and offset (hours west of UTC, 0…24), then optionally a
  // daylight name, its offset (one hour east of the standard one when left
  // out) and the days it starts and ends ("Jn", "n" or "Mm.w.d"), each at a
  // time of −167…167 hours on the clock before the change (02:00 when left
  // out). A daylight name without days takes the rule the system's C
  // library takes: from the second Sunday of March to the first of November.
  // None when the text is not such a rule whole.
  //   parse("CET-1CEST,M3.5.0,M10.5.0/3")  // Central Europe
  //   parse("EST5EDT,0/0,J365/25")         // daylight time all year
  static std::optional<PosixZoneRule> parse(std::string_view text);

  // The stretch holding the moment (Unix seconds): its bounds are the
  // rule's changes, the 64-bit extremes where it has none (a rule without
  // daylight time, or with it all year). Moments beyond about 25,000 years
  // from 1970 are read as the last one within.
  ZoneOffsetSpan spanAt(std::int64_t unixSeconds) const;

  // Whether the clocks ever change under the rule.
  bool changes() const { return daylightName_.has_value(); }

 private:
  // The day of a year a change falls on, and the time on the clock then.
  struct ChangeDay {
    enum class Form { julianNoLeapDay, zeroBasedDay, monthWeekDay } form = Form::monthWeekDay;
    int day = 0;  // Jn: 1…365; n: 0…365
    int month = 0;
    int week = 0;  // 1…5, 5 being the last
    int weekday = 0;  // 0 is Sunday
    std::int32_t seconds = 2 * 3600;
  };

  static std::optional<ChangeDay> parseChangeDay(std::string_view text, std::size_t& at);
  // Seconds since 1970 on the local clock at which the change falls in `year`.
  static std::int64_t localSecondsOf(const ChangeDay& change, int year);

  std::string standardName_;
  std::int32_t standardOffset_ = 0;  // seconds east of UTC
  std::optional<std::string> daylightName_;
  std::int32_t daylightOffset_ = 0;
  ChangeDay start_;
  ChangeDay end_;
};

}  // namespace quelto
