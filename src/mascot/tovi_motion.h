#pragma once

#include <array>
#include <optional>
#include <vector>

#include "mascot/tovi_figure.h"

namespace quelto {

// The numbers that move the mascot: where the head sits, how it tilts, how
// the ears turn, how bright the lantern glows, how much of the backdrop
// fades, the twinkles and the clock that runs a scene. All in the 200 × 220
// design space; angles in radians, positive turning clockwise on screen.

struct ToviOffset {
  double dx = 0;
  double dy = 0;
};

// The head's bob and sink: lower in the seated scenes, a breath in every
// scene but sleep, lifted by the proud and joyful faces. dx is always 0.
ToviOffset headOffset(const Figure& figure);
// The head's tilt about (100, 132).
double headTilt(const Figure& figure);
// The ears' turn: positive droops them outwards, negative perks them up.
double earAngle(const Figure& figure);

// The lantern's glow strength for the frame (before it is limited).
double lanternGlow(const Figure& figure);
// The glow the lantern is drawn with: 0…1.2, anything above 1.2 (or not a
// number) counts as 1.2.
double limitedGlow(double glow);

// How much of the backdrop disc's lower part is erased so that an outfit
// of poor contrast does not melt into it: up to 0.62, none from a contrast
// ratio of 3.
double backdropFade(const ToviLook& look);

// The campfire's strength: 0.15 until the middle of the scene, then it grows
// to full.
double fireStrength(double t);
// How far the hat-trick cape has appeared (its opacity; it drops in from
// 60 units above while this grows).
double capeAppearance(double t);

// How far each held prop of the frame's scene has come, 0…1 (0 where the
// scene has no such prop).
struct ToviPropProgress {
  double mapWidth = 0;  // units; the sheet shows its folds, route and pin only above 40
  double pin = 0;       // the map's pin drops in
  double stamp = 0;     // the journal's stamp lands
  double cloth = 0;     // the flag's or the banner's cloth unrolls
  double medal = 0;
  double cup = 0;
};
ToviPropProgress propProgress(const Figure& figure);

struct ToviTwinkle {
  ToviPoint centre;
  double radius = 0;
  double opacity = 0;
  bool gold = false;  // else pale gold
};
// How many twinkles the frame shows.
int twinkleCount(const Figure& figure);
// The frame's twinkles, in drawing order.
std::vector<ToviTwinkle> twinkles(const Figure& figure);

struct ToviSleepLetter {
  ToviPoint centre;
  double size = 0;  // font size in units
  double opacity = 0;
};
// The three rising "z" of the sleep scene; a still frame (time 0) shows
// them at phases 0, 1/3 and 2/3.
std::array<ToviSleepLetter, 3> sleepLetters(double time);

// A scene's progress and running time.
struct ToviClockReading {
  double t = 1;
  double time = 0;
  friend bool operator==(const ToviClockReading&, const ToviClockReading&) = default;
};
// The clock `elapsed` seconds after the scene started; a negative or
// undefined elapsed counts as 0. Progress stops at 1, the time runs on.
ToviClockReading sceneClock(ToviScene scene, double elapsed);
// Whether a view plays its scene: only when asked, with a start and without
// reduced motion.
bool playsScene(bool animated, bool reduceMotion, bool hasStart);
// Seconds between redraws while playing: the display's frame, but at most
// 12 frames a second while asleep.
double frameInterval(ToviScene scene);

// The frame a view draws: its emotion, or the scene's default at `t`.
ToviFrame makeFrame(ToviScene scene, std::optional<ToviEmotion> emotion, ToviFacing facing,
                    std::optional<std::string> badge, const ToviLook& look, bool showsBackdrop,
                    ToviClockReading clock);

// The hat a round badge of `width` shows: none for the panama and the
// traveller's hat below 32, every other hat unchanged.
ToviHat badgeHat(ToviHat hat, double width);

}  // namespace quelto
