// The one reader of the system's tz database. Every other file asks
// `timeZoneRules()`; nothing else includes the reader's headers.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include <date/tz.h>

#include "domain/posix_zone_rule.h"
#include "domain/time_zone_rules.h"

namespace quelto {
namespace {

constexpr std::string_view kZoneFolder = "/usr/share/zoneinfo";
constexpr std::int64_t kNoStart = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();
// The reader marks "no transition" with moments near the years ±32767.
// Moments are asked within about
// 1200 BC … AD 5100, and the stretches at either bound reach on for ever.
constexpr std::int64_t kEarliestAsked = -100'000'000'000;
constexpr std::int64_t kLatestAsked = 100'000'000'000;
constexpr std::int64_t kReaderSentinel = 900'000'000'000;

// A zone as the rules hold it: a database zone, perhaps with the rule its
// file gives for the years after its last listed transition; a POSIX rule
// alone (the local zone of TZ=JST-9); or a fixed offset.
struct Zone {
  const date::time_zone* database = nullptr;
  std::optional<PosixZoneRule> rule;
  std::int32_t fixedOffset = 0;
};

const date::time_zone* databaseZone(std::string_view name) {
  if (name.empty()) return nullptr;
  try {
    return date::locate_zone(name);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The last line of a version 2+ zone file is the POSIX rule that goes on
// after its listed transitions ("EST5EDT,M3.2.0,M11.1.0"). The reader stops
// at the last listed one, so a zone with clock changes needs the rule for
// later years. None when the rule has no clock changes.
std::optional<PosixZoneRule> footerRule(const std::string& name) {
  std::ifstream file(std::string(kZoneFolder) + "/" + name, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 2 || bytes.back() != '\n') return std::nullopt;
  const std::size_t start = bytes.rfind('\n', bytes.size() - 2);
  if (start == std::string::npos) return std::nullopt;
  auto rule = PosixZoneRule::parse(std::string_view(bytes).substr(start + 1, bytes.size() - start - 2));
  if (!rule || !rule->changes()) return std::nullopt;
  return rule;
}

// "GMT+9", "GMT-05:30", "GMT+0930": the fixed-offset identifiers stored by
// earlier versions, east of UTC for "+" (unlike the database's Etc/GMT+9).
std::optional<std::int32_t> fixedOffsetOf(std::string_view id) {
  if (!id.starts_with("GMT") || id.size() < 5) return std::nullopt;
  const char sign = id[3];
  if (sign != '+' && sign != '-') return std::nullopt;
  std::string_view rest = id.substr(4);
  int hours = 0;
  int minutes = 0;
  const auto digits = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
    const std::string_view h = rest.substr(0, colon);
    const std::string_view m = rest.substr(colon + 1);
    if (!digits(h) || h.size() > 2 || !digits(m) || m.size() != 2) return std::nullopt;
    std::from_chars(h.data(), h.data() + h.size(), hours);
    std::from_chars(m.data(), m.data() + m.size(), minutes);
  } else if (digits(rest) && rest.size() <= 2) {
    std::from_chars(rest.data(), rest.data() + rest.size(), hours);
  } else if (digits(rest) && rest.size() == 4) {
    std::from_chars(rest.data(), rest.data() + 2, hours);
    std::from_chars(rest.data() + 2, rest.data() + 4, minutes);
  } else {
    return std::nullopt;
  }
  if (hours > 23 || minutes > 59) return std::nullopt;
  const std::int32_t seconds = hours * 3600 + minutes * 60;
  return sign == '-' ? -seconds : seconds;
}

ZoneOffsetSpan spanOf(const date::sys_info& info) {
  const std::int64_t begin = info.begin.time_since_epoch().count();
  const std::int64_t end = info.end.time_since_epoch().count();
  return {begin <= -kReaderSentinel ? kNoStart : begin, end >= kReaderSentinel ? kNoEnd : end,
          static_cast<std::int32_t>(info.offset.count()), info.save != std::chrono::minutes(0), info.abbrev};
}

class SystemTimeZoneRules final : public TimeZoneRules {
 public:
  std::string localZoneId() const override {
    const char* variable = std::getenv("TZ");
    std::lock_guard lock(mutex_);
    // "=" before the value tells a TZ set to nothing from one not set at all.
    std::string key;
    if (variable != nullptr) {
      key.reserve(std::strlen(variable) + 1);
      key.push_back('=');
      key.append(variable);
    }
    if (!localResolved_ || key != localKey_) {
      localKey_ = key;
      localId_ = resolveLocal(variable);
      localResolved_ = true;
    }
    return localId_;
  }

  std::optional<ZoneOffsetSpan> spanAt(std::string_view zoneId, std::int64_t unixSeconds) const override {
    const std::shared_ptr<const Zone> zone = find(zoneId.empty() ? std::string_view(localZoneId()) : zoneId);
    if (!zone) return std::nullopt;
    const std::int64_t asked = std::clamp(unixSeconds, kEarliestAsked, kLatestAsked);
    const date::sys_seconds moment{std::chrono::seconds(asked)};
    ZoneOffsetSpan span;
    if (zone->database != nullptr) {
      const date::sys_info info = zone->database->get_info(moment);
      span = spanOf(info);
      if (span.end == kNoEnd && zone->rule) {
        const ZoneOffsetSpan later = zone->rule->spanAt(asked);
        span = {std::max(span.begin, later.begin), later.end, later.offsetSeconds, later.daylight,
                later.abbreviation};
      }
    } else if (zone->rule) {
      span = zone->rule->spanAt(asked);
    } else {
      span = {kNoStart, kNoEnd, zone->fixedOffset, false, {}};
    }
    if (asked == kLatestAsked) span.end = kNoEnd;
    if (asked == kEarliestAsked) span.begin = kNoStart;
    return span;
  }

  const std::vector<std::string>& locationZoneIds() const override {
    std::call_once(listed_, [this] {
      // zone.tab lists one zone per inhabited region: "RU\t+5545+03735\tEurope/Moscow\t…".
      std::ifstream table(std::string(kZoneFolder) + "/zone.tab");
      std::string line;
      while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string country, place, name;
        if (fields >> country >> place >> name && databaseZone(name) != nullptr) locationIds_.push_back(name);
      }
      std::sort(locationIds_.begin(), locationIds_.end());
      locationIds_.erase(std::unique(locationIds_.begin(), locationIds_.end()), locationIds_.end());
    });
    return locationIds_;
  }

 private:
  // As `date` reads TZ: a leading ":" is dropped; a name or a path inside
  // the zone folder names a database zone, which wins over a POSIX rule of
  // the same text ("EST5EDT"); the empty text and anything unreadable is UTC.
  std::string resolveLocal(const char* variable) const {
    if (variable == nullptr) {
      try {
        return date::current_zone()->name();
      } catch (const std::exception&) {
        return "UTC";
      }
    }
    std::string_view text(variable);
    if (text.starts_with(':')) text.remove_prefix(1);
    if (text.empty()) return "UTC";
    if (text.front() == '/') {
      const std::string folder = std::string(kZoneFolder) + "/";
      if (!text.starts_with(folder)) return "UTC";
      text.remove_prefix(folder.size());
    }
    if (databaseZone(text) != nullptr) return std::string(text);
    if (auto rule = PosixZoneRule::parse(text)) {
      auto zone = std::make_shared<Zone>();
      zone->rule = std::move(rule);
      zones_[std::string(text)] = std::move(zone);
      return std::string(text);
    }
    return "UTC";
  }

  std::shared_ptr<const Zone> find(std::string_view id) const {
    std::lock_guard lock(mutex_);
    if (const auto found = zones_.find(id); found != zones_.end()) return found->second;
    std::shared_ptr<Zone> zone;
    if (const date::time_zone* database = databaseZone(id)) {
      zone = std::make_shared<Zone>();
      zone->database = database;
      zone->rule = footerRule(database->name());
    } else if (const auto offset = fixedOffsetOf(id)) {
      zone = std::make_shared<Zone>();
      zone->fixedOffset = *offset;
    }
    zones_.emplace(std::string(id), zone);
    return zone;
  }

  mutable std::mutex mutex_;
  // Every identifier asked about, with its zone (null: unknown).
  mutable std::map<std::string, std::shared_ptr<const Zone>, std::less<>> zones_;
  mutable bool localResolved_ = false;
  mutable std::string localKey_;
  mutable std::string localId_;
  mutable std::once_flag listed_;
  mutable std::vector<std::string> locationIds_;
};

}  // namespace

const TimeZoneRules& timeZoneRules() {
  static const SystemTimeZoneRules rules;
  return rules;
}

}  // namespace quelto
