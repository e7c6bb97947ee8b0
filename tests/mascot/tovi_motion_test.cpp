/*
 * Checks how scene, emotion, progress and clock time become the numbers the mascot is drawn with:
 * head and ear angles, glow, fades, stars, props and sleep letters. Most functions are pure, so
 * tables of figures are compared with values worked out by hand. The icon tests then combine sleep
 * state, schedule and request into a face, and follow the nod from its keyframes to the timer that
 * keeps the badge awake. That timer is the one part with state, and a manual scheduler moves it.
 */
#include "mascot/tovi_motion.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "mascot/tovi_icon_model.h"
#include "platform/manual_scheduler.h"

namespace quelto {
namespace {

using S = ToviScene;
using E = ToviEmotion;

// Emotion is set explicitly and not derived from the scene, so a case can pair a scene with an
// emotion it would not show by itself.
Figure figure(S scene, E emotion, double t, double time = 0) {
  Figure result;
  result.f.scene = scene;
  result.f.emotion = emotion;
  result.f.t = t;
  result.f.time = time;
  return result;
}

TEST(ToviMotionTest, HeadOffsetTiltAndEars) {
  const double halfPi = std::numbers::pi / 2;
  // Breathing is a sine of time, so time 0 removes it, and dividing π/2 by the rate puts it at its
  // peak: 2.2 radians a second normally, 1.3 in sleep. Contributions add up: the sleeping case
  // gives 10 + 2 + 1.6 − 3 = 10.6. A negative dy lifts the head.
  const struct {
    const char* name;
    Figure figure;
    double dy;
    double tilt;
    double ears;
  } kCases[] = {
      {"idle stands still at time 0", figure(S::idle, E::neutral, 1), 0, 0, 0},
      {"proud lifts and tilts back", figure(S::idle, E::proud, 1), -4, -0.04, 0},
      {"overjoyed lifts, ears perk", figure(S::banner, E::overjoyed, 1), -3, 0, -0.06},
      {"sleep sits low, no breath, lifted by joy", figure(S::sleep, E::delighted, 1, halfPi / 1.3), 10 + 2 + 1.6 - 3,
       0.15 + 0.02, 0.44},
      {"breathing at its peak", figure(S::idle, E::tired, 1, halfPi / 2.2), 1.2, 0.07, 0.24},
      {"nod halfway down", figure(S::nod, E::happy, 0.25), 5 * 0.75, 0, 0},
      {"fireside before the turn", figure(S::fireside, E::welcome, 0.449), 14, 0.05, 0.16},
      {"fireside at the turn", figure(S::fireside, E::welcome, 0.45), 14, 0, 0.16},
      {"fireside done", figure(S::fireside, E::welcome, 1), 10, 0.16, 0},
      {"lantern raised, scene wins over emotion", figure(S::lightLantern, E::curious, 0.5), 0, -0.08, -0.14},
      {"curious elsewhere", figure(S::idle, E::curious, 1), 0, 0.1, -0.12},
      {"sad droops", figure(S::idle, E::sad, 1), 0, 0, 0.38},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The head moves only vertically in these cases, so dx is compared exactly.
    EXPECT_EQ(headOffset(c.figure).dx, 0);
    EXPECT_NEAR(headOffset(c.figure).dy, c.dy, 1e-9);
    EXPECT_NEAR(headTilt(c.figure), c.tilt, 1e-9);
    EXPECT_NEAR(earAngle(c.figure), c.ears, 1e-9);
  }
}

TEST(ToviMotionTest, LanternGlow) {
  // Flickering light is checked against a range, steady light by giving the same value as both
  // limits. Around 0.15, the range 0.04 to 0.26 allows a swing of 0.11 either way.
  const struct {
    const char* name;
    Figure figure;
    double low;
    double high;
  } kCases[] = {
      {"fireside before the middle is fixed", figure(S::fireside, E::neutral, 0.49, 1.234), 0.18, 0.18},
      {"lantern not yet lit flickers around 0.15", figure(S::lightLantern, E::curious, 0.2, 0.7), 0.04, 0.26},
      {"lantern lit", figure(S::lightLantern, E::happy, 0.6, 0), 1, 1},
      {"nod at its peak", figure(S::nod, E::happy, 0.5, 0), 1, 1},
      {"tired is dim", figure(S::idle, E::tired, 1, 0), 0.4, 0.4},
      {"sleep is dimmest", figure(S::sleep, E::sleepy, 1, 0), 0.14, 0.14},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const double glow = lanternGlow(c.figure);
    EXPECT_GE(glow, c.low - 1e-9);
    EXPECT_LE(glow, c.high + 1e-9);
  }
  // The glow is held between 0 and 1.2. NaN needs its own case because comparisons with it are
  // false, so a plain test for exceeding the limit would let it through.
  EXPECT_EQ(limitedGlow(1.5), 1.2);
  EXPECT_EQ(limitedGlow(std::numeric_limits<double>::quiet_NaN()), 1.2);
  EXPECT_EQ(limitedGlow(-0.2), 0);
  EXPECT_EQ(limitedGlow(0.5), 0.5);
}

TEST(ToviMotionTest, BackdropFadeFollowsTheContrast) {
  double strongest = 0;
  for (const ToviOutfit outfit : kAllOutfits) {
    for (const ToviBackdrop backdrop : kAllBackdrops) {
      ToviLook look;
      look.outfit = outfit;
      look.backdrop = backdrop;
      // A contrast ratio starts at 1 for equal luminance, which keeps the expected fade below
      // within its upper limit of 0.62.
      const double contrast = contrastRatio(relativeLuminance(outfitReferenceColor(outfit)),
                                            relativeLuminance(look.backdropDeepColor()));
      SCOPED_TRACE(std::string(rawValue(outfit)) + " on " + std::string(rawValue(backdrop)));
      const double fade = backdropFade(look);
      EXPECT_GE(fade, 0);
      EXPECT_LE(fade, 0.62);
      // The fade falls linearly and is gone at a contrast of 3: ratio 1 gives 0.62, ratio 2 gives
      // (1 − 0.5) × 0.62 = 0.31.
      EXPECT_NEAR(fade, contrast >= 3 ? 0 : (1 - (contrast - 1) / 2) * 0.62, 1e-12);
      strongest = std::max(strongest, fade);
    }
  }
  // The traveller's green on the green background melts together.
  EXPECT_GT(strongest, 0.4);
}

TEST(ToviMotionTest, TwinklesBySceneAndProgress) {
  // The ramp starts at 0.3 and lasts 0.4, so the map at 0.5 has (0.5 − 0.3) / 0.4 = 0.5 of full
  // strength. Count and strength are separate: a banner at 0.3 already has its seven stars, all
  // invisible.
  const struct {
    const char* name;
    Figure figure;
    int count;
    double strength;  // v = R(0.3, 0.4)
  } kCases[] = {
      {"banner, not yet", figure(S::banner, E::overjoyed, 0.3), 7, 0},
      {"banner, full", figure(S::banner, E::overjoyed, 0.7), 7, 1},
      {"map halfway", figure(S::openMap, E::happy, 0.5), 4, 0.5},
      {"fireside before the welcome", figure(S::fireside, E::waking, 0.7), 0, 0},
      {"fireside welcome", figure(S::fireside, E::welcome, 0.71), 3, 1},
      {"idle delighted", figure(S::idle, E::delighted, 1), 4, 1},
      {"idle neutral", figure(S::idle, E::neutral, 1), 0, 0},
      {"nod never", figure(S::nod, E::happy, 1), 0, 0},
      {"sleep never", figure(S::sleep, E::sleepy, 1), 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto stars = twinkles(c.figure);
    // Must stop the test on a mismatch, as the loop below checks whatever number of stars came
    // back.
    ASSERT_EQ(static_cast<int>(stars.size()), c.count);
    for (std::size_t i = 0; i < stars.size(); ++i) {
      // A phase step of 1.7 per star keeps neighbours from twinkling together. Star 0 has k = 0.5,
      // which gives a radius of 4 and an opacity of 0.7 times the strength.
      const double k = 0.5 * std::sin(1.7 * static_cast<double>(i)) + 0.5;
      EXPECT_NEAR(stars[i].opacity, (0.6 * k + 0.4) * c.strength, 1e-9);
      EXPECT_NEAR(stars[i].radius, 3 + 2 * k, 1e-9);
      EXPECT_EQ(stars[i].gold, i % 2 == 1);
    }
  }
}

TEST(ToviMotionTest, SceneClock) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The reading is {t, time}: t is elapsed time divided by the scene's length and stops at 1,
  // while time keeps counting so that breathing and flicker go on. Nod at 0.45 s gives 0.45 / 0.9
  // = 0.5.
  const struct {
    const char* name;
    S scene;
    double elapsed;
    ToviClockReading reading;
  } kCases[] = {
      {"a future start holds at 0", S::banner, -3, {0, 0}},
      {"an undefined elapsed counts as 0", S::idle, nan, {0, 0}},
      {"nod ends at 0.9 s", S::nod, 0.9, {1, 0.9}},
      {"nod halfway", S::nod, 0.45, {0.5, 0.45}},
      {"fireside ends at 3.2 s", S::fireside, 3.2, {1, 3.2}},
      {"banner ends at 2.6 s", S::banner, 2.6, {1, 2.6}},
      {"hat trick ends at 2.6 s", S::hatTrick, 2.6, {1, 2.6}},
      {"the others end at 2.2 s", S::stampDiary, 2.2, {1, 2.2}},
      {"sleep ends at 4 s", S::sleep, 4, {1, 4}},
      {"sleep halfway", S::sleep, 2, {0.5, 2}},
      {"time runs on after the end", S::idle, 10, {1, 10}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ToviClockReading reading = sceneClock(c.scene, c.elapsed);
    EXPECT_NEAR(reading.t, c.reading.t, 1e-12);
    EXPECT_NEAR(reading.time, c.reading.time, 1e-12);
  }
  // Of the four combinations tried, only the one with the first and third flags set and the second
  // clear plays.
  EXPECT_TRUE(playsScene(true, false, true));
  EXPECT_FALSE(playsScene(true, true, true));
  EXPECT_FALSE(playsScene(true, false, false));
  EXPECT_FALSE(playsScene(false, false, true));
  // Sleep is drawn at 12 frames a second, about 83 ms apart; the banner needs more than 50.
  EXPECT_NEAR(frameInterval(S::sleep), 1.0 / 12, 1e-12);
  EXPECT_LT(frameInterval(S::banner), 0.02);
}

TEST(ToviMotionTest, FrameTakesTheSceneEmotionOnlyWhenNoneIsGiven) {
  // At t = 0.29 the banner is still in its surprised phase, which turns to overjoyed at 0.3, so
  // the emotion was derived from the clock reading passed in.
  const ToviFrame still = makeFrame(S::banner, std::nullopt, ToviFacing::front, std::nullopt, {}, true, {0.29, 0.5});
  EXPECT_EQ(still.emotion, E::surprised);
  const ToviFrame given = makeFrame(S::banner, E::sad, ToviFacing::back, "7", {}, false, {0.29, 0.5});
  // The scene would give surprised here too, so an emotion passed in has to win over it.
  EXPECT_EQ(given.emotion, E::sad);
  EXPECT_EQ(given.badge, "7");
  EXPECT_FALSE(given.showsBackdrop);
}

TEST(ToviMotionTest, SleepLettersRise) {
  const auto still = sleepLetters(0);
  for (int i = 0; i < 3; ++i) {
    // The three letters are spaced a third of a rise apart, so their sizes at time 0 are 11, 13.33
    // and 15.67.
    const double q = i / 3.0;
    EXPECT_NEAR(still[static_cast<std::size_t>(i)].centre.x, 132 + 26 * q, 1e-9);
    EXPECT_NEAR(still[static_cast<std::size_t>(i)].size, 11 + 7 * q, 1e-9);
    EXPECT_EQ(still[static_cast<std::size_t>(i)].opacity, 0.95);
  }
  const auto moving = sleepLetters(3.6 / 2);  // half a rise on
  // Half a rise lifts the first letter by 17 units, from 54 to 37.
  EXPECT_NEAR(moving[0].centre.y, 54 - 34 * 0.5, 1e-9);
  EXPECT_NEAR(moving[0].opacity, 1, 1e-9);
  // Progress past 1 wraps to the start: 2/3 + 1/2 − 1 = 1/6, so the last letter is small again at
  // about 12.17.
  EXPECT_NEAR(moving[2].size, 11 + 7 * (2 / 3.0 + 0.5 - 1), 1e-9);
}

TEST(ToviMotionTest, HeldPropsComeInOverTheirScenes) {
  // The member pointer selects which progress value a row checks, so one table covers all the
  // props. Equal limits ask for an exact value; a lower limit of 40.01 demands a width truly above
  // 40 despite the tolerance.
  const struct {
    const char* name;
    Figure figure;
    double ToviPropProgress::*field;
    double low;
    double high;
  } kCases[] = {
      {"a bare, narrow sheet before 0.1", figure(S::unfurlMap, E::content, 0.09), &ToviPropProgress::mapWidth, 18, 18},
      {"the sheet still bare at 0.26", figure(S::unfurlMap, E::content, 0.26), &ToviPropProgress::mapWidth, 18, 40},
      {"its route shows from 0.28", figure(S::unfurlMap, E::content, 0.28), &ToviPropProgress::mapWidth, 40.01, 100},
      {"no pin until 0.6", figure(S::unfurlMap, E::content, 0.6), &ToviPropProgress::pin, 0, 0},
      {"fully unrolled", figure(S::unfurlMap, E::content, 1), &ToviPropProgress::mapWidth, 100, 100},
      {"map pin not yet at 0.45", figure(S::openMap, E::happy, 0.45), &ToviPropProgress::pin, 0, 0},
      {"map pin home at 0.75", figure(S::openMap, E::happy, 0.75), &ToviPropProgress::pin, 1, 1},
      {"bare pole before 0.2", figure(S::raiseFlag, E::proud, 0.2), &ToviPropProgress::cloth, 0, 0},
      {"banner past 80 % late", figure(S::banner, E::overjoyed, 0.5), &ToviPropProgress::cloth, 0.8, 1},
      {"stamp lands by 0.62", figure(S::stampDiary, E::content, 0.62), &ToviPropProgress::stamp, 1, 1},
      {"medal grows from 0.35", figure(S::hatTrick, E::curious, 0.35), &ToviPropProgress::medal, 0, 0},
      {"cup by half", figure(S::trophyBag, E::happy, 0.5), &ToviPropProgress::cup, 1, 1},
      {"no map elsewhere", figure(S::banner, E::overjoyed, 1), &ToviPropProgress::mapWidth, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const double value = propProgress(c.figure).*c.field;
    EXPECT_GE(value, c.low - 1e-9);
    EXPECT_LE(value, c.high + 1e-9);
  }
}

TEST(ToviMotionTest, PropsAppearOverTheirScenes) {
  // The fire never starts from nothing here: it holds at 0.15 before the middle of the scene and
  // is at full strength by 0.85. The cape runs from 0 to 1 between 0.05 and 0.4.
  EXPECT_EQ(fireStrength(0.49), 0.15);
  EXPECT_NEAR(fireStrength(0.85), 1, 1e-12);
  EXPECT_EQ(capeAppearance(0.05), 0);
  EXPECT_EQ(capeAppearance(0.4), 1);
}

TEST(ToviMotionTest, BadgeDropsWideBrimsBelow32) {
  // Width 32 itself still shows the brim, 31.9 does not. Cap and nightcap stay at the small widths
  // tried.
  const struct {
    ToviHat hat;
    double width;
    ToviHat shown;
  } kCases[] = {
      {ToviHat::panama, 30, ToviHat::none},        {ToviHat::panama, 32, ToviHat::panama},
      {ToviHat::travelerHat, 31.9, ToviHat::none}, {ToviHat::cap, 20, ToviHat::cap},
      {ToviHat::nightcap, 30, ToviHat::nightcap},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(rawValue(c.hat)) + " " + std::to_string(c.width));
    EXPECT_EQ(badgeHat(c.hat, c.width), c.shown);
  }
}

TEST(ToviIconModelTest, FaceBySleepState) {
  using St = ToviSleepState;
  const ToviLookSchedule empty;
  // Sleep state replaces the requested emotion unless the mascot is awake or reacting, and those
  // two cases are also the ones that glow. Detail depends on the size in the request: 39 goes
  // without, 40 has it.
  const struct {
    const char* name;
    St state;
    ToviIconRequest request;
    E emotion;
    bool glowing;
    bool detailed;
  } kCases[] = {
      {"asleep", St::asleep, {E::proud, true, 52, false, false}, E::sleepy, false, true},
      {"tired", St::tired, {E::proud, true, 39, false, false}, E::tired, false, false},
      {"just woke", St::justWoke, {E::proud, true, 40, false, false}, E::waking, false, true},
      {"awake", St::awake, {E::proud, true, 40, false, false}, E::proud, true, true},
      {"reacting ignores sleep", St::asleep, {E::wink, true, 26, true, false}, E::wink, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ToviIconFace face = toviIconFace(c.request, c.state, empty, Instant(0));
    EXPECT_EQ(face.emotion, c.emotion);
    EXPECT_EQ(face.glowing, c.glowing);
    EXPECT_EQ(face.detailed, c.detailed);
    // No segment: the traveller without a hat on green.
    EXPECT_EQ(face.look, ToviLook());
  }
}

TEST(ToviIconModelTest, LookFollowsTheSegmentOnItsPreferredBackdrop) {
  ToviLookSchedule schedule;
  // The segment starts at 100 and the face is requested at 200, so this outfit applies whatever
  // the sleep state says.
  schedule.segments.push_back({Instant(100), ToviOutfit::redDress, ToviHat::cap, false, ToviHat::none});
  const struct {
    const char* name;
    ToviSleepState state;
    bool calm;
    ToviBackdrop preferred;
  } kCases[] = {
      {"asleep", ToviSleepState::asleep, false, ToviBackdrop::navy},
      {"tired", ToviSleepState::tired, false, ToviBackdrop::lilac},
      {"awake", ToviSleepState::awake, false, ToviBackdrop::blue},
      {"awake and calm", ToviSleepState::awake, true, ToviBackdrop::green},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ToviIconRequest request;
    request.calm = c.calm;
    const ToviIconFace face = toviIconFace(request, c.state, schedule, Instant(200));
    // The state picks only the preferred backdrop; the expected tone comes from the same search
    // the icon relies on, so a retuned search does not break this test.
    const auto [backdrop, tone] = ToviLook::contrastingLook(c.preferred, ToviOutfit::redDress, ToviHat::cap);
    EXPECT_EQ(face.look, (ToviLook{ToviOutfit::redDress, ToviHat::cap, backdrop, tone}));
  }
  schedule.automatic = false;
  schedule.pinned = {ToviOutfit::sport, ToviHat::helmet, ToviBackdrop::coral, {0.1, 0.05}};
  // A pinned look comes back unchanged even when asleep: no pajamas, no navy, and no new tone.
  EXPECT_EQ(toviIconFace({}, ToviSleepState::asleep, schedule, Instant(200)).look, schedule.pinned);
}

TEST(ToviIconModelTest, TwoNodsKeepTheBadgeAwakeUntilFourSecondsAfterTheSecond) {
  ManualScheduler scheduler;
  int changes = 0;
  // The callback writes to changes by reference, so the counter and the scheduler are declared
  // before the object that uses them.
  ToviNodWake wake(scheduler, [&] { ++changes; });
  wake.wake();
  EXPECT_TRUE(wake.awake());
  scheduler.advance(3);
  wake.wake();
  // The clock now stands at 6.9 s. The first nod's time ran out at 4 s and must have no effect,
  // since the second nod at 3 s moved the end to 7 s.
  scheduler.advance(3.9);
  EXPECT_TRUE(wake.awake());
  scheduler.advance(0.1);
  EXPECT_FALSE(wake.awake());
  // One change for waking and one for resting; the second nod finds the badge awake and reports
  // nothing.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(scheduler.pendingCount(), 0u);

  wake.wake();
  // Resting early must also cancel the pending timer, or it would still fire later.
  wake.rest();
  EXPECT_FALSE(wake.awake());
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ToviIconModelTest, NodPoseKeyframes) {
  // Before the start, at the start and at the end the pose equals the rest pose exactly, so the
  // icon does not jump when a nod begins or finishes.
  EXPECT_EQ(nodPoseAt(-0.1), NodPose());
  EXPECT_EQ(nodPoseAt(0), NodPose());
  EXPECT_EQ(nodPoseAt(kNodSeconds), NodPose());
  // A negative lift is upwards. The tracks peak at different moments, the hop at 0.16 s and the
  // swell at 0.18 s, so each row reads a single track through its member pointer.
  const struct {
    const char* name;
    double seconds;
    double NodPose::*track;
    double value;
  } kCases[] = {
      {"tipped one way", 0.12, &NodPose::angle, -9},
      {"tipped the other way", 0.28, &NodPose::angle, 7},
      {"hop at its top", 0.16, &NodPose::lift, -6},
      {"swelled", 0.18, &NodPose::scale, 1.16},
      {"halfway back from the swell", 0.4, &NodPose::scale, 1.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A value of 1.0 marks the row that is still on its way back: only a scale above 1 is required
    // there, not an exact number.
    if (c.value == 1.0) {
      EXPECT_GT(nodPoseAt(c.seconds).*c.track, 1.0);
    } else {
      EXPECT_NEAR(nodPoseAt(c.seconds).*c.track, c.value, 1e-9);
    }
  }
  // Springs without bounce never overshoot their targets.
  for (double s = 0; s < kNodSeconds; s += 0.01) {
    // Sampling every 0.01 s also covers the stretches between keyframes. Angle is left out because
    // it swings both ways, from −9 to 7, and has no single resting side.
    const NodPose pose = nodPoseAt(s);
    EXPECT_LE(pose.scale, 1.16 + 1e-9);
    EXPECT_GE(pose.scale, 1 - 1e-9);
    EXPECT_GE(pose.lift, -6 - 1e-9);
    EXPECT_LE(pose.lift, 1e-9);
  }
}

}  // namespace
}  // namespace quelto
