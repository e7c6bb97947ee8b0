/*
 * Exercises the rolling five-day plan of outfits and the schedule of segments built from it. A
 * refresh turns the sleep window, time zone and current instant into periods, keeps the outfits
 * that still fit, stores the result in the settings and raises a revision number. The tests drive
 * this by hand through refresh, or through a manual clock and scheduler once keepRenewed has been
 * called. Further cases cover pinning a look, wake times across odd windows and clock changes, and
 * damaged stored data.
 */
#include "mascot/tovi_look_center.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "mascot/mascot_json.h"
#include "mascot/mascot_test_support.h"
#include "mascot/tovi_settings.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/time_setting_keys.h"
#include "reminders/reminder_preferences.h"

namespace quelto {
namespace {

using test::utc;

// Every outfit differs from the two before it and is a waking outfit.
void expectNoRepeats(const std::vector<ToviLookPeriod>& periods) {
  for (std::size_t i = 0; i < periods.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(periods[i].outfit, ToviOutfit::sport);
    EXPECT_NE(periods[i].outfit, ToviOutfit::pajamas);
    // The second condition stops the look back at the start of the list: period 0 has nothing to
    // compare with and period 1 has one predecessor.
    for (std::size_t back = 1; back <= 2 && back <= i; ++back) {
      EXPECT_NE(periods[i].outfit, periods[i - back].outfit);
    }
  }
}

class ToviLookCenterTest : public testing::Test {
 protected:
  // With the zone fixed to UTC, local wake times equal the instants written in the expectations.
  ToviLookCenterTest() { settings_.set(kTimeZoneIdKey, "UTC"); }

  std::vector<Instant> wakes(const ToviLookCenter& center) const {
    std::vector<Instant> out;
    for (const auto& period : center.periods()) out.push_back(period.wake);
    return out;
  }

