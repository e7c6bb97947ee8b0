/*
 * Checks the arithmetic of sleep windows, their JSON forms, how the window is chosen from
 * settings, and the sentences that describe it. A window is a start and an end in minutes of the
 * day, with the end left out; a start after the end wraps past midnight, and equal bounds mean an
 * empty window. In the settings tests, stored values pass through readSleepSettings and its result
 * goes to sleepWindowDescription. The wording depends on the current language, so those tests hold
 * a language environment while the text is built.
 */
#include "mascot/sleep_window.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "domain/decimal.h"
#include "mascot/mascot_json.h"
#include "mascot/mascot_test_support.h"
#include "mascot/tovi_settings.h"
#include "platform/in_memory_settings.h"
#include "platform/time_setting_keys.h"
#include "reminders/reminder_preferences.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

using test::utc;

// The extremes of the stored type show that the minute arithmetic does not overflow on odd stored
// values.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(SleepWindowTest, ContainsAndLengthAtTheEdges) {
  const struct {
    const char* name;
    // The bounds are compared as stored. {kMin, kMax} holds minute 0, while the same bounds
    // reduced to one day would be 352 and 1087 and leave it out.
    SleepWindow window;
    // The minute asked about, unlike the bounds, is first brought into one day: 1500 becomes 1500
    // - 1440 = 60.
    std::int64_t minute;
    bool inside;
  } kCases[] = {
      {"wrapping start", {1380, 420}, 1380, true},
      {"wrapping midnight", {1380, 420}, 0, true},
      {"wrapping last minute", {1380, 420}, 419, true},
      {"wrapping end", {1380, 420}, 420, false},
      {"wrapping before start", {1380, 420}, 1379, false},
      {"day start", {60, 360}, 60, true},
      {"day last", {60, 360}, 359, true},
      {"day end", {60, 360}, 360, false},
      {"day midnight", {60, 360}, 0, false},
      {"minute 1500 as 60", {60, 360}, 1500, true},
      {"empty", {600, 600}, 600, false},
      {"extreme learned values", {kMin, kMax}, 0, true},
      {"extreme minute", {1380, 420}, kMin, true},  // kMin mod 1440 is 352 after normalising
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.window.contains(c.minute), c.inside);
  }
  // 128-bit intermediates: no overflow, the truncating remainder's sign.
  EXPECT_EQ((SleepWindow{kMin, kMax}.length()), static_cast<std::int64_t>((static_cast<Int128>(kMax) - kMin + 1440) % 1440));
  // Here the difference stays negative, so the result is -735, where the swapped bounds above give
  // 735.
  EXPECT_EQ((SleepWindow{kMax, kMin}.length()), static_cast<std::int64_t>((static_cast<Int128>(kMin) - kMax + 1440) % 1440));
  // The remainder of kMin is -1088, and adding a day gives 352.
  EXPECT_EQ(normalizedMinute(kMin), kMin % 1440 + 1440);
  EXPECT_EQ(normalizedMinute(-30), 1410);
}

// Wake moments around both clock changes of Berlin in 2025 (30 March 02:00
// → 03:00, 26 October 03:00 → 02:00) and New York (9 March, 2 November).
TEST(SleepWindowTest, LastWakeAcrossClockChanges) {
  const struct {
    const char* name;
    const char* zone;
    // A wake time skipped by the clock change moves to the first moment after the gap, so 02:30
    // becomes 03:00 and not 03:30. A time that occurs twice takes its first occurrence.
    SleepWindow window;
    // A wake at exactly this moment already counts, which is why one minute separates the first
    // two cases.
    Instant at;
    // Written in UTC, so the zone's offset shows: 07:00 in Berlin is 05:00 UTC after the March
    // change and 06:00 UTC after the October one. An empty window has no wake at all.
    std::optional<Instant> wake;
  } kCases[] = {
      {"06:59 gives the day before", "UTC", {1380, 420}, utc(2025, 6, 2, 6, 59), utc(2025, 6, 1, 7)},
      {"07:00 gives the same day", "UTC", {1380, 420}, utc(2025, 6, 2, 7), utc(2025, 6, 2, 7)},
      {"skipped 02:30 moves to 03:00 CEST", "Europe/Berlin", {60, 150}, utc(2025, 3, 30, 12),
       utc(2025, 3, 30, 1)},
      {"repeated 02:30 takes the first (CEST)", "Europe/Berlin", {60, 150}, utc(2025, 10, 26, 12),
       utc(2025, 10, 26, 0, 30)},
      {"07:00 after spring forward", "Europe/Berlin", {1380, 420}, utc(2025, 3, 30, 12), utc(2025, 3, 30, 5)},
      {"07:00 after fall back", "Europe/Berlin", {1380, 420}, utc(2025, 10, 26, 12), utc(2025, 10, 26, 6)},
      {"New York skipped 02:30", "America/New_York", {60, 150}, utc(2025, 3, 9, 18), utc(2025, 3, 9, 7)},
      {"New York repeated 01:30", "America/New_York", {0, 90}, utc(2025, 11, 2, 18), utc(2025, 11, 2, 5, 30)},
      {"empty window", "UTC", {600, 600}, utc(2025, 6, 2, 12), std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.window.lastWake(c.at, c.zone), c.wake);
  }
}

