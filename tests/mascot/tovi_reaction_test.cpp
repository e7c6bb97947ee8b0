/*
 * Checks how a mascot event becomes a reaction: which events are filtered out or outranked, how
 * long a reaction stays, when it makes a sound, and which scene and look it gets. The fixture ties
 * one center to in-memory settings, a manual clock and a manual scheduler, so hide times pass only
 * when a test advances the scheduler. A changed setting takes effect on the next call, which lets
 * a test present again on the same center.
 */
#include <functional>

#include <gtest/gtest.h>

#include "mascot/mascot_test_support.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/reaction_sound.h"
#include "platform/time_setting_keys.h"

namespace quelto {
namespace {

using test::utc;

struct CountingSound final : ReactionSound {
  void play() override { ++plays; }
  int plays = 0;
};

ToviEvent event(ToviEventKind kind, std::string key = "k", std::optional<PeriodKind> unit = std::nullopt,
                std::optional<std::int64_t> number = std::nullopt) {
  return ToviEvent{std::move(key), kind, "t", "", LocalDate(2025, 6, 10), std::nullopt, unit, number, std::nullopt};
}

class ToviReactionTest : public testing::Test {
 protected:
  ToviReactionTest() {
    settings_.set(kTimeZoneIdKey, "UTC");
    center_.connectReactions(scheduler_, looks_, sound_, random_);
  }

