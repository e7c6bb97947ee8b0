#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "domain/instant.h"

namespace quelto {

class Settings;

// A minute brought into 0…1439: 1500 gives 60, −60 gives 1380. Any 64-bit
// value is safe.
std::int64_t normalizedMinute(std::int64_t minute);

// When the person sleeps, in minutes after midnight; an end below the start
// wraps past midnight (1380 to 420 is 23:00 to 07:00). A learned window may
// hold unnormalised values: every operation is safe for any 64-bit pair.
struct SleepWindow {
  std::int64_t start = 0;
  std::int64_t end = 0;

  // (end − start + 1440) mod 1440, the remainder taking the dividend's sign.
  std::int64_t length() const;
  // No sleep at all: length 0 or less.
  bool isEmpty() const { return length() <= 0; }
  // Whether the minute (normalised first) lies in the window.
  bool contains(std::int64_t minute) const;
  // The latest wake moment at or before `before` among the wake times of
  // that day and the two days before, in the zone; none for an empty window.
  std::optional<Instant> lastWake(Instant before, std::string_view timeZoneId) const;
  // Whether the sleep question may be asked: a window that is not empty,
  // the moment outside it and a wake moment before it.
  static bool isAwake(const std::optional<SleepWindow>& window, Instant at, std::string_view timeZoneId);

  friend bool operator==(const SleepWindow&, const SleepWindow&) = default;
};

// Where the mascot's sleep times come from.
enum class ToviSleepMode { automatic, manual, off };
// "auto", "manual", "off".
std::string_view rawValue(ToviSleepMode mode);
std::optional<ToviSleepMode> sleepModeFromRaw(std::string_view raw);
// "По моему сну", "Задать время", "Не засыпать".
std::string title(ToviSleepMode mode);

enum class ToviSleepState { asleep, tired, justWoke, awake };

// Where the window in force comes from.
enum class ToviSleepSource { learned, quietHours, manual, usual };

// What a learned window rests on: time asleep or time in bed.
enum class SleepBasis { asleep, inBed };
std::string_view rawValue(SleepBasis basis);
std::optional<SleepBasis> sleepBasisFromRaw(std::string_view raw);

// A sleep window learned from health data; only ever read here.
struct LearnedSleep {
  // A record older than this (by its latest night) is stale.
  static constexpr double kFreshness = 1'209'600;  // 14 days

  SleepWindow window;
  std::int64_t nights = 0;
  Instant learnedAt;
  std::optional<Instant> latestSleep;
  std::optional<SleepBasis> basis;

  // Fresh while now − (latestSleep, else learnedAt) ≤ 14 days.
  bool isFresh(Instant now) const;

  friend bool operator==(const LearnedSleep&, const LearnedSleep&) = default;
};

// The window in force and where it came from; none means the mascot never
// sleeps (mode off).
struct ToviSleepSettings {
  SleepWindow window;
  ToviSleepSource source = ToviSleepSource::usual;
  std::optional<std::int64_t> nights;  // learned only
  std::optional<SleepBasis> basis;     // learned only
  // Learning is on and a learned window is stored but out of date.
  bool stale = false;

  friend bool operator==(const ToviSleepSettings&, const ToviSleepSettings&) = default;
};

// The answer to "Как спалось?" for one wake moment.
struct SleepRating {
  // A rating belongs to a wake moment less than this far from its own.
  static constexpr double kBelongs = 21'600;  // 6 hours

  bool tired = false;
  Instant wake;

  bool belongsTo(Instant wakeMoment) const;

  friend bool operator==(const SleepRating&, const SleepRating&) = default;
};

// JSON forms: {"start", "end"}; {"window", "nights", "learnedAt",
// "latestSleep"?, "basis"?}; {"tired", "wake"}. Dates are seconds since
// 2001. Decoding never throws: a missing or mistyped key, or an unknown
// basis, gives none.
nlohmann::json toJson(const SleepWindow& window);
nlohmann::json toJson(const LearnedSleep& learned);
nlohmann::json toJson(const SleepRating& rating);
std::optional<SleepWindow> sleepWindowFromJson(const nlohmann::json& json);
std::optional<LearnedSleep> learnedSleepFromJson(const nlohmann::json& json);
std::optional<SleepRating> sleepRatingFromJson(const nlohmann::json& json);

// The mascot's time zone: "timeZoneID" when it names a zone the time-zone
// rules know, else the system's.
std::string toviTimeZone(const Settings& settings);

// The sleep window in force by the person's settings at `now`; none with
// the sleep mode off. Reads the settings afresh; never writes.
std::optional<ToviSleepSettings> readSleepSettings(const Settings& settings, Instant now);

// A time of day in the mascot's sleep texts: two-digit hours and minutes
// ("07:00") with the Russian interface, as the time editors show it; the
// locale's short hour-and-minute form otherwise. The minute is taken modulo
// a day.
std::string sleepTimeText(std::int64_t minuteOfDay);

// "с %@ до %@" with the two times of day (sleepTimeText).
std::string sleepWindowRangeText(std::int64_t start, std::int64_t end);
// The one-line description the mascot settings show for the settings.
std::string sleepWindowDescription(const std::optional<ToviSleepSettings>& settings);

}  // namespace quelto
