/*
 * Turns sleep hours into wake and sleep moments, lays outfit periods out on a time line, and tells
 * what the mascot wears at a given moment. wakeTimes supplies the moments from which the look
 * centre builds its periods, and make expands those periods into sorted segments. dressedLook
 * finds the current segment through segmentAt and adds a fitting background. The JSON functions
 * write and read the same values, and a decoder rejects its whole value when a required part
 * fails. Nothing here keeps state between calls.
 */
#include "mascot/tovi_look_schedule.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "domain/local_date.h"
#include "domain/zoned_time.h"
#include "mascot/mascot_json.h"

namespace quelto {
namespace {

// An empty result means the day has no such moment in the zone; wakeTimes then skips the day or
// tries the next candidate.
std::optional<Instant> momentAt(LocalDate day, std::int64_t minute, std::string_view zone) {
  const std::int64_t m = normalizedMinute(minute);
  return instantAtMinute(day, m, zone);
}

// An empty optional means the hat could not be read, which differs from ToviHat::none, a valid
// bare head.
std::optional<ToviHat> hatMember(const nlohmann::json& json, const char* key) {
  return hatFromRaw(jsonStringMember(json, key).value_or(""));
}

}  // namespace

ToviLookSchedule ToviLookSchedule::make(const std::vector<ToviLookPeriod>& periods, bool automatic, ToviLook pinned) {
  ToviLookSchedule schedule{automatic, pinned, {}};
  for (const ToviLookPeriod& period : periods) {
    schedule.segments.push_back({period.wake, period.outfit, period.hat, false, period.sportHat});
    // A sleep start at or before the wake adds no segment. A period from 07:00 with sleep at 23:00
    // gives two: its outfit from 07:00 and pajamas from 23:00.
    if (period.sleepStart && *period.sleepStart > period.wake) {
      schedule.segments.push_back({*period.sleepStart, ToviOutfit::pajamas, period.sleepHat, true, period.sportHat});
    }
  }
  // Segments with equal starts keep the order of the periods, and segmentAt, searching from the
  // back, then picks the later one.
  std::stable_sort(schedule.segments.begin(), schedule.segments.end(),
                   [](const Segment& a, const Segment& b) { return a.start < b.start; });
  return schedule;
}

std::vector<WakePair> ToviLookSchedule::wakeTimes(const std::optional<SleepWindow>& window,
                                                  std::string_view timeZoneId, Instant now, int daysBack,
                                                  int daysAhead) {
  std::vector<WakePair> pairs;
  const LocalDate day0 = LocalDate::fromDate(now, timeZoneId);
  for (int offset = -daysBack; offset <= daysAhead; ++offset) {
    // Steps by day number, so month ends and clock changes need no special care.
    const LocalDate day = LocalDate::fromDayNumber(day0.dayNumber() + offset);
    if (!window || window->isEmpty()) {
      if (auto midnight = instantAtMinute(day, 0, timeZoneId)) pairs.push_back({*midnight, std::nullopt});
      continue;
    }
    const std::optional<Instant> wake = momentAt(day, window->end, timeZoneId);
    // A day without its wake moment is left out, so there can be fewer pairs than days.
    if (!wake) continue;
    std::optional<Instant> sleepStart;
    // For sleep from 23:00 to 07:00, the same day's 23:00 already follows the wake. For 00:30 to
    // 08:00, the same day's 00:30 lies before the wake, so the next day's is taken.
    for (const LocalDate& candidateDay : {day, LocalDate::fromDayNumber(day.dayNumber() + 1)}) {
      const auto candidate = momentAt(candidateDay, window->start, timeZoneId);
      if (candidate && *candidate > *wake) {
        sleepStart = candidate;
        break;
      }
    }
    // The pair is kept even when neither candidate fits; its period then has no sleeping segment.
    pairs.push_back({*wake, sleepStart});
  }
  return pairs;
}

// Relies on ascending starts: searching from the back, the first segment that has begun is the
// latest one. The copy returned stays valid after the schedule is gone.
std::optional<ToviLookSchedule::Segment> ToviLookSchedule::segmentAt(Instant date) const {
  if (segments.empty()) return std::nullopt;
  for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
    if (it->start <= date) return *it;
  }
  // `date` lies before the first segment, so that one is used early rather than leaving the mascot
  // without an outfit.
  return segments.front();
}

ToviLook dressedLook(const ToviLookSchedule& schedule, Instant now, bool sporty, ToviBackdrop preferred) {
  // A pinned look is returned whole, with its own background, so `sporty` and `preferred` have no
  // effect on it.
  if (!schedule.automatic) return schedule.pinned;
  const auto segment = schedule.segmentAt(now);
  if (!segment) return ToviLook{};
  ToviOutfit outfit = segment->outfit;
  ToviHat hat = segment->hat;
  // Sleep wins over sport: pajamas stay on even when a reaction asks for the sport outfit.
  if (sporty && !segment->sleeping) {
    outfit = ToviOutfit::sport;
    hat = segment->sportHat;
  }
  // Has to follow the sport change, because the background is chosen to contrast with the outfit
  // and hat really worn.
  const auto [backdrop, tone] = ToviLook::contrastingLook(preferred, outfit, hat);
  return ToviLook{outfit, hat, backdrop, tone};
}

