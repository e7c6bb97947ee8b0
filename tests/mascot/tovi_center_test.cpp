/*
 * Checks the object that remembers the sleep rating, the chosen focus and the last action, and
 * derives the mascot's sleep state from them. Everything it remembers lives in the settings, so
 * tests either prepare stored values before creating a ToviCenter or create a second one on the
 * same settings to imitate a restart. The sleep window links the parts: it gives the last wake,
 * and ratings and actions count only in relation to that wake. Unless a test stores something
 * else, the window is the usual 23:00 to 07:00, in UTC.
 */
#include "mascot/tovi_center.h"

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "mascot/mascot_json.h"
#include "mascot/mascot_test_support.h"
#include "mascot/tovi_settings.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/time_setting_keys.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

using test::utc;

// Dereferenced without a check, so the text has to remain a valid identifier.
const Uuid kGoal = *Uuid::parse("11111111-2222-3333-4444-555555555555");

class ToviCenterTest : public testing::Test {
 protected:
  ToviCenterTest() { settings_.set(kTimeZoneIdKey, "UTC"); }

  InMemorySettings settings_;
  // Half an hour after the usual window ends.
  ManualClock clock_{utc(2025, 6, 10, 7, 30)};
};

TEST_F(ToviCenterTest, SleepStates) {
  const auto rating = [](bool tired, Instant wake) { return std::optional(SleepRating{tired, wake}); };
  const struct {
    const char* name;
    Instant at;
    // An action counts only from the wake on: 07:10 makes the state awake, while 06:59 lies before
    // 07:00 and leaves it at just woke.
    std::optional<Instant> action;
    // A rating belongs to the wake stored in it and applies while that is less than 6 hours from
    // the actual one: against 07:00, 12:59:59 still matches and 13:00 does not. A rested rating
    // leaves the state as it would be without one.
    std::optional<SleepRating> rating;
    // Tired wins over awake: the matching case also has an action at 07:10, which alone would give
    // awake.
    ToviSleepState state;
  } kCases[] = {
      {"02:00 asleep", utc(2025, 6, 10, 2), std::nullopt, std::nullopt, ToviSleepState::asleep},
      {"07:30 without action", utc(2025, 6, 10, 7, 30), std::nullopt, std::nullopt, ToviSleepState::justWoke},
      {"action at 07:10", utc(2025, 6, 10, 7, 30), utc(2025, 6, 10, 7, 10), std::nullopt, ToviSleepState::awake},
      {"action at 06:59", utc(2025, 6, 10, 7, 30), utc(2025, 6, 10, 6, 59), std::nullopt, ToviSleepState::justWoke},
      {"tired for this wake", utc(2025, 6, 10, 7, 30), utc(2025, 6, 10, 7, 10), rating(true, utc(2025, 6, 10, 7)),
       ToviSleepState::tired},
      {"tired, wake just under 6 h off", utc(2025, 6, 10, 7, 30), utc(2025, 6, 10, 7, 10),
       rating(true, utc(2025, 6, 10, 12, 59, 59)), ToviSleepState::tired},
      {"tired, wake exactly 6 h off", utc(2025, 6, 10, 7, 30), utc(2025, 6, 10, 7, 10),
       rating(true, utc(2025, 6, 10, 13)), ToviSleepState::awake},
      {"rested", utc(2025, 6, 10, 7, 30), std::nullopt, rating(false, utc(2025, 6, 10, 7)),
       ToviSleepState::justWoke},
      {"yesterday's tired night", utc(2025, 6, 11, 7), std::nullopt, rating(true, utc(2025, 6, 10, 7)),
       ToviSleepState::justWoke},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    settings.set(kTimeZoneIdKey, "UTC");
    if (c.action) settings.set(kToviLastActionKey, c.action->seconds);
    if (c.rating) settings.set(kToviSleepRatingKey, jsonBytes(toJson(*c.rating)));
    const ToviCenter center(settings, clock_);
    // The state follows the moment passed in, not the clock, which stays at 07:30 even for the
    // case at 02:00.
    EXPECT_EQ(center.sleepState(c.at), c.state);
  }
}