  // Members are built from top to bottom and destroyed in reverse: the clock and settings must
  // come before the objects that take them, and center_ last, so that it goes before the
  // scheduler, looks and sound it was connected to.
  InMemorySettings settings_;
  ManualClock clock_{utc(2025, 6, 10, 12)};
  ManualScheduler scheduler_{&clock_};
  test::SequenceRandomSource random_{{0, 1, 1}};
  ToviLookCenter looks_{settings_, random_};
  CountingSound sound_;
  ToviCenter center_{settings_, clock_};
};

TEST_F(ToviReactionTest, PresentFiltersAndPriorities) {
  using K = ToviEventKind;
  const struct {
    const char* name;
    std::function<void(InMemorySettings&)> store;
    std::optional<ToviEvent> showing;
    ToviEvent incoming;
    bool presented;
  } kCases[] = {
      {"celebrations off", [](InMemorySettings& s) { s.set(kCelebrationsKey, false); }, std::nullopt,
       event(K::goalAchieved), false},
      {"regular mark", [](InMemorySettings&) {}, std::nullopt, event(K::regularMark), false},
      {"important only drops a comeback", [](InMemorySettings& s) { s.set(kToviReactionLevelKey, "important"); },
       std::nullopt, event(K::comeback), false},
      {"important only lets streakRare through",
       [](InMemorySettings& s) { s.set(kToviReactionLevelKey, "important"); }, std::nullopt, event(K::streakRare),
       true},
      {"lower priority than showing", [](InMemorySettings&) {}, event(K::milestone, "m"), event(K::streak, "s"),
       false},
      {"equal priority replaces", [](InMemorySettings&) {}, event(K::milestone, "m1"), event(K::milestone, "m2"),
       true},
      {"goal achieved over goal achieved", [](InMemorySettings&) {}, event(K::goalAchieved, "g1"),
       event(K::goalAchieved, "g2"), true},
      {"mascot off still presents", [](InMemorySettings& s) { s.set(kToviEnabledKey, false); }, std::nullopt,
       event(K::planDone), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own settings, center and scheduler, because a reaction left from one row
    // could outrank the next row's event.
    InMemorySettings settings;
    settings.set(kTimeZoneIdKey, "UTC");
    ToviCenter center(settings, clock_);
    ManualScheduler scheduler(&clock_);
    center.connectReactions(scheduler, looks_, sound_, random_);
    // Presented before the row's settings are stored, so these settings bear on the incoming event
    // alone.
    if (c.showing) center.present(*c.showing, false);
    c.store(settings);
    center.present(c.incoming, false);
    // A dropped event leaves either no reaction or the earlier one; both count as not presented.
    EXPECT_EQ(center.reaction() && center.reaction()->event == c.incoming, c.presented);
  }
}

TEST_F(ToviReactionTest, HideTimesAndTheSound) {
  center_.present(event(ToviEventKind::milestone, "m1"), false);
  EXPECT_EQ(center_.reaction()->scene, ToviScene::raiseFlag);
  EXPECT_EQ(sound_.plays, 0) << "sound is off by default";
  // The milestone shown at 0 s hides at 5 s. The streak at 3 s changes nothing, so 3 + 2 reaches
  // the hide time.
  scheduler_.advance(3);
  center_.present(event(ToviEventKind::streak, "s"), false);  // dropped: keeps the old hide time
  scheduler_.advance(2);
  EXPECT_FALSE(center_.reaction());

  center_.present(event(ToviEventKind::milestone, "m2"), false);
  // m2 would hide at 5 s, but m3 arrives at 3 s and moves the end to 8 s: still there at 7.5 s,
  // gone at 8 s.
  scheduler_.advance(3);
  center_.present(event(ToviEventKind::milestone, "m3"), false);  // restarts the 5 s
  scheduler_.advance(4.5);
  ASSERT_TRUE(center_.reaction());
  EXPECT_EQ(center_.reaction()->event.key, "m3");
  scheduler_.advance(0.5);
  EXPECT_FALSE(center_.reaction());

  settings_.set(kToviSoundKey, true);
  const struct {
    const char* name;
    Instant at;
    const char* mode;
    int plays;
    bool enabled = true;
  } kSound[] = {
      {"awake", utc(2025, 6, 10, 12), "auto", 1},
      {"inside the window", utc(2025, 6, 10, 23, 30), "auto", 0},
      {"sleep off at night", utc(2025, 6, 10, 23, 30), "off", 1},
      {"mascot off", utc(2025, 6, 10, 12), "auto", 0, false},
  };
  for (const auto& c : kSound) {
    SCOPED_TRACE(c.name);
    clock_.set(c.at);
    settings_.set(kToviSleepModeKey, c.mode);
    settings_.set(kToviEnabledKey, c.enabled);
    // Without these resets the previous row's play count and reaction would carry over into this
    // one.
    sound_.plays = 0;
    center_.setReaction(std::nullopt);
    center_.present(event(ToviEventKind::total), false);
    EXPECT_EQ(sound_.plays, c.plays);
  }
}

TEST_F(ToviReactionTest, ScenesAndSportyLooks) {
  using K = ToviEventKind;
  using S = ToviScene;
  // The kind alone does not settle the scene: ten weeks and ten days of streakRare differ, and so
  // does planDone with and without a month.
  const struct {
    ToviEvent event;
    S scene;
  } kScenes[] = {
      {event(K::streakRare, "a", PeriodKind::week, 10), S::proudBadge},
      {event(K::streakRare, "b", PeriodKind::day, 10), S::hatTrick},
      {event(K::planDone), S::stampDiary},
      {event(K::planDone, "c", PeriodKind::month), S::unfurlMap},
      {event(K::milestone, "d", std::nullopt, 100), S::banner},
      {event(K::comeback), S::fireside},
  };
  for (const auto& c : kScenes) {
    SCOPED_TRACE(c.event.key);
    EXPECT_EQ(ToviCenter::sceneForEvent(c.event), c.scene);
  }

  looks_.refresh(clock_.now());
  const auto segment = looks_.schedule().segmentAt(clock_.now());
  center_.present(event(K::total, "sport"), true);
  EXPECT_EQ(center_.reaction()->look.outfit, ToviOutfit::sport);
  EXPECT_EQ(center_.reaction()->look.hat, segment->sportHat);
  clock_.set(utc(2025, 6, 11, 1));  // a sleeping segment
  center_.present(event(K::goalAchieved, "night"), true);
  EXPECT_EQ(center_.reaction()->look.outfit, ToviOutfit::pajamas);
  // The clock still stands at 01:00, yet with the automatic look off the sleeping segment no
  // longer decides: the look is the default one.
  settings_.set(kToviLookAutoKey, false);
  center_.present(event(K::goalAchieved, "pinned"), true);
  EXPECT_EQ(center_.reaction()->look, ToviLook{});
}

TEST_F(ToviReactionTest, NodCountsEveryNod) {
  center_.nod();
  center_.nod();
  center_.nod();
  EXPECT_EQ(center_.nodToken(), 3);
  EXPECT_EQ(center_.nodEmotion(), ToviEmotion::wink);  // the sequence ends on 1
  // A switched-off mascot ignores nods, so the token stays at 3, although present still works in
  // that state.
  settings_.set(kToviEnabledKey, false);
  center_.nod();
  EXPECT_EQ(center_.nodToken(), 3);
  EXPECT_FALSE(center_.reaction());
}

}  // namespace
}  // namespace quelto
