/*
 * Computes the numbers the mascot is drawn from: head and ear pose, lantern glow, props, twinkles
 * and sleep letters. sceneClock turns elapsed time into two values, and makeFrame packs them with
 * the scene, emotion and look into a frame that the pose functions read through a figure. Progress
 * `t` stops at 1 and drives what happens once in a scene, while `time` runs on and drives the
 * repeating waves. The functions hold no state, so equal input gives an equal picture.
 */
#include "mascot/tovi_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quelto {
namespace {

using E = ToviEmotion;
using S = ToviScene;

constexpr double kPi = std::numbers::pi;

}  // namespace

// Adds up independent shifts: the scene's base, its own movement, a slow wave and the emotion.
// Outside the low scenes, an idle proud figure at time 0 gets 0 + 0 - 4 = -4.
ToviOffset headOffset(const Figure& figure) {
  const ToviFrame& f = figure.f;
  double dy = isLowScene(f.scene) ? 10 : 0;
  if (f.scene == S::sleep) {
    dy += 2 + 1.6 * std::sin(1.3 * f.time);
  } else {
    if (f.scene == S::fireside) dy += f.t < 0.45 ? 4 : 4 * (1 - ramp(f.t, 0.45, 0.2));
    // The wave is zero at both ends of the scene and its strength fades with `t`, so the nod
    // starts and ends at rest. At t = 0.25 it adds 5 * 0.75 * 1 = 3.75.
    if (f.scene == S::nod) dy += 5 * (1 - f.t) * std::sin(2 * kPi * f.t);
    dy += 1.2 * std::sin(2.2 * f.time);
  }
  if (f.emotion == E::proud) dy -= 4;
  if (f.emotion == E::delighted || f.emotion == E::overjoyed) dy -= 3;
  return {0, dy};
}

// The three scenes listed first set the tilt themselves and return, so the emotion counts only in
// the others. earAngle works the same way.
double headTilt(const Figure& figure) {
  const ToviFrame& f = figure.f;
  switch (f.scene) {
    case S::lightLantern: return -0.08 * ramp(f.t, 0.2, 0.3);
    case S::sleep: return 0.15 + 0.02 * std::sin(1.3 * f.time);
    case S::fireside: return f.t < 0.45 ? 0.05 : 0.16 * ramp(f.t, 0.6, 0.2);
    default: break;
  }
  switch (f.emotion) {
    case E::proud: return -0.04;
    case E::tired: return 0.07;
    case E::wink: return 0.04;
    case E::curious: return 0.1;
    case E::welcome: return 0.06;
    default: return 0;
  }
}

double earAngle(const Figure& figure) {
  const ToviFrame& f = figure.f;
  switch (f.scene) {
    case S::sleep: return 0.44;
    case S::fireside: return f.t < 0.45 ? 0.16 : 0.16 * (1 - ramp(f.t, 0.45, 0.3));
    case S::lightLantern: return -0.14 * ramp(f.t, 0.2, 0.3);
    default: break;
  }
  switch (f.emotion) {
    case E::sad: return 0.38;
    case E::sleepy: return 0.36;
    case E::tired: return 0.24;
    case E::waking: return 0.06;
    case E::welcome: return 0.05;
    case E::content: return 0.03;
    case E::overjoyed: return -0.06;
    case E::surprised: return -0.08;
    case E::curious:
    case E::delighted: return -0.12;
    default: return 0;
  }
}

double lanternGlow(const Figure& figure) {
  const ToviFrame& f = figure.f;
  // Two waves of unlike speed keep the flicker from looking regular. Together they stay within
  // 0.11 either way, so the sleeping glow, which takes half, never falls below 0.085.
  const double flicker = 0.07 * std::sin(7 * f.time) + 0.04 * std::sin(13 * f.time);
  switch (f.scene) {
    case S::nod: return flicker + 0.7 + 0.3 * std::sin(kPi * f.t);
    case S::lightLantern: return flicker + 0.15 + 0.85 * ramp(f.t, 0.25, 0.35);
    case S::fireside: return f.t < 0.5 ? 0.18 : flicker + 0.2 + 0.8 * ramp(f.t, 0.5, 0.25);
    case S::sleep: return 0.5 * flicker + 0.14;
    default: return f.emotion == E::tired ? 0.5 * flicker + 0.4 : flicker + 0.75;
  }
}

double limitedGlow(double glow) {
  // Comparisons with NaN are false, so the negated test sends it to the upper limit; `glow >= 1.2`
  // would let it through.
  if (!(glow < 1.2)) return 1.2;  // also NaN
  return std::max(glow, 0.0);
}

// The closer the outfit is to the background in brightness, the stronger the fade. A contrast of 1
// gives 0.62, a contrast of 2 gives x = 0.5 and so 0.31, and 3 or more gives 0. The deep colour is
// taken with the look's tone, as it is worn.
double backdropFade(const ToviLook& look) {
  const double l1 = relativeLuminance(outfitReferenceColor(look.outfit));
  const double l2 = relativeLuminance(look.backdropDeepColor());
  const double x = (contrastRatio(l1, l2) - 1) * 0.5;
  return x >= 0 ? (1 - std::min(x, 1.0)) * 0.62 : 0.62;
}

double fireStrength(double t) { return t < 0.5 ? 0.15 : 0.15 + 0.85 * ramp(t, 0.55, 0.3); }