TEST_F(ToviCenterTest, RatingAndFocusSurviveARestartAndClearEachOther) {
  ToviCenter center(settings_, clock_);
  const Instant at = utc(2025, 6, 10, 7, 30);
  const LocalDate today(2025, 6, 10);
  center.rateSleep(true, at);
  // Chosen after the rating; a tired rating does not stand in the way of a focus, a rested one
  // removes it.
  center.chooseFocus(kGoal, "result", today);
  EXPECT_EQ(center.sleepState(at), ToviSleepState::tired);
  EXPECT_EQ(center.todayFocus(20250610, at), (ToviFocus{kGoal, "result", 20250610}));
  // The focus holds for its own day only, even while it is still stored.
  EXPECT_EQ(center.todayFocus(20250611, at), std::nullopt);

  ToviCenter restarted(settings_, clock_);
  // The rating was given at 07:30 but is kept with the wake at 07:00, which later comparisons use.
  EXPECT_EQ(restarted.currentSleepRating(at), (SleepRating{true, utc(2025, 6, 10, 7)}));
  EXPECT_EQ(restarted.focus(), center.focus());
  // Next morning the rating has stopped applying by itself.
  EXPECT_EQ(restarted.currentSleepRating(utc(2025, 6, 11, 7)), std::nullopt);
  EXPECT_EQ(restarted.currentSleepRating(utc(2025, 6, 11, 2)), std::nullopt);  // inside the window

  restarted.rateSleep(false, at);  // rested removes the focus
  EXPECT_EQ(restarted.focus(), std::nullopt);
  // The key itself is removed, so nothing is left for the next start to read.
  EXPECT_FALSE(settings_.contains(kToviFocusKey.name));
  EXPECT_EQ(restarted.todayFocus(20250610, at), std::nullopt);

  restarted.chooseFocus(kGoal, "result", today);
  // Clearing the rating takes the focus with it, just as a rested rating does.
  restarted.clearSleepRating();
  EXPECT_EQ(restarted.sleepRating(), std::nullopt);
  EXPECT_EQ(restarted.focus(), std::nullopt);
  EXPECT_FALSE(settings_.contains(kToviSleepRatingKey.name));
  EXPECT_FALSE(settings_.contains(kToviFocusKey.name));
}

