/*
 * Draws the head off-screen and judges it by single pixels: dark pupils for the eyes, a changed
 * forehead for the cap, any paint at all for the crest. The tests differ only in emotion, facing,
 * detail and hat, and their coordinates belong to this one canvas size and origin.
 */
#include "ui/mascot/tovi_head.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "ui/qt_app.h"

namespace quelto::test {
namespace {

// The painter is not scaled and the head's origin is (0, 0), so drawing units equal image pixels.
// f.t is fixed at 1, so two images differ only through the arguments.
QImage headImage(ToviEmotion emotion, ToviFacing facing, bool simple, ToviHat hat = ToviHat::none) {
  QImage image(200, 220, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Figure figure;
  figure.f.emotion = emotion;
  figure.f.facing = facing;
  figure.f.t = 1;
  figure.f.look.hat = hat;
  figure.simple = simple;
  drawHead(painter, figure, {0, 0});
  return image;
}

// qGray runs from 0 for black to 255 for white. A clear pixel also gives 0 and would count as
// dark, so the points asked about must lie on the painted head.
bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 90; }

TEST(ToviHeadTest, OpenAndClosedEyesByEmotionFacingAndDetail) {
  ensureQApplication();
  using E = ToviEmotion;
  using F = ToviFacing;
  // The points x = 79 and x = 121 mirror each other about the middle, 100. The simple drawing
  // opens the happy eyes but leaves the wink as it is, so both need a row of their own.
  const struct {
    const char* name;
    E emotion;
    F facing;
    bool simple;
    bool leftOpen;
    bool rightOpen;
  } kCases[] = {
      {"neutral", E::neutral, F::front, false, true, true},
      {"wink: open left, closed right", E::wink, F::front, false, true, false},
      {"simple wink too", E::wink, F::front, true, true, false},
      {"happy smiles with closed eyes", E::happy, F::front, false, false, false},
      {"simple happy keeps them open", E::happy, F::front, true, true, true},
      {"simple sleepy closes both", E::sleepy, F::front, true, false, false},
      {"no face from behind", E::surprised, F::back, false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QImage image = headImage(c.emotion, c.facing, c.simple);
    // Each eye's centre: the pupil of an open eye.
    EXPECT_EQ(dark(image, 79, 93), c.leftOpen);
    EXPECT_EQ(dark(image, 121, 93), c.rightOpen);
  }
  // Turned, the face moves left: the near eye sits at x = 63.
  const QImage turned = headImage(E::neutral, F::threeQuarterLeft, false);
  EXPECT_TRUE(dark(turned, 63, 93));
  // The far eye has left its front position as well, which shows that the face moved and did not
  // just gain a dark spot.
  EXPECT_FALSE(dark(turned, 121, 93));
}

// One pixel on the forehead is compared with the same head without a hat: it has to differ from
// the front and be identical from behind.
TEST(ToviHeadTest, CapPeakOnlyFromTheFrontAndHatsHideTheCrest) {
  ensureQApplication();
  // The peak over the forehead.
  EXPECT_NE(headImage(ToviEmotion::neutral, ToviFacing::front, false, ToviHat::cap).pixel(100, 66),
            headImage(ToviEmotion::neutral, ToviFacing::front, false).pixel(100, 66));
  EXPECT_EQ(headImage(ToviEmotion::neutral, ToviFacing::back, false, ToviHat::cap).pixel(100, 66),
            headImage(ToviEmotion::neutral, ToviFacing::back, false).pixel(100, 66));
  // The crest's tip at (108, 16) is drawn only bare-headed and detailed.
  const struct {
    const char* name;
    bool simple;
    ToviHat hat;
    bool crest;
  } kCases[] = {
      {"bare", false, ToviHat::none, true},
      {"simple", true, ToviHat::none, false},
      {"helmet", false, ToviHat::helmet, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Taken just below the tip, inside the crest. The canvas starts clear, so any alpha here means
    // that something was drawn.
    EXPECT_EQ(qAlpha(headImage(ToviEmotion::neutral, ToviFacing::front, c.simple, c.hat).pixel(107, 20)) > 0,
              c.crest);
  }
}

}  // namespace
}  // namespace quelto::test