double capeAppearance(double t) { return ramp(t, 0.05, 0.35); }

// Sets just the values the scene uses; the others keep the defaults of ToviPropProgress.
ToviPropProgress propProgress(const Figure& figure) {
  const double t = figure.f.t;
  ToviPropProgress progress;
  switch (figure.f.scene) {
    case S::openMap:
      progress.mapWidth = 76;
      progress.pin = ramp(t, 0.45, 0.3);
      break;
    case S::unfurlMap:
      progress.mapWidth = 18 + 82 * ramp(t, 0.1, 0.5);
      progress.pin = ramp(t, 0.6, 0.25);
      break;
    case S::stampDiary: progress.stamp = ramp(t, 0.5, 0.12); break;
    case S::raiseFlag: progress.cloth = ramp(t, 0.2, 0.35); break;
    case S::banner: progress.cloth = ramp(t, 0.25, 0.35); break;
    case S::hatTrick: progress.medal = ramp(t, 0.35, 0.25); break;
    case S::proudBadge: progress.medal = ramp(t, 0.1, 0.3); break;
    case S::trophyBag: progress.cup = ramp(t, 0.1, 0.4); break;
    default: break;
  }
  return progress;
}

// Must not exceed the seven places listed in twinkles, which indexes them by this count.
int twinkleCount(const Figure& figure) {
  const ToviFrame& f = figure.f;
  switch (f.scene) {
    case S::lightLantern:
    case S::openMap:
    case S::stampDiary:
    case S::unfurlMap:
    case S::raiseFlag:
    case S::proudBadge:
    case S::trophyBag: return 4;
    case S::banner:
    case S::hatTrick: return 7;
    case S::fireside: return f.t > 0.7 ? 3 : 0;
    case S::idle: return f.emotion == E::delighted || f.emotion == E::overjoyed ? 4 : 0;
    default: return 0;
  }
}

std::vector<ToviTwinkle> twinkles(const Figure& figure) {
  static constexpr ToviPoint kPlaces[] = {{30, 70}, {172, 64}, {22, 136}, {182, 120}, {46, 30}, {160, 28}, {100, 10}};
  const int n = twinkleCount(figure);
  const double v = ramp(figure.f.t, 0.3, 0.4);
  std::vector<ToviTwinkle> result;
  result.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // `k` swings between 0 and 1, so the size runs from 3 to 5. The 1.7 * i shift keeps neighbours
    // from pulsing together.
    const double k = 0.5 * std::sin(1.7 * i + 4 * figure.f.time) + 0.5;
    result.push_back({kPlaces[i], 3 + 2 * k, (0.6 * k + 0.4) * v, i % 2 == 1});
  }
  return result;
}

std::array<ToviSleepLetter, 3> sleepLetters(double time) {
  std::array<ToviSleepLetter, 3> letters;
  for (int i = 0; i < 3; ++i) {
    double q = i / 3.0;
    // Time 0 stands for a still picture, with the letters at 0, 1/3 and 2/3 of their path. In
    // motion each takes 3.6 seconds and starts over: at 1.8 the second is at 1/3 + 1/2, about
    // 0.83.
    if (time != 0) {
      const double phase = i / 3.0 + time / 3.6;
      q = phase - std::floor(phase);
    }
    // The sine fades a letter in and out along its path. It would hide the first letter at time 0,
    // hence the fixed 0.95 there.
    letters[static_cast<std::size_t>(i)] = {
        {132 + 26 * q, 54 - 34 * q}, 11 + 7 * q, time == 0 ? 0.95 : std::sin(kPi * q)};
  }
  return letters;
}

ToviClockReading sceneClock(ToviScene scene, double elapsed) {
  if (!(elapsed > 0)) elapsed = 0;  // also NaN
  const std::optional<double> length = clockLength(scene);
  // A scene without a length of its own reaches t = 1 after 4 seconds. With a length of 2, an
  // elapsed 3 gives t = 1 while `time` stays 3.
  const double t = length ? std::min(1.0, elapsed / *length) : std::min(1.0, elapsed * 0.25);
  return {t, elapsed};
}

bool playsScene(bool animated, bool reduceMotion, bool hasStart) { return animated && !reduceMotion && hasStart; }

double frameInterval(ToviScene scene) { return scene == S::sleep ? 1.0 / 12 : 0.016; }

ToviFrame makeFrame(ToviScene scene, std::optional<ToviEmotion> emotion, ToviFacing facing,
                    std::optional<std::string> badge, const ToviLook& look, bool showsBackdrop,
                    ToviClockReading clock) {
  ToviFrame frame;
  frame.scene = scene;
  // An emotion passed in holds for the whole scene; the default one depends on `t` and may change
  // as the scene goes on.
  frame.emotion = emotion.value_or(defaultEmotion(scene, clock.t));
  frame.facing = facing;
  frame.t = clock.t;
  frame.time = clock.time;
  frame.badge = std::move(badge);
  frame.look = look;
  frame.showsBackdrop = showsBackdrop;
  return frame;
}

// Below a width of 32 the panama and the traveller's hat are dropped, while other hats stay; at
// exactly 32 both are kept.
ToviHat badgeHat(ToviHat hat, double width) {
  if (width < 32 && (hat == ToviHat::panama || hat == ToviHat::travelerHat)) return ToviHat::none;
  return hat;
}

}  // namespace quelto