TEST_F(ToviCenterTest, NoWindowMeansNoQuestion) {
  const Instant at = utc(2025, 6, 10, 12);
  const struct {
    const char* name;
    std::function<void(InMemorySettings&)> store;
  } kCases[] = {
      {"sleep off", [](InMemorySettings& s) { s.set(kToviSleepModeKey, "off"); }},
      // A manual empty window falls back to the usual one; only a learned
      // window is used as it is.
      {"empty learned window", [&](InMemorySettings& s) {
         s.set(kToviSleepFromHealthKey, true);
         // Learned at the moment of the check, so the record is fresh and its empty window is
         // really used.
         s.set(kToviSleepLearnedKey, jsonBytes(toJson(LearnedSleep{{600, 600}, 5, at, std::nullopt, std::nullopt})));
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    settings.set(kTimeZoneIdKey, "UTC");
    c.store(settings);
    // With the usual window this rating would apply at noon, so its absence below comes from the
    // missing window alone.
    const SleepRating stored{true, utc(2025, 6, 10, 7)};
    settings.set(kToviSleepRatingKey, jsonBytes(toJson(stored)));
    ToviCenter center(settings, clock_);
    EXPECT_FALSE(center.isAwake(at));
    // The state falls back to awake although isAwake is false, because isAwake needs a usable
    // window.
    EXPECT_EQ(center.sleepState(at), ToviSleepState::awake);
    EXPECT_EQ(center.currentSleepRating(at), std::nullopt);
    // Without a wake there is nothing to attach a rating to, so the call changes nothing.
    center.rateSleep(false, at);
    EXPECT_EQ(center.sleepRating(), stored);  // kept, untouched
  }
}

TEST_F(ToviCenterTest, DamagedMemoryReadsAsAbsent) {
  // Three kinds of damage: bytes that are not JSON, a focus without its day, and text where a
  // number belongs. Each reads as absent and none stops the center from being created.
  settings_.set(kToviSleepRatingKey, SettingBytes{'{', 'x'});
  settings_.set(kToviFocusKey, jsonBytes(nlohmann::json{{"goalID", kGoal.toString()}, {"key", "result"}}));
  settings_.set(SettingKey<std::string>{"tovi.lastAction", ""}, "yesterday");
  const ToviCenter center(settings_, clock_);
  EXPECT_EQ(center.sleepRating(), std::nullopt);
  EXPECT_EQ(center.focus(), std::nullopt);
  EXPECT_EQ(center.lastAction(), std::nullopt);
}

TEST_F(ToviCenterTest, ActionsOnlyMoveForward) {
  ToviCenter center(settings_, clock_);
  int changes = 0;
  const Subscription watch = center.observe("lastAction", [&] { ++changes; });
  center.noteAction(clock_.now() + 3600);  // the future counts as now
  EXPECT_EQ(center.lastAction(), clock_.now());
  // An earlier moment is ignored and does not notify, so the counter stays at one.
  center.noteAction(clock_.now() - 60);
  EXPECT_EQ(center.lastAction(), clock_.now());
  EXPECT_EQ(changes, 1);
  // The stored value is the capped one, not the future moment passed in.
  EXPECT_EQ(settings_.get(kToviLastActionKey), clock_.now().seconds);
}

TEST(ToviSettingsReadersTest, DefaultsAndOddValues) {
  InMemorySettings settings;
  EXPECT_TRUE(ToviCenter::boolSetting(settings, "celebrations"));
  EXPECT_TRUE(ToviCenter::isEnabled(settings));
  EXPECT_FALSE(ToviCenter::soundOn(settings));
  EXPECT_FALSE(ToviCenter::importantOnly(settings));
  // Text in place of a switch reads as the default, whatever it says: "no" leaves the mascot
  // enabled and "yes" leaves the sound off.
  settings.set(SettingKey<std::string>{"toviEnabled", ""}, "no");
  settings.set(SettingKey<std::string>{"toviSound", ""}, "yes");
  EXPECT_TRUE(ToviCenter::isEnabled(settings));
  EXPECT_FALSE(ToviCenter::soundOn(settings));
  // Only the exact lowercase word turns the filter on; an empty, capitalised or unknown level does
  // not.
  for (const char* level : {"", "Important", "all"}) {
    settings.set(kToviReactionLevelKey, level);
    EXPECT_FALSE(ToviCenter::importantOnly(settings)) << level;
  }
  settings.set(kToviReactionLevelKey, "important");
  EXPECT_TRUE(ToviCenter::importantOnly(settings));
}

TEST(ToviStatusTextTest, ByState) {
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  const struct {
    const char* name;
    ToviSleepState state;
    // Used only for the asleep text, which names the window's end; without a usable end there is
    // no text. The tired and just-woke texts appear even with a missing or empty window.
    std::optional<SleepWindow> window;
    std::optional<std::string> text;
  } kCases[] = {
      {"asleep, usual window", ToviSleepState::asleep, SleepWindow{1380, 420},
       "Отдыхаю по твоему расписанию до 07:00"},
      {"asleep, ends at midnight", ToviSleepState::asleep, SleepWindow{1200, 0},
       "Отдыхаю по твоему расписанию до 00:00"},
      {"asleep, empty window", ToviSleepState::asleep, SleepWindow{600, 600}, std::nullopt},
      {"asleep, no window", ToviSleepState::asleep, std::nullopt, std::nullopt},
      {"tired", ToviSleepState::tired, std::nullopt, "Сегодня спокойный темп — ты отметил, что не выспался"},
      {"just woke", ToviSleepState::justWoke, SleepWindow{600, 600},
       "Только проснулась — сегодня ещё не было новых действий"},
      {"awake", ToviSleepState::awake, SleepWindow{1380, 420}, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToviCenter::statusText(c.state, c.window), c.text);
  }
}

}  // namespace
}  // namespace quelto
