/*
 * Pins down the timing and geometry of the mascot's poses: which emotion a scene shows at progress
 * t when nobody chose one, and where both paws sit. Tables of cases feed plain scene and time
 * values into the pose functions, many of them at or just beside a threshold, and compare the
 * answers.
 */
#include "mascot/tovi_figure.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace quelto {
namespace {

// Fields other than scene, t and time keep their defaults, so these three alone separate one case
// from another.
Figure figureAt(ToviScene scene, double t, double time = 0) {
  Figure figure;
  figure.f.scene = scene;
  figure.f.t = t;
  figure.f.time = time;
  return figure;
}

TEST(ToviFigureTest, DefaultEmotionsAtTheirBoundaries) {
  using S = ToviScene;
  using E = ToviEmotion;
  // A boundary value belongs to the later emotion: lightLantern is still curious at 0.349 and
  // already happy at exactly 0.35.
  const struct {
    S scene;
    double t;
    E emotion;
  } kCases[] = {
      {S::banner, 0.29, E::surprised},      {S::banner, 0.3, E::overjoyed},    {S::lightLantern, 0.349, E::curious},
      {S::lightLantern, 0.35, E::happy},    {S::openMap, 0.5, E::happy},       {S::stampDiary, 0.549, E::neutral},
      {S::stampDiary, 0.55, E::content},    {S::fireside, 0.449, E::neutral},  {S::fireside, 0.45, E::waking},
      {S::fireside, 0.7, E::welcome},       {S::hatTrick, 0.3, E::delighted},  {S::proudBadge, 0.29, E::curious},
      {S::sleep, 5, E::sleepy},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(rawValue(c.scene)) + " " + std::to_string(c.t));
    EXPECT_EQ(defaultEmotion(c.scene, c.t), c.emotion);
  }
  // Raw names must match in case too, and an unknown one gives nullopt instead of a fallback
  // value.
  EXPECT_EQ(sceneFromRaw("Banner"), std::nullopt);
  EXPECT_EQ(emotionFromRaw("welcome"), ToviEmotion::welcome);
  EXPECT_EQ(facingFromRaw("side"), std::nullopt);
}

TEST(ToviFigureTest, PawPointsAtTheirBoundaries) {
  using S = ToviScene;
  const struct {
    const char* name;
    Figure figure;
    ToviPoint left;
    ToviPoint right;
  } kCases[] = {
      {"lantern at rest", figureAt(S::lightLantern, 0.1), {64, 172}, {146, 164}},
      {"lantern raised", figureAt(S::lightLantern, 0.4), {48, 148}, {154, 98}},
      {"stamp up", figureAt(S::stampDiary, 0.42), {64, 172}, {146, 118}},
      {"stamp down", figureAt(S::stampDiary, 0.55), {64, 172}, {126, 176}},
      {"unfurled", figureAt(S::unfurlMap, 0.6), {44, 168}, {156, 168}},
      {"fireside raised, wave at its zero", figureAt(S::fireside, 0.8, 0.0), {50, 112}, {142, 128}},
      {"banner", figureAt(S::banner, 1), {50, 110}, {150, 110}},
      {"sleep", figureAt(S::sleep, 3), {88, 198}, {112, 198}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(leftPawPosition(c.figure).x, c.left.x, 1e-9);
    EXPECT_NEAR(leftPawPosition(c.figure).y, c.left.y, 1e-9);
    EXPECT_NEAR(rightPawPosition(c.figure).x, c.right.x, 1e-9);
    EXPECT_NEAR(rightPawPosition(c.figure).y, c.right.y, 1e-9);
  }
  // The wave: 6 units at 9 radians a second once fully raised.
  const double waving = leftPawPosition(figureAt(S::fireside, 0.9, 0.1)).x;
  // With 0.1 s on the clock the angle is 9 × 0.1 = 0.9, so x is 50 + 6 × 0.783, about 54.7.
  EXPECT_NEAR(waving, 50 + 6 * std::sin(0.9), 1e-9);
}

}  // namespace
}  // namespace quelto