TEST(SleepWindowTest, AwakeOnlyOutsideAWindow) {
  const SleepWindow usual{1380, 420};
  EXPECT_FALSE(SleepWindow::isAwake(usual, utc(2025, 6, 2, 23, 30), "UTC"));
  EXPECT_TRUE(SleepWindow::isAwake(usual, utc(2025, 6, 2, 12), "UTC"));
  // Being awake is only claimed against a real window; a missing or empty one gives false even at
  // noon.
  EXPECT_FALSE(SleepWindow::isAwake(std::nullopt, utc(2025, 6, 2, 12), "UTC"));
  EXPECT_FALSE(SleepWindow::isAwake(SleepWindow{600, 600}, utc(2025, 6, 2, 12), "UTC"));
}

TEST(SleepWindowTest, JsonFormsReadBackAndNeverThrow) {
  const LearnedSleep full{{1420, 430}, 12, Instant(700), Instant(800), SleepBasis::inBed};
  // No latest sleep and no basis: both are optional and must read back as absent.
  const LearnedSleep bare{{1420, 430}, 3, Instant(700), std::nullopt, std::nullopt};
  EXPECT_EQ(learnedSleepFromJson(toJson(full)), full);
  EXPECT_EQ(learnedSleepFromJson(toJson(bare)), bare);
  // An absent value leaves its key out instead of writing null.
  EXPECT_FALSE(toJson(bare).contains("latestSleep"));
  // The half second checks that fractions of a moment survive the round trip.
  const SleepRating rating{true, Instant(12345.5)};
  EXPECT_EQ(sleepRatingFromJson(toJson(rating)), rating);

  // One bad field rejects the whole record: an unknown basis, a missing end, a fractional count of
  // nights, or an array in place of an object. The samples must stay well-formed JSON, because
  // parse in the loop throws on broken text.
  const char* kDamaged[] = {
      R"({"window":{"start":1,"end":2},"nights":1,"learnedAt":0,"basis":"dozing"})",
      R"({"window":{"start":1},"nights":1,"learnedAt":0})",
      R"({"window":{"start":1,"end":2},"nights":1.5,"learnedAt":0})",
      R"([1,2,3])",
  };
  for (const char* text : kDamaged) {
    SCOPED_TRACE(text);
    EXPECT_EQ(learnedSleepFromJson(nlohmann::json::parse(text)), std::nullopt);
  }
  EXPECT_EQ(sleepRatingFromJson(nlohmann::json::parse(R"({"tired":"yes","wake":1})")), std::nullopt);
  // These bytes are not JSON at all, and the reader has to answer with nothing instead of
  // throwing.
  EXPECT_EQ(parseJsonBytes(SettingBytes{0xff, 0x00, 0x7b}), std::nullopt);
}

class SleepSettingsTest : public testing::Test {
 protected:
  // Must be declared before folder_, which takes its contents while being constructed.
  const std::string table_ = test::shippedToviTable();
  test::ScopedLprojFolder folder_{{{"ru.lproj/tovi.json", table_}}};
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru"}};
};

