#include "domain/time_zone_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quelto {
namespace {

// Days and times are worked out for every mark, streak and reminder, mostly
// in one or two zones and for nearby moments: the last stretches found are
// kept per thread and asked first.
struct CachedSpan {
  std::string zoneId;
  // For the local zone (the empty identifier): TZ as it was, so that a
  // changed TZ is read afresh.
  bool tzSet = false;
  std::string tz;
  ZoneOffsetSpan span;
};

struct SpanCache {
  static constexpr std::size_t kSize = 4;
  std::array<CachedSpan, kSize> entries;
  std::size_t filled = 0;
  std::size_t next = 0;
};

bool sameTz(const CachedSpan& entry) {
  const char* tz = std::getenv("TZ");
  return tz == nullptr ? !entry.tzSet : entry.tzSet && entry.tz == tz;
}

std::int64_t wholeSeconds(Instant moment) {
  const double seconds = std::floor(moment.unixSeconds());
  if (!(seconds > -9.0e18)) return std::numeric_limits<std::int64_t>::min();
  if (!(seconds < 9.0e18)) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(seconds);
}

std::optional<ZoneOffsetSpan> spanAtSecond(std::string_view zoneId, std::int64_t seconds) {
  thread_local SpanCache cache;
  for (std::size_t i = 0; i < cache.filled; ++i) {
    const CachedSpan& entry = cache.entries[i];
    if (entry.span.begin <= seconds && seconds < entry.span.end && entry.zoneId == zoneId &&
        (!zoneId.empty() || sameTz(entry))) {
      return entry.span;
    }
  }
  std::optional<ZoneOffsetSpan> span = timeZoneRules().spanAt(zoneId, seconds);
  if (!span) return span;
  CachedSpan& slot = cache.entries[cache.next];
  slot.zoneId = zoneId;
  const char* tz = std::getenv("TZ");
  slot.tzSet = tz != nullptr;
  slot.tz = tz == nullptr ? "" : tz;
  slot.span = *span;
  cache.next = (cache.next + 1) % SpanCache::kSize;
  if (cache.filled < SpanCache::kSize) ++cache.filled;
  return span;
}

std::int32_t offsetAtSecond(std::string_view zoneId, std::int64_t seconds) {
  const auto span = spanAtSecond(zoneId, seconds);
  return span ? span->offsetSeconds : 0;
}

constexpr std::int64_t kDay = 86400;

// No zone is more than a day from UTC, so the offsets a day either side
// are the ones in force on either side of any change near this time.
std::int64_t nearLocalSeconds(std::int64_t localSeconds) {
  return std::clamp<std::int64_t>(localSeconds, std::numeric_limits<std::int64_t>::min() + kDay,
                                  std::numeric_limits<std::int64_t>::max() - kDay);
}

}  // namespace

bool isKnownTimeZone(std::string_view zoneId) { return zoneId.empty() || timeZoneRules().spanAt(zoneId, 0); }

std::optional<ZoneOffsetSpan> zoneSpanAt(std::string_view zoneId, Instant moment) {
  return spanAtSecond(zoneId, wholeSeconds(moment));
}

std::int32_t utcOffsetSeconds(std::string_view zoneId, Instant moment) {
  return offsetAtSecond(zoneId, wholeSeconds(moment));
}

int momentsShowingLocalSeconds(std::string_view zoneId, std::int64_t localSeconds) {
  const std::int64_t near = nearLocalSeconds(localSeconds);
  const std::int32_t before = offsetAtSecond(zoneId, near - kDay);
  const std::int32_t after = offsetAtSecond(zoneId, near + kDay);
  int count = 0;
  for (const std::int32_t offset : {before, after}) {
    if (offsetAtSecond(zoneId, near - offset) == offset) ++count;
    if (before == after) break;
  }
  return count;
}

Instant instantOfLocalSeconds(std::string_view zoneId, std::int64_t localSeconds) {
  const std::int64_t near = nearLocalSeconds(localSeconds);
  const std::int32_t before = offsetAtSecond(zoneId, near - kDay);
  const std::int32_t after = offsetAtSecond(zoneId, near + kDay);
  std::optional<std::int64_t> first;
  for (const std::int32_t offset : {before, after}) {
    const std::int64_t candidate = near - offset;
    if (offsetAtSecond(zoneId, candidate) == offset && (!first || candidate < *first)) first = candidate;
  }
  if (first) return Instant::fromUnixSeconds(static_cast<double>(*first));
  // Skipped by a change: the clocks read the old offset until the change, so
  // this time on them lies just after it.
  const auto span = spanAtSecond(zoneId, near - before);
  const std::int64_t change = span ? span->begin : near - before;
  return Instant::fromUnixSeconds(static_cast<double>(change));
}

}  // namespace quelto