  // GoogleTest builds a new fixture for each test, so stored periods from one test can't reach the
  // next.
  InMemorySettings settings_;
  // Always the first candidate: the outfit rule alone keeps them apart.
  test::SequenceRandomSource random_{{0}};
};

TEST_F(ToviLookCenterTest, FirstStartThenUnchangedThenADayLater) {
  ToviLookCenter center(settings_, random_);
  center.refresh(utc(2025, 6, 10, 15));
  // The plan runs from yesterday to three days ahead: at 15:00 on 10 June that is 9 to 13 June,
  // five wakes in all.
  EXPECT_EQ(wakes(center), (std::vector<Instant>{utc(2025, 6, 9, 7), utc(2025, 6, 10, 7), utc(2025, 6, 11, 7),
                                                utc(2025, 6, 12, 7), utc(2025, 6, 13, 7)}));
  // No sleep setting has been stored, so the window in force here is 23:00 to 07:00.
  EXPECT_EQ(center.periods()[0].sleepStart, utc(2025, 6, 9, 23));
  expectNoRepeats(center.periods());
  EXPECT_EQ(center.revision(), 1);
  EXPECT_TRUE(settings_.contains(kToviLookPeriodsKey.name));

  // A minute later nothing changes and nothing is written.
  settings_.remove(kToviLookPeriodsKey.name);
  // The key was removed beforehand to make a write visible: if refresh saved the unchanged
  // periods, the key would exist again.
  center.refresh(utc(2025, 6, 10, 15, 1));
  EXPECT_EQ(center.revision(), 1);
  EXPECT_FALSE(settings_.contains(kToviLookPeriodsKey.name));

  // A copy is needed, because the next refresh replaces the periods it is compared with.
  const auto before = center.periods();
  center.refresh(utc(2025, 6, 11, 15));
  ASSERT_EQ(center.periods().size(), 5u);
  // The plan slides by one day: old entries 1 to 4 become 0 to 3 with their outfits untouched, and
  // just one new period is added at the end.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(center.periods()[i], before[i + 1]);
  EXPECT_EQ(center.periods()[4].wake, utc(2025, 6, 14, 7));
  expectNoRepeats(center.periods());
  EXPECT_EQ(center.revision(), 2);

  // What was stored comes back after a restart.
  ToviLookCenter restarted(settings_, random_);
  EXPECT_EQ(restarted.periods(), center.periods());
}

TEST_F(ToviLookCenterTest, MovedWakeTimes) {
  ToviLookCenter center(settings_, random_);
  center.refresh(utc(2025, 6, 10, 15));
  const auto before = center.periods();
  settings_.set(kToviSleepModeKey, "manual");
  // Sleep settings count minutes after midnight, so 1380 is 23:00.
  settings_.set(kToviSleepStartKey, 1380);

  settings_.set(kToviSleepEndKey, 540);  // 09:00: every period retimed, outfits kept
  center.refresh(utc(2025, 6, 10, 15));
  ASSERT_EQ(center.periods().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(center.periods()[i].outfit, before[i].outfit);
    // Moving the wake from 07:00 to 09:00 adds two hours, which is 7200 seconds.
    EXPECT_EQ(center.periods()[i].wake, before[i].wake + 7200);
  }
  // Three settings were written, but the revision rises once, with the refresh that applied them.
  EXPECT_EQ(center.revision(), 2);

  // 14:00 is 7 hours from 07:00: no stored period matches, so all are new.
  // Yesterday's 07:00 period lies over 6 h before the first wake and counts
  // as history: the first new outfit avoids it.
  const auto rebuilt = ToviLookCenter::rebuildLookPeriods(before, SleepWindow{1380, 840}, "UTC", utc(2025, 6, 10, 15),
                                                          random_);
  ASSERT_EQ(rebuilt.size(), 5u);
  EXPECT_EQ(rebuilt[0].wake, utc(2025, 6, 9, 14));
  // The random source keeps handing out the first candidate, so only the history can steer this
  // choice away from the outfit picked at the first start.
  EXPECT_NE(rebuilt[0].outfit, before[0].outfit);
  expectNoRepeats(rebuilt);
}

TEST_F(ToviLookCenterTest, PinCurrentLook) {
  ToviLookCenter center(settings_, random_);
  center.refresh(utc(2025, 6, 10, 15));
  // Period 1 wakes on 10 June at 07:00 and sleeps from 23:00 until the next wake, so it covers
  // both noon on the 10th and 02:00 on the 11th.
  const ToviLookPeriod today = center.periods()[1];
  const struct {
    const char* name;
    ToviSleepState state;
    Instant at;
    bool automatic;
    ToviLook expected;
  } kCases[] = {
      {"asleep in a sleeping segment", ToviSleepState::asleep, utc(2025, 6, 11, 2), true,
       ToviLook{ToviOutfit::pajamas, today.sleepHat, ToviBackdrop::navy, {}}},
      {"tired, waking", ToviSleepState::tired, utc(2025, 6, 10, 12), true,
       [&] {
         const auto [backdrop, tone] = ToviLook::contrastingLook(ToviBackdrop::lilac, today.outfit, today.hat);
         return ToviLook{today.outfit, today.hat, backdrop, tone};
       }()},
      {"already pinned", ToviSleepState::awake, utc(2025, 6, 10, 12), false,
       ToviLook{ToviOutfit::redDress, ToviHat::panama, ToviBackdrop::coral, {0, 0.08}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    settings_.set(kToviLookAutoKey, c.automatic);
    // The pinned look is stored beforehand only for the case that is already pinned; there,
    // pinning must leave that look as it was.
    if (!c.automatic) settings_.set(kToviLookPinnedKey, jsonBytes(toJson(c.expected)));
    // Read after the settings above are written, so the difference of two counts only what
    // pinCurrentLook itself causes.
    const auto revision = center.revision();
    center.pinCurrentLook(c.state, c.at);
    EXPECT_EQ(ToviLookCenter::loadToviLookPinned(settings_), c.expected);
    EXPECT_FALSE(ToviLookCenter::loadToviLookAuto(settings_));
    EXPECT_EQ(center.revision(), revision + 2);
  }
  // The pinned cases depend on this outfit through today, so a changed candidate order shows up
  // here by name.
  EXPECT_EQ(today.outfit, ToviOutfit::redDress);  // the fixed sequence's second period
}

// Kept renewed, the periods follow the day's change in the mascot's zone and
// every setting the sleep window in force comes from, with no one asking.
TEST_F(ToviLookCenterTest, KeptRenewedItFollowsMidnightAndTheSleepSettings) {
  const struct {
    const char* name;
    double after;  // seconds on the clock
    bool quietHours;
    Instant firstWake;
  } kCases[] = {
      {"past midnight", 9 * 3600, false, utc(2025, 6, 10, 7)},
      {"quiet hours now give the window", 60, true, utc(2025, 6, 9, 8)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    settings.set(kTimeZoneIdKey, "UTC");
    ManualClock clock(utc(2025, 6, 10, 15));
    ManualScheduler scheduler(&clock);
    // Declared last and so destroyed first, while the settings, clock and scheduler it was given
    // still exist.
    ToviLookCenter center(settings, random_);
    center.keepRenewed(clock, scheduler);
    // The periods are already there before any time passes, so keepRenewed fills them at once.
    ASSERT_EQ(wakes(center).front(), utc(2025, 6, 9, 7));
    // Nine hours after 15:00 is exactly midnight, when yesterday becomes 10 June and the 9 June
    // period drops out.
    scheduler.advance(c.after);
    if (c.quietHours) {
      // 1320 and 480 are 22:00 and 08:00, which moves the first wake from 07:00 to 08:00 on the
      // same day.
      settings.set(kQuietStart, 1320);
      settings.set(kQuietEnd, 480);
      settings.set(kQuietEnabled, true);
    }
    // No refresh is called here: the new wake has to come from the scheduler or from the changed
    // settings.
    EXPECT_EQ(wakes(center).front(), c.firstWake);
    EXPECT_EQ(center.periods().size(), 5u);
  }
}

TEST(ToviLookScheduleTest, WakeTimesAndSegments) {
  const Instant now = utc(2025, 6, 10, 15);
  // The last two arguments are days back and days ahead, so 1 and 3 give five entries. Sleep
  // starts at 01:00, before the 09:00 wake, and therefore falls on the following date.
  const auto late = ToviLookSchedule::wakeTimes(SleepWindow{60, 540}, "UTC", now, 1, 3);
  ASSERT_EQ(late.size(), 5u);
  EXPECT_EQ(late[0], (WakePair{utc(2025, 6, 9, 9), utc(2025, 6, 10, 1)}));
  // Without a window each period starts at local midnight and has no sleep start; a window whose
  // start equals its end is treated the same way.
  const auto none = ToviLookSchedule::wakeTimes(std::nullopt, "UTC", now, 1, 3);
  EXPECT_EQ(none[4], (WakePair{utc(2025, 6, 13), std::nullopt}));
  EXPECT_EQ(ToviLookSchedule::wakeTimes(SleepWindow{600, 600}, "UTC", now, 1, 3)[0],
            (WakePair{utc(2025, 6, 9), std::nullopt}));
  // An end of 1500 is 01:00, of −60 is 23:00.
  EXPECT_EQ(ToviLookSchedule::wakeTimes(SleepWindow{1380, 1500}, "UTC", now, 0, 0)[0].wake, utc(2025, 6, 10, 1));
  EXPECT_EQ(ToviLookSchedule::wakeTimes(SleepWindow{600, -60}, "UTC", now, 0, 0)[0].wake, utc(2025, 6, 10, 23));
  // Across a clock change: the skipped 02:30 wakes at 03:00 local time.
  EXPECT_EQ(ToviLookSchedule::wakeTimes(SleepWindow{60, 150}, "Europe/Berlin", utc(2025, 3, 30, 12), 0, 0)[0].wake,
            utc(2025, 3, 30, 1));

  const ToviLookPeriod a{utc(2025, 6, 10, 7), utc(2025, 6, 10, 23), ToviOutfit::rest, ToviHat::none,
                         ToviHat::cap, ToviHat::nightcap};
  ToviLookPeriod b = a;
  b.sleepStart = b.wake;  // no sleeping segment
  b.outfit = ToviOutfit::traveler;
  const auto schedule = ToviLookSchedule::make({a, b}, true, ToviLook{});
  // Period a gives a waking and a sleeping segment, b only a waking one, hence three.
  ASSERT_EQ(schedule.segments.size(), 3u);
  EXPECT_EQ(schedule.segments[1].outfit, ToviOutfit::traveler);  // equal starts keep their order
  EXPECT_EQ(schedule.segmentAt(utc(2025, 6, 10, 23))->outfit, ToviOutfit::pajamas);
  // When two segments start together, the later one in the list wins, so b's outfit holds until
  // a's sleep begins at 23:00.
  EXPECT_EQ(schedule.segmentAt(utc(2025, 6, 10, 22, 59, 59))->outfit, ToviOutfit::traveler);
  // An instant before the first segment gets that first segment; only an empty schedule gives
  // nullopt.
  EXPECT_EQ(schedule.segmentAt(utc(2025, 1, 1))->outfit, ToviOutfit::rest);
  EXPECT_EQ(ToviLookSchedule{}.segmentAt(now), std::nullopt);
  EXPECT_EQ(lookScheduleFromJson(toJson(schedule)), schedule);
}

TEST(ToviLookScheduleTest, DamagedPeriodsReadAsNone) {
  const ToviLookPeriod period{Instant(100), std::nullopt, ToviOutfit::rest, ToviHat::none, ToviHat::cap,
                              ToviHat::none};
  // A missing sleep start has to survive the round trip as well.
  EXPECT_EQ(lookPeriodFromJson(toJson(period)), period);
  nlohmann::json withoutSportHat = toJson(period);
  withoutSportHat.erase("sportHat");
  EXPECT_EQ(lookPeriodFromJson(withoutSportHat), std::nullopt);

  InMemorySettings settings;
  test::SequenceRandomSource random{{0}};
  settings.set(kToviLookPeriodsKey, SettingBytes{0x13, 0x37, 0xfe});
  EXPECT_TRUE(ToviLookCenter(settings, random).periods().empty());
  // One damaged entry discards the whole list, including the valid period beside it.
  settings.set(kToviLookPeriodsKey, jsonBytes(nlohmann::json::array({toJson(period), withoutSportHat})));
  EXPECT_TRUE(ToviLookCenter(settings, random).periods().empty());
  // Text stored where a flag is expected still reads as automatic, and a pinned look that was
  // never stored reads as the default look.
  settings.set(SettingKey<std::string>{"toviLookAuto", ""}, "yes");
  EXPECT_TRUE(ToviLookCenter::loadToviLookAuto(settings));
  EXPECT_EQ(ToviLookCenter::loadToviLookPinned(settings), ToviLook{});
}

}  // namespace
}  // namespace quelto
