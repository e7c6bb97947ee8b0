#include "domain/zoned_time.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "domain/time_zone_rules.h"

namespace quelto {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Beyond this many days from 1970 a day's seconds would leave the range the
// rules are asked about; such days have no moment.
constexpr std::int64_t kFarDays = 1'000'000'000;
// A VTIMEZONE lists every change of the zone from its start this many years
// on, long enough for what a person plans with repetitions.
constexpr std::int64_t kListedYears = 30;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0 && a < 0) ? 1 : 0); }

std::string offsetText(std::int32_t seconds) {
  const std::int32_t magnitude = seconds < 0 ? -seconds : seconds;
  char text[16];
  std::snprintf(text, sizeof text, "%c%02d%02d", seconds < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
  std::string result = text;
  if (magnitude % 60 != 0) {
    std::snprintf(text, sizeof text, "%02d", magnitude % 60);
    result += text;
  }
  return result;
}

std::string localTimeText(std::int64_t localSeconds) {
  const std::int64_t days = floorDiv(localSeconds, kSecondsPerDay);
  const std::int64_t second = localSeconds - days * kSecondsPerDay;
  const LocalDate day = LocalDate::fromDayNumber(days);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld%02lld%02lldT%02lld%02lld%02lld", static_cast<long long>(day.year()),
                static_cast<long long>(day.month()), static_cast<long long>(day.day()),
                static_cast<long long>(second / 3600), static_cast<long long>(second / 60 % 60),
                static_cast<long long>(second % 60));
  return text;
}

// A TEXT value: backslash, semicolon and comma escaped, nothing that is not
// printable.
std::string escapedText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') escaped += '\\';
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) escaped += c;
  }
  return escaped;
}

}  // namespace

std::optional<Instant> instantAtMinute(LocalDate day, std::int64_t minutes, std::string_view timeZoneId) {
  const std::int64_t days = day.dayNumber();
  if (minutes < 0 || minutes > 1439 || days < -kFarDays || days > kFarDays) return std::nullopt;
  return instantOfLocalSeconds(timeZoneId, days * kSecondsPerDay + minutes * 60);
}

std::int64_t minuteOfDay(Instant instant, std::string_view timeZoneId) {
  const double local = std::floor(instant.unixSeconds()) + utcOffsetSeconds(timeZoneId, instant);
  if (!std::isfinite(local)) return 0;
  const double second = local - std::floor(local / kSecondsPerDay) * kSecondsPerDay;
  return static_cast<std::int64_t>(second) / 60;
}

std::optional<std::string> namedTimeZoneId(std::string_view timeZoneId) {
  if (timeZoneId.empty()) return timeZoneRules().localZoneId();
  if (!isKnownTimeZone(timeZoneId)) return std::nullopt;
  return std::string(timeZoneId);
}

std::string vTimeZoneText(std::string_view timeZoneId, Instant from) {
  if (timeZoneId.empty() || !isKnownTimeZone(timeZoneId)) return {};
  // Each change from the stretch in force at `from` on, grouped by what it
  // changes to: one observance each, its first change as DTSTART and the
  // others as RDATE, all on the clock before the change (RFC 5545 3.6.5).
  struct Observance {
    bool daylight;
    std::int32_t offsetFrom;
    std::int32_t offsetTo;
    std::string name;
    std::vector<std::int64_t> onsets;  // local seconds, on the clock before
  };
  std::vector<Observance> observances;
  std::map<std::tuple<bool, std::int32_t, std::int32_t, std::string>, std::size_t> byKind;
  const auto add = [&](const ZoneOffsetSpan& span, std::int32_t offsetFrom, std::int64_t onset) {
    const auto key = std::make_tuple(span.daylight, offsetFrom, span.offsetSeconds, span.abbreviation);
    auto [found, added] = byKind.emplace(key, observances.size());
    if (added) observances.push_back({span.daylight, offsetFrom, span.offsetSeconds, span.abbreviation, {}});
    observances[found->second].onsets.push_back(onset + offsetFrom);
  };

  std::optional<ZoneOffsetSpan> span = zoneSpanAt(timeZoneId, from);
  if (!span) return {};
  const std::int64_t start = static_cast<std::int64_t>(std::floor(from.unixSeconds()));
  const std::int64_t horizon = start + kListedYears * 366 * kSecondsPerDay;
  if (span->begin == std::numeric_limits<std::int64_t>::min()) {
    add(*span, span->offsetSeconds, 0);
  } else {
    const auto before = zoneSpanAt(timeZoneId, Instant::fromUnixSeconds(static_cast<double>(span->begin - 1)));
    add(*span, before ? before->offsetSeconds : span->offsetSeconds, span->begin);
  }
  while (span->end != std::numeric_limits<std::int64_t>::max() && span->end < horizon) {
    const std::int32_t offsetFrom = span->offsetSeconds;
    const std::int64_t change = span->end;
    span = zoneSpanAt(timeZoneId, Instant::fromUnixSeconds(static_cast<double>(change)));
    if (!span || span->begin != change) break;
    add(*span, offsetFrom, change);
  }

  std::string text = "BEGIN:VTIMEZONE\r\nTZID:" + escapedText(timeZoneId) + "\r\n";
  for (const Observance& observance : observances) {
    const char* kind = observance.daylight ? "DAYLIGHT" : "STANDARD";
    text += std::string("BEGIN:") + kind + "\r\n";
    text += "DTSTART:" + localTimeText(observance.onsets.front()) + "\r\n";
    for (std::size_t i = 1; i < observance.onsets.size(); ++i) {
      text += "RDATE:" + localTimeText(observance.onsets[i]) + "\r\n";
    }
    text += "TZOFFSETFROM:" + offsetText(observance.offsetFrom) + "\r\n";
    text += "TZOFFSETTO:" + offsetText(observance.offsetTo) + "\r\n";
    if (!observance.name.empty()) text += "TZNAME:" + escapedText(observance.name) + "\r\n";
    text += std::string("END:") + kind + "\r\n";
  }
  text += "END:VTIMEZONE\r\n";
  return text;
}

}  // namespace quelto