TEST_F(SleepSettingsTest, ReaderAndDescription) {
  const Instant now = utc(2025, 6, 20, 12);
  // Age is in seconds before now. Without latestSleep the time of learning decides whether the
  // record is fresh, as the two cases around 14 days show.
  const auto learned = [&](double age, std::optional<SleepBasis> basis, bool withLatest) {
    LearnedSleep record{{1420, 430}, 12, now - age, std::nullopt, basis};
    if (withLatest) record.latestSleep = now - age;
    return jsonBytes(toJson(record));
  };
  // Nothing here learns sleep from health data, so it is not offered.
  const std::string usualLong =
      "Спит с 23:00 до 07:00 — обычное время. Если вы спите днём, задайте время вручную или включите тихие часы.";
  // Added to whichever fallback is used when a learned record exists but is too old; it starts
  // with a space because it follows a full sentence.
  const std::string staleTail = " Сон из «Здоровья» не обновлялся больше двух недель, поэтому пока так.";
  const struct {
    const char* name;
    std::function<void(InMemorySettings&)> store;
    std::optional<SleepWindow> window;
    std::string description;
  } kCases[] = {
      {"no keys", [](InMemorySettings&) {}, SleepWindow{1380, 420}, usualLong},
      {"manual 600-600", [](InMemorySettings& s) {
         // Equal bounds make an empty window, so the manual setting gives way to the usual time.
         s.set(kToviSleepModeKey, "manual");
         s.set(kToviSleepStartKey, 600);
         s.set(kToviSleepEndKey, 600);
       }, SleepWindow{1380, 420}, usualLong},
      {"manual 1500 and -30", [](InMemorySettings& s) {
         s.set(kToviSleepModeKey, "manual");
         // Manual minutes are brought into one day: 1500 becomes 60, or 01:00, and -30 becomes
         // 1410, or 23:30.
         s.set(kToviSleepStartKey, 1500);
         s.set(kToviSleepEndKey, -30);
       }, SleepWindow{60, 1410}, "Спит с 01:00 до 23:30 — время задано вручную."},
      {"start stored as text", [](InMemorySettings& s) {
         s.set(kToviSleepModeKey, "manual");
         // A value of the wrong type reads as the default, here 23:00, while the valid end of 450
         // (07:30) is still used.
         s.set(SettingKey<std::string>{"toviSleepStart", ""}, "60");
         s.set(kToviSleepEndKey, 450);
       }, SleepWindow{1380, 450}, "Спит с 23:00 до 07:30 — время задано вручную."},
      {"off", [](InMemorySettings& s) { s.set(kToviSleepModeKey, "off"); }, std::nullopt, "Тови не засыпает."},
      {"stale learned, quiet hours", [&](InMemorySettings& s) {
         // Fifteen days is past the limit, so the quiet hours take over. Only their switch is set,
         // so their default hours, 22:00 to 08:00, apply.
         s.set(kToviSleepFromHealthKey, true);
         s.set(kToviSleepLearnedKey, learned(15 * 86400.0, SleepBasis::inBed, true));
         s.set(kQuietEnabled, true);
       }, SleepWindow{1320, 480}, "Спит с 22:00 до 08:00 — по тихим часам." + staleTail},
      {"stale learned, no quiet hours", [&](InMemorySettings& s) {
         s.set(kToviSleepFromHealthKey, true);
         s.set(kToviSleepLearnedKey, learned(15 * 86400.0, SleepBasis::inBed, true));
       }, SleepWindow{1380, 420}, "Спит с 23:00 до 07:00 — обычное время." + staleTail},
      {"learning off ignores a record", [&](InMemorySettings& s) {
         // The record is fresh, but learning was never switched on, so it is ignored and the stale
         // note is missing too.
         s.set(kToviSleepLearnedKey, learned(0, SleepBasis::inBed, true));
       }, SleepWindow{1380, 420}, usualLong},
      {"14 days exactly", [&](InMemorySettings& s) {
         s.set(kToviSleepFromHealthKey, true);
         // The limit itself still counts as fresh; one second more, in the next case, does not.
         s.set(kToviSleepLearnedKey, learned(LearnedSleep::kFreshness, SleepBasis::inBed, false));
       }, SleepWindow{1420, 430}, "Спит с 23:40 до 07:10 — по времени в кровати из «Здоровья» (12 ночей)."},
      {"14 days and 1 s", [&](InMemorySettings& s) {
         s.set(kToviSleepFromHealthKey, true);
         s.set(kToviSleepLearnedKey, learned(LearnedSleep::kFreshness + 1, std::nullopt, false));
       }, SleepWindow{1380, 420}, "Спит с 23:00 до 07:00 — обычное время." + staleTail},
      {"asleep basis", [&](InMemorySettings& s) {
         s.set(kToviSleepFromHealthKey, true);
         // A record without a basis is described as sleep, not as time in bed, and its count uses
         // a different noun.
         s.set(kToviSleepLearnedKey, learned(0, std::nullopt, false));
       }, SleepWindow{1420, 430}, "Спит с 23:40 до 07:10 — по сну из «Здоровья» (12 снов)."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    c.store(settings);
    const auto read = readSleepSettings(settings, now);
    // Fatal on a mismatch, so the window below is compared only when both sides have one or
    // neither does.
    ASSERT_EQ(read.has_value(), c.window.has_value());
    if (read) {
      EXPECT_EQ(read->window, *c.window);
    }
    EXPECT_EQ(sleepWindowDescription(read), c.description);
  }
}

TEST_F(SleepSettingsTest, LearnedNightsTakePluralForms) {
  const struct {
    std::int64_t nights;
    const char* tail;
  } kCases[] = {{1, "(1 ночь)."}, {2, "(2 ночи)."}, {5, "(5 ночей)."}, {21, "(21 ночь)."}};
  // Russian picks the form by the last digits, so 21 takes the same form as 1.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nights);
    const ToviSleepSettings settings{{1380, 420}, ToviSleepSource::learned, c.nights, SleepBasis::inBed, false};
    const std::string text = sleepWindowDescription(settings);
    // Both sizes count bytes, so the cut falls exactly at the start of the Cyrillic tail.
    EXPECT_EQ(text.substr(text.size() - std::string(c.tail).size()), c.tail);
  }
}

