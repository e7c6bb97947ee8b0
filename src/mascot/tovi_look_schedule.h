#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "domain/instant.h"
#include "mascot/sleep_window.h"
#include "mascot/tovi_look.h"

namespace quelto {

// One waking period, from a wake moment to the next sleep, with what the
// mascot wears in it and in the sleep after it.
struct ToviLookPeriod {
  Instant wake;
  // The first sleep start after `wake`; none without sleep.
  std::optional<Instant> sleepStart;
  ToviOutfit outfit = ToviOutfit::traveler;
  ToviHat hat = ToviHat::none;
  // Worn with the sport outfit when a reaction dresses the mascot for sport.
  ToviHat sportHat = ToviHat::none;
  // Worn with pajamas while asleep after this period.
  ToviHat sleepHat = ToviHat::none;

  friend bool operator==(const ToviLookPeriod&, const ToviLookPeriod&) = default;
};

// A wake moment and the sleep start after it.
struct WakePair {
  Instant wake;
  std::optional<Instant> sleepStart;
  friend bool operator==(const WakePair&, const WakePair&) = default;
};

// The periods as a time line of waking and sleeping segments, with the
// automatic switch and the pinned look.
struct ToviLookSchedule {
  struct Segment {
    Instant start;
    ToviOutfit outfit = ToviOutfit::traveler;
    ToviHat hat = ToviHat::none;
    bool sleeping = false;
    ToviHat sportHat = ToviHat::none;
    friend bool operator==(const Segment&, const Segment&) = default;
  };

  bool automatic = true;
  ToviLook pinned;
  std::vector<Segment> segments;  // by start, ascending

  // A waking segment per period and a sleeping one (pajamas, the sleep hat)
  // when its sleep starts after its wake; sorted stably by start.
  static ToviLookSchedule make(const std::vector<ToviLookPeriod>& periods, bool automatic, ToviLook pinned);

  // The wake moments of the days from `daysBack` before today to `daysAhead`
  // after it, in the zone: at the window's end (midnight without a window or
  // with an empty one) with the first sleep start after it on that day or the
  // next.
  static std::vector<WakePair> wakeTimes(const std::optional<SleepWindow>& window, std::string_view timeZoneId,
                                         Instant now, int daysBack, int daysAhead);

  // The latest segment begun at `date`; the first one before them all; none
  // when there are no segments.
  std::optional<Segment> segmentAt(Instant date) const;

  friend bool operator==(const ToviLookSchedule&, const ToviLookSchedule&) = default;
};

// The look a reader dresses the mascot in at `now`: the segment's outfit
// and hat (sport with the period's sport hat when `sporty` and awake) on the
// background that contrasts with them from `preferred`; the default look
// without a segment; the pinned look while not automatic.
ToviLook dressedLook(const ToviLookSchedule& schedule, Instant now, bool sporty, ToviBackdrop preferred);

// JSON forms, keys as the field names ("auto" for the switch); dates in
// seconds since 2001; "sleepStart" left out when absent. Decoding never
// throws: anything missing or unknown gives none.
nlohmann::json toJson(const ToviLookPeriod& period);
nlohmann::json toJson(const ToviLookSchedule::Segment& segment);
nlohmann::json toJson(const ToviLookSchedule& schedule);
nlohmann::json toJson(const std::vector<ToviLookPeriod>& periods);
std::optional<ToviLookPeriod> lookPeriodFromJson(const nlohmann::json& json);
std::optional<ToviLookSchedule::Segment> segmentFromJson(const nlohmann::json& json);
std::optional<ToviLookSchedule> lookScheduleFromJson(const nlohmann::json& json);
// A JSON array of periods; none when any of them does not decode.
std::optional<std::vector<ToviLookPeriod>> lookPeriodsFromJson(const nlohmann::json& json);

}  // namespace quelto
