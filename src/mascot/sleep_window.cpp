/*
 * Models the mascot's nightly sleep as a pair of minutes, decides which pair is in force and words
 * it for the settings screen. readSleepSettings picks the window from the mode, the learned
 * record, the quiet hours or a usual night, in that order of preference for the automatic mode.
 * The window then answers whether a minute falls inside it and when the last wake moment was. The
 * JSON functions store and restore learned windows and ratings, and a decoder gives up the whole
 * record when a part does not fit.
 */
#include "mascot/sleep_window.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "domain/calendar_settings.h"
#include "domain/date_texts.h"
#include "domain/decimal.h"
#include "domain/local_date.h"
#include "domain/localization.h"
#include "domain/zoned_time.h"
#include "mascot/mascot_json.h"
#include "mascot/tovi_settings.h"
#include "platform/time_setting_keys.h"
#include "reminders/reminder_preferences.h"

namespace quelto {
namespace {

// 23:00 as 23 × 60, and 07:00 below as 7 × 60: the night used when no other source gives a window.
constexpr std::int64_t kUsualStart = 1380;
constexpr std::int64_t kUsualEnd = 420;

// An integer setting normalised, or its default when absent or of another kind.
std::int64_t minuteSetting(const Settings& settings, const SettingKey<std::int64_t>& key) {
  return normalizedMinute(settings.find(key).value_or(key.defaultValue));
}

}  // namespace

// −1500 leaves −60 after the division, and adding a day gives 1380.
std::int64_t normalizedMinute(std::int64_t minute) {
  const std::int64_t rest = minute % 1440;  // C++ truncates: the sign of `minute`
  return rest < 0 ? rest + 1440 : rest;
}

// From 1380 to 420 this is 420 − 1380 + 1440 = 480, or eight hours. Equal ends give 1440, whose
// remainder 0 means empty. An end more than a day below the start gives a negative remainder, such
// as −560 for 3000 to 1000, which isEmpty also treats as no sleep.
std::int64_t SleepWindow::length() const {
  // Unnormalised learned values: 128 bits keep end − start + 1440 exact.
  const Int128 span = static_cast<Int128>(end) - static_cast<Int128>(start) + 1440;
  return static_cast<std::int64_t>(span % 1440);
}

bool SleepWindow::contains(std::int64_t minute) const {
  if (isEmpty()) return false;
  const std::int64_t m = normalizedMinute(minute);
  // The start belongs to the window and the end does not, so the wake minute itself already counts
  // as awake.
  if (start < end) return start <= m && m < end;
  // The window wraps past midnight: with 1380 to 420, both 1400 and 100 are inside, while 420 and
  // 700 are outside.
  return m >= start || m < end;
}

std::optional<Instant> SleepWindow::lastWake(Instant before, std::string_view timeZoneId) const {
  if (isEmpty()) return std::nullopt;
  const LocalDate day0 = LocalDate::fromDate(before, timeZoneId);
  const std::int64_t e = normalizedMinute(end);
  std::optional<Instant> latest;
  // At 06:00 with an end of 07:00, today's wake time is still ahead and yesterday's is taken. The
  // day before that serves when yesterday yields no moment.
  for (std::int64_t offset : {-2, -1, 0}) {
    const LocalDate day = LocalDate::fromDayNumber(day0.dayNumber() + offset);
    const std::optional<Instant> candidate = instantAtMinute(day, e, timeZoneId);
    // A wake time equal to `before` is kept, in step with contains, which puts the end minute
    // outside the window.
    if (!candidate || *candidate > before) continue;
    if (!latest || *candidate > *latest) latest = candidate;
  }
  return latest;
}

bool SleepWindow::isAwake(const std::optional<SleepWindow>& window, Instant at, std::string_view timeZoneId) {
  if (!window || window->isEmpty() || window->contains(minuteOfDay(at, timeZoneId))) return false;
  return window->lastWake(at, timeZoneId).has_value();
}

std::string_view rawValue(ToviSleepMode mode) {
  switch (mode) {
    case ToviSleepMode::automatic: return "auto";
    case ToviSleepMode::manual: return "manual";
    case ToviSleepMode::off: return "off";
  }
  // Only a value outside the enumeration gets here. It reads as the automatic mode, the same
  // choice readSleepSettings makes for an unknown text.
  return "auto";
}

// Searching through rawValue keeps both directions on one set of texts. The match is exact, so
// "Auto" gives none.
std::optional<ToviSleepMode> sleepModeFromRaw(std::string_view raw) {
  for (ToviSleepMode mode : {ToviSleepMode::automatic, ToviSleepMode::manual, ToviSleepMode::off}) {
    if (rawValue(mode) == raw) return mode;
  }
  return std::nullopt;
}

std::string title(ToviSleepMode mode) {
  switch (mode) {
    case ToviSleepMode::automatic: return localized("По моему сну");
    case ToviSleepMode::manual: return localized("Задать время");
    case ToviSleepMode::off: return localized("Не засыпать");
  }
  return {};
}

// These texts are written into stored records. After a change to one of them, records that hold
// the old text would no longer decode.
std::string_view rawValue(SleepBasis basis) { return basis == SleepBasis::inBed ? "inBed" : "asleep"; }

std::optional<SleepBasis> sleepBasisFromRaw(std::string_view raw) {
  if (raw == "asleep") return SleepBasis::asleep;
  if (raw == "inBed") return SleepBasis::inBed;
  return std::nullopt;
}

// Exactly 1,209,600 seconds is still fresh. learnedAt counts only when no latest night is
// recorded.
bool LearnedSleep::isFresh(Instant now) const {
  // A reference in the future counts as fresh.
  return now - latestSleep.value_or(learnedAt) <= kFreshness;
}

// The limits are strict on both sides. If the wake time moves from 07:00 to 09:00, the rating
// still belongs at 7,200 seconds, while a wake moment a full day later is 86,400 seconds away and
// does not.
bool SleepRating::belongsTo(Instant wakeMoment) const {
  const double distance = wake - wakeMoment;
  return distance < kBelongs && distance > -kBelongs;
}

nlohmann::json toJson(const SleepWindow& window) {
  nlohmann::json json = nlohmann::json::object();
  json["start"] = window.start;
  json["end"] = window.end;
  return json;
}

nlohmann::json toJson(const LearnedSleep& learned) {
  nlohmann::json json = nlohmann::json::object();
  json["window"] = toJson(learned.window);
  json["nights"] = learned.nights;
  json["learnedAt"] = learned.learnedAt.seconds;
  // An absent optional is left out and not written as null, because the decoder rejects the record
  // when the key is present with a value of the wrong kind.
  if (learned.latestSleep) json["latestSleep"] = learned.latestSleep->seconds;
  if (learned.basis) json["basis"] = std::string(rawValue(*learned.basis));
  return json;
}

nlohmann::json toJson(const SleepRating& rating) {
  nlohmann::json json = nlohmann::json::object();
  json["tired"] = rating.tired;
  json["wake"] = rating.wake.seconds;
  return json;
}

// The minutes are taken as stored, without a range check, so values outside one day can reach the
// window's arithmetic.
std::optional<SleepWindow> sleepWindowFromJson(const nlohmann::json& json) {
  const auto start = jsonIntegerMember(json, "start");
  const auto end = jsonIntegerMember(json, "end");
  if (!start || !end) return std::nullopt;
  return SleepWindow{*start, *end};
}

std::optional<LearnedSleep> learnedSleepFromJson(const nlohmann::json& json) {
  const nlohmann::json* window = jsonMember(json, "window");
  const auto decodedWindow = window ? sleepWindowFromJson(*window) : std::nullopt;
  const auto nights = jsonIntegerMember(json, "nights");
  const auto learnedAt = jsonInstantMember(json, "learnedAt");
  if (!decodedWindow || !nights || !learnedAt) return std::nullopt;
  LearnedSleep learned{*decodedWindow, *nights, *learnedAt, std::nullopt, std::nullopt};
  // Presence is tested apart from the value: a missing key is fine, but a present one that does
  // not read as a date fails the whole record. The basis below follows the same rule.
  if (jsonMember(json, "latestSleep")) {
    learned.latestSleep = jsonInstantMember(json, "latestSleep");
    if (!learned.latestSleep) return std::nullopt;
  }
  if (jsonMember(json, "basis")) {
    const auto raw = jsonStringMember(json, "basis");
    learned.basis = raw ? sleepBasisFromRaw(*raw) : std::nullopt;
    if (!learned.basis) return std::nullopt;
  }
  return learned;
}

std::optional<SleepRating> sleepRatingFromJson(const nlohmann::json& json) {
  const auto tired = jsonBoolMember(json, "tired");
  const auto wake = jsonInstantMember(json, "wake");
  if (!tired || !wake) return std::nullopt;
  return SleepRating{*tired, *wake};
}

std::string toviTimeZone(const Settings& settings) { return effectiveTimeZoneId(settings.get(kTimeZoneIdKey)); }

std::optional<ToviSleepSettings> readSleepSettings(const Settings& settings, Instant now) {
  const ToviSleepMode mode = sleepModeFromRaw(settings.get(kToviSleepModeKey)).value_or(ToviSleepMode::automatic);
  const SleepWindow manual{minuteSetting(settings, kToviSleepStartKey), minuteSetting(settings, kToviSleepEndKey)};
  std::optional<LearnedSleep> learned;
  // With learning switched off, the stored record is not even read, so it can neither be used nor
  // be reported as stale.
  if (settings.get(kToviSleepFromHealthKey)) {
    if (auto bytes = settings.find(kToviSleepLearnedKey)) {
      if (auto json = parseJsonBytes(*bytes)) learned = learnedSleepFromJson(*json);
    }
  }
  const bool quietOn = settings.get(kQuietEnabled);
  const SleepWindow quiet = quietOn ? SleepWindow{minuteSetting(settings, kQuietStart),
                                                  minuteSetting(settings, kQuietEnd)}
                                    : SleepWindow{};
  const SleepWindow usual{kUsualStart, kUsualEnd};
  switch (mode) {
    case ToviSleepMode::off: return std::nullopt;
    case ToviSleepMode::manual:
      // Equal start and end times make an empty window. The usual night then stands in for it,
      // since only the off mode means no sleep.
      if (!manual.isEmpty()) return ToviSleepSettings{manual, ToviSleepSource::manual, {}, {}, false};
      return ToviSleepSettings{usual, ToviSleepSource::usual, {}, {}, false};
    case ToviSleepMode::automatic: break;
  }
  // A fresh learned window comes before the quiet hours, even when it is empty.
  if (learned && learned->isFresh(now)) {
    // Used exactly as stored: a learned window is the person's own data.
    return ToviSleepSettings{learned->window, ToviSleepSource::learned, learned->nights, learned->basis, false};
  }
  // A fresh record has already returned above, so a record still present here is out of date.
  const bool stale = learned.has_value();
  if (quietOn && !quiet.isEmpty()) return ToviSleepSettings{quiet, ToviSleepSource::quietHours, {}, {}, stale};
  return ToviSleepSettings{usual, ToviSleepSource::usual, {}, {}, stale};
}

std::string sleepTimeText(std::int64_t minuteOfDay) {
  // The general time text of the interface writes the Russian hour without
  // a leading zero ("7:00"); the sleep texts match the editors' "07:00".
  if (localeLanguageCode() != "ru") return timeOfDayText(minuteOfDay);
  // The second remainder handles negative minutes: −60 becomes 1380 and prints as 23:00. The
  // result stays within 23:59, so five characters and the terminator fit the buffer.
  const std::int64_t minutes = ((minuteOfDay % 1440) + 1440) % 1440;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
  return text;
}

std::string sleepWindowRangeText(std::int64_t start, std::int64_t end) {
  return localizedFormat("с %@ до %@", {sleepTimeText(start), sleepTimeText(end)});
}

std::string sleepWindowDescription(const std::optional<ToviSleepSettings>& settings) {
  if (!settings) return localized("Тови не засыпает.");
  const std::string base =
      localizedFormat("Спит %@", {sleepWindowRangeText(settings->window.start, settings->window.end)});
  // The text starts with a space because it is appended to a finished sentence.
  const std::string staleText =
      settings->stale ? localized(" Сон из «Здоровья» не обновлялся больше двух недель, поэтому пока так.") : "";
  switch (settings->source) {
    case ToviSleepSource::quietHours: return localizedFormat("%@ — по тихим часам.", {base}) + staleText;
    case ToviSleepSource::manual: return localizedFormat("%@ — время задано вручную.", {base});
    case ToviSleepSource::usual:
      // When the learned record is stale, its explanation replaces the advice for people who sleep
      // by day.
      if (settings->stale) return localizedFormat("%@ — обычное время.", {base}) + staleText;
      return localizedFormat("%@ — обычное время. Если вы спите днём, задайте время вручную или включите тихие часы.",
                             {base});
    case ToviSleepSource::learned: {
      const std::int64_t nights = settings->nights.value_or(0);
      // A record without a basis gets the wording for sleep, not the one for time in bed.
      if (settings->basis == SleepBasis::inBed) {
        return localizedFormat("%@ — по времени в кровати из «Здоровья» (%lld ночей).", {base, nights});
      }
      return localizedFormat("%@ — по сну из «Здоровья» (%lld снов).", {base, nights});
    }
  }
  return base;
}

}  // namespace quelto