// The window ("Спит с 23:00 до 07:00") is put into each sentence about where
// it comes from; the sentence must read with it in every language's table.
TEST(SleepDescriptionTest, TheWindowReadsWithTheSentenceAroundIt) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
    ToviSleepSource source;
    const char* expected;
  } kCases[] = {
      {"German, the usual time", "de_DE", "de", ToviSleepSource::usual,
       "Schläft von 23:00 bis 07:00 – die übliche Zeit. Wenn du tagsüber schläfst, stell die Zeit selbst ein oder "
       "schalte Ruhezeiten ein."},
      {"English, the usual time", "en_GB", "en", ToviSleepSource::usual,
       "Asleep from 23:00 to 07:00 — the usual time. If you sleep during the day, set the time yourself or turn on "
       "quiet hours."},
      {"German, quiet hours", "de_DE", "de", ToviSleepSource::quietHours,
       "Schläft von 23:00 bis 07:00 – nach den Ruhezeiten."},
      {"English, set by hand", "en_GB", "en", ToviSleepSource::manual, "Asleep from 23:00 to 07:00 — set manually."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Created anew for each case and kept until the text has been built and compared.
    const test::ScopedLanguageEnvironment language(c.locale, {c.language});
    EXPECT_EQ(sleepWindowDescription(ToviSleepSettings{{1380, 420}, c.source, {}, {}, false}), c.expected);
  }
}

TEST(SleepZoneTest, UnknownZoneIsTheSystemZone) {
  InMemorySettings settings;
  // Read before any zone is stored, to serve as the expected fallback.
  const std::string system = toviTimeZone(settings);
  settings.set(kTimeZoneIdKey, "Mars/Olympus");
  EXPECT_EQ(toviTimeZone(settings), system);
  settings.set(kTimeZoneIdKey, "Europe/Berlin");
  EXPECT_EQ(toviTimeZone(settings), "Europe/Berlin");
}

}  // namespace
}  // namespace quelto
