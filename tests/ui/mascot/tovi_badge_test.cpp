/*
 * Checks the round mascot badge at two levels: the painted disc, by reading single pixels of an
 * off-screen image, and the widget that reacts to nods. The widget tests share one fixture, which
 * installs a mascot centre and a look centre as the shared ones, so badges built without arguments
 * find them. A nod goes from the centre to the badge, changes its face for a spell and lets it
 * fall back to the resting face. Time moves only when a test advances the scheduler or sets the
 * clock, so spells and night hours are exact. The last test builds the whole summary card and
 * looks for the badge inside it.
 */
#include "ui/mascot/tovi_badge.h"

#include <memory>

#include <QImage>
#include <QPainter>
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
#include "ui/mascot/tovi_icon.h"
#include "ui/mascot/tovi_nod_badge.h"
#include "ui/mascot/tovi_paint.h"
#include "ui/qt_app.h"
#include "ui/today/day_summary_card.h"

namespace quelto::test {
namespace {

// Paints one badge on a clear square, so alpha 0 in the result means that nothing was drawn there,
// and two images can be compared pixel by pixel with ==.
QImage badgeImage(const ToviIconFace& content, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory. Without the fill the corner check and the image
  // comparisons would read random pixels.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintToviBadge(painter, content, side, side);
  return image;
}

// Sum of the three channel differences, from 0 to 765, with alpha left out. (10, 20, 30) against
// (20, 20, 50) gives 30, which the "> 30" checks below still count as the same colour.
int distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

TEST(ToviBadgeTest, DiscRingGlowAndSleepyMark) {
  ensureQApplication();
  // The sample points below are fixed pixels of a 150-pixel badge: x = 3 is 2 % of the side and x
  // = 75 its middle. Another side needs other points.
  constexpr int kSide = 150;
  const struct {
    const char* name;
    ToviBackdrop backdrop;
    bool glowing;
    ToviEmotion emotion;
    bool ring;
    bool glow;
    bool mark;
  } kCases[] = {
      {"plain green", ToviBackdrop::green, false, ToviEmotion::neutral, false, false, false},
      {"navy has the light ring", ToviBackdrop::navy, false, ToviEmotion::neutral, true, false, false},
      {"coral has none", ToviBackdrop::coral, false, ToviEmotion::neutral, false, false, false},
      {"glowing", ToviBackdrop::blue, true, ToviEmotion::happy, false, true, false},
      {"sleepy adds the z", ToviBackdrop::lilac, false, ToviEmotion::sleepy, false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ToviLook look;
    look.backdrop = c.backdrop;
    const QImage image = badgeImage({c.emotion, c.glowing, true, look}, kSide);
    // The reference is the deep colour of the row's own backdrop, so ring and glow show up as a
    // departure from it whatever the backdrop is.
    const QColor deep = toviColor(look.backdropDeepColor());
    // A corner outside the disc stays clear.
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
    // On the ring, 2 % in from the left edge at the middle height.
    EXPECT_EQ(distance(image.pixelColor(3, kSide / 2), deep) > 30, c.ring);
    // Inside the glow, above the head.
    EXPECT_EQ(distance(image.pixelColor(75, 10), deep) > 30, c.glow);
    // The z stands over the upper right of the disc.
    const QImage plain = badgeImage({ToviEmotion::neutral, c.glowing, true, look}, kSide);
    // Counts the differing pixels in a box of 24 by 26, 624 in all. Both images have the same look
    // and glow, so only the emotion can change them, and up to 40 pixels are tolerated before it
    // counts as a mark.
    int changed = 0;
    for (int y = 20; y < 46; ++y) {
      for (int x = 108; x < 132; ++x) changed += image.pixelColor(x, y) != plain.pixelColor(x, y);
    }
    EXPECT_EQ(changed > 40, c.mark);
  }
}

// Compares whole images: at side 30 the panama must leave not a single pixel different from the
// bare head, while at 32 it must show. The two sides enclose the switch, so moving the limit past
// either of them fails a row.
TEST(ToviBadgeTest, SmallBadgesDropTheWideBrims) {
  ensureQApplication();
  ToviLook panama;
  panama.hat = ToviHat::panama;
  const ToviLook bare;
  const struct {
    const char* name;
    int side;
    bool sameAsBare;
  } kCases[] = {{"30: no hat, the crest shows", 30, true}, {"32: the panama", 32, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(badgeImage({ToviEmotion::neutral, false, true, panama}, c.side) ==
                  badgeImage({ToviEmotion::neutral, false, true, bare}, c.side),
              c.sameAsBare);
  }
}

// A nod badge over a mascot centre with a manual clock and scheduler.
class ToviNodBadgeTest : public testing::Test {
 protected:
  // The application comes first because the tests build widgets. UTC makes the clock's hours the
  // local hours, and the shared centres must be installed before a test creates its first badge.
  ToviNodBadgeTest() {
    ensureQApplication();
    settings_.set(kTimeZoneIdKey, "UTC");
    center_.connectReactions(scheduler_, looks_, sound_, random_);
    ToviCenter::installShared(&center_);
    ToviLookCenter::installShared(&looks_);
    center_.noteAction(clock_.now());  // awake, not just woken
  }
  // Runs before the members are destroyed, so the shared pointers are cleared while the centres
  // still exist and never dangle into the next test.
  ~ToviNodBadgeTest() override {
    ToviCenter::installShared(nullptr);
    ToviLookCenter::installShared(nullptr);
  }

  // Members are built in this order: the scheduler takes the clock's address, and both centres
  // take settings, clock or random source by name, so those stand above them.
  InMemorySettings settings_;
  ManualClock clock_{utc(2025, 6, 10, 12)};
  ManualScheduler scheduler_{&clock_};
  SequenceRandomSource random_{{1}};  // every nod winks
  ReactionSound sound_;
  ToviCenter center_{settings_, clock_};
  ToviLookCenter looks_{settings_, random_};
};

TEST_F(ToviNodBadgeTest, ANodWakesTheBadgeForFourSeconds) {
  const struct {
    const char* name;
    bool animation;
    bool reducedMotion;
    bool nods;
  } kCases[] = {
      {"moving", true, false, true},
      {"animation off", false, false, false},
      {"reduced motion", true, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    settings_.set(SettingKey<bool>{"toviAnimation", true}, c.animation);
    ToviNodBadge badge;
    badge.setReducedMotion(c.reducedMotion);
    badge.setDone(true);
    EXPECT_EQ(badge.icon()->face().emotion, ToviEmotion::happy);
    EXPECT_TRUE(badge.icon()->face().glowing);

    center_.nod();
    // Awake and nodding are separate: without motion the spell and its wink still run, only the
    // movement is missing.
    EXPECT_TRUE(badge.isAwake());
    EXPECT_EQ(badge.isNodding(), c.nods);
    EXPECT_EQ(badge.icon()->face().emotion, ToviEmotion::wink) << "the nod's emotion shows in every case";
    scheduler_.advance(3);
    center_.nod();
    scheduler_.advance(3.9);
    EXPECT_TRUE(badge.isAwake());
    scheduler_.advance(0.1);
    EXPECT_FALSE(badge.isAwake());
    EXPECT_EQ(badge.icon()->face().emotion, ToviEmotion::happy);
  }
}

// The spell is counted from the nod, not from the badge's creation. The rebuilt badge appears at
// second 1, is awake at 3.9 and done at 4.0; its own four seconds would have lasted until 5.
TEST_F(ToviNodBadgeTest, ABadgeMadeRightAfterANodTakesUpItsSpell) {
  auto first = std::make_unique<ToviNodBadge>();
  center_.nod();
  first.reset();  // the card is rebuilt by the save that nodded
  scheduler_.advance(1);
  ToviNodBadge rebuilt;
  EXPECT_TRUE(rebuilt.isAwake());
  EXPECT_EQ(rebuilt.icon()->face().emotion, ToviEmotion::wink);
  scheduler_.advance(2.9);
  EXPECT_TRUE(rebuilt.isAwake());
  scheduler_.advance(0.1);
  EXPECT_FALSE(rebuilt.isAwake());
  // Made after the spell has run out, so it must not pick up the old nod.
  ToviNodBadge later;
  EXPECT_FALSE(later.isAwake());
}

TEST_F(ToviNodBadgeTest, SleepsInsideTheWindowUntilANodAndFollowsTheSettingsAtOnce) {
  // 23:30 lies in the default sleep window, 23:00 to 07:00, and the sleepy face wins over the
  // happy one of a finished day.
  clock_.set(utc(2025, 6, 10, 23, 30));
  ToviNodBadge badge;
  badge.setDone(true);
  EXPECT_EQ(badge.icon()->face().emotion, ToviEmotion::sleepy);
  EXPECT_FALSE(badge.icon()->face().glowing) << "asleep never glows";

  center_.nod();
  EXPECT_EQ(badge.icon()->face().emotion, ToviEmotion::wink);
  // The clock is still in the night when the spell ends, so the face returns to sleepy and not to
  // happy.
  scheduler_.advance(4);
  EXPECT_EQ(badge.icon()->face().emotion, ToviEmotion::sleepy);

  // A manual window that has just ended: awake at once, not at the next
  // 30-second reading.
  settings_.set(kToviSleepModeKey, std::string("manual"));
  // Minutes after midnight: 60 and 120 give 01:00 to 02:00, which does not contain 23:30. Nothing
  // advances the scheduler before the check, so the badge has to follow the settings' change
  // itself.
  settings_.set(kToviSleepStartKey, std::int64_t{60});
  settings_.set(kToviSleepEndKey, std::int64_t{120});
  EXPECT_NE(badge.icon()->face().emotion, ToviEmotion::sleepy);
}

TEST_F(ToviNodBadgeTest, OffMascotHidesTheBadge) {
  QWidget host;
  auto* badge = new ToviNodBadge(&host);
  // A child widget counts as visible only when its parents are shown too; without this the
  // visibility checks would fail for the wrong reason. The host also owns and deletes the badge.
  host.show();
  EXPECT_TRUE(badge->isVisible());
  settings_.set(kToviEnabledKey, false);
  EXPECT_FALSE(badge->isVisible());
  center_.nod();
  EXPECT_FALSE(badge->isAwake()) << "an off mascot does not nod";
  settings_.set(kToviEnabledKey, true);
  EXPECT_TRUE(badge->isVisible());
}

// 22:59:45 plus 30 seconds is 23:00:15, just inside the sleep window, so a single reading has to
// replace the proud face.
TEST_F(ToviNodBadgeTest, IconRereadsEveryThirtySeconds) {
  clock_.set(utc(2025, 6, 10, 22, 59, 45));
  ToviIcon icon;
  icon.setEmotion(ToviEmotion::proud);
  EXPECT_EQ(icon.face().emotion, ToviEmotion::proud);
  scheduler_.advance(30);
  EXPECT_EQ(icon.face().emotion, ToviEmotion::sleepy);
}

TEST_F(ToviNodBadgeTest, SummaryCardPlacesTheBadgeOnlyOnToday) {
  const struct {
    const char* name;
    bool today;
    bool complete;
  } kCases[] = {{"today, done", true, true}, {"today, open", true, false}, {"another day", false, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DaySummaryCardModel model;
    model.showsMascot = c.today;
    model.dayComplete = c.complete;
    DaySummaryCard card(model);
    auto* badge = card.findChild<ToviNodBadge*>();
    ASSERT_EQ(badge != nullptr, c.today);
    // A missing badge is the expected result for another day, so the assertion above lets null
    // through and the glow is read only when there is a badge.
    if (badge) {
      EXPECT_EQ(badge->icon()->face().glowing, c.complete);
    }
  }
}

}  // namespace
}  // namespace quelto::test