// The keys must match those lookPeriodFromJson reads. A renamed one would make stored periods
// undecodable, and the look centre would draw new outfits.
nlohmann::json toJson(const ToviLookPeriod& period) {
  nlohmann::json json = nlohmann::json::object();
  json["wake"] = period.wake.seconds;
  if (period.sleepStart) json["sleepStart"] = period.sleepStart->seconds;
  json["outfit"] = std::string(rawValue(period.outfit));
  json["hat"] = std::string(rawValue(period.hat));
  json["sportHat"] = std::string(rawValue(period.sportHat));
  json["sleepHat"] = std::string(rawValue(period.sleepHat));
  return json;
}

nlohmann::json toJson(const ToviLookSchedule::Segment& segment) {
  nlohmann::json json = nlohmann::json::object();
  json["start"] = segment.start.seconds;
  json["outfit"] = std::string(rawValue(segment.outfit));
  json["hat"] = std::string(rawValue(segment.hat));
  json["sleeping"] = segment.sleeping;
  json["sportHat"] = std::string(rawValue(segment.sportHat));
  return json;
}

nlohmann::json toJson(const ToviLookSchedule& schedule) {
  nlohmann::json json = nlohmann::json::object();
  json["auto"] = schedule.automatic;
  json["pinned"] = toJson(schedule.pinned);
  nlohmann::json segments = nlohmann::json::array();
  for (const auto& segment : schedule.segments) segments.push_back(toJson(segment));
  json["segments"] = std::move(segments);
  return json;
}

nlohmann::json toJson(const std::vector<ToviLookPeriod>& periods) {
  nlohmann::json json = nlohmann::json::array();
  for (const auto& period : periods) json.push_back(toJson(period));
  return json;
}

std::optional<ToviLookPeriod> lookPeriodFromJson(const nlohmann::json& json) {
  const auto wake = jsonInstantMember(json, "wake");
  const auto outfit = outfitFromRaw(jsonStringMember(json, "outfit").value_or(""));
  const auto hat = hatMember(json, "hat");
  const auto sportHat = hatMember(json, "sportHat");
  const auto sleepHat = hatMember(json, "sleepHat");
  if (!wake || !outfit || !hat || !sportHat || !sleepHat) return std::nullopt;
  ToviLookPeriod period{*wake, std::nullopt, *outfit, *hat, *sportHat, *sleepHat};
  // A missing sleepStart is valid and means a period without sleep, but one that is present and
  // unreadable rejects the period instead of passing for sleepless.
  if (jsonMember(json, "sleepStart")) {
    period.sleepStart = jsonInstantMember(json, "sleepStart");
    if (!period.sleepStart) return std::nullopt;
  }
  return period;
}

std::optional<ToviLookSchedule::Segment> segmentFromJson(const nlohmann::json& json) {
  const auto start = jsonInstantMember(json, "start");
  const auto outfit = outfitFromRaw(jsonStringMember(json, "outfit").value_or(""));
  const auto hat = hatMember(json, "hat");
  const auto sleeping = jsonBoolMember(json, "sleeping");
  const auto sportHat = hatMember(json, "sportHat");
  if (!start || !outfit || !hat || !sleeping || !sportHat) return std::nullopt;
  return ToviLookSchedule::Segment{*start, *outfit, *hat, *sleeping, *sportHat};
}

std::optional<ToviLookSchedule> lookScheduleFromJson(const nlohmann::json& json) {
  const auto automatic = jsonBoolMember(json, "auto");
  const nlohmann::json* pinnedJson = jsonMember(json, "pinned");
  const auto pinned = pinnedJson ? lookFromJson(*pinnedJson) : std::nullopt;
  const nlohmann::json* segmentsJson = jsonMember(json, "segments");
  if (!automatic || !pinned || !segmentsJson || !segmentsJson->is_array()) return std::nullopt;
  ToviLookSchedule schedule{*automatic, *pinned, {}};
  for (const auto& item : *segmentsJson) {
    auto segment = segmentFromJson(item);
    // Dropping just the bad segment would leave a gap, over which segmentAt would stretch the
    // segment before it.
    if (!segment) return std::nullopt;
    // Keeps the order of the array, which is ascending when the schedule was written from the
    // result of make.
    schedule.segments.push_back(*segment);
  }
  return schedule;
}

// An empty array decodes to an empty list, which is not the same as none.
std::optional<std::vector<ToviLookPeriod>> lookPeriodsFromJson(const nlohmann::json& json) {
  if (!json.is_array()) return std::nullopt;
  std::vector<ToviLookPeriod> periods;
  for (const auto& item : json) {
    auto period = lookPeriodFromJson(item);
    if (!period) return std::nullopt;
    periods.push_back(*period);
  }
  return periods;
}

}  // namespace quelto
