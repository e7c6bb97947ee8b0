#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mascot/tovi_look.h"

namespace quelto {

// The mascot's face.
enum class ToviEmotion {
  neutral, happy, proud, sad, surprised, determined, sleepy, waking, tired, wink, curious, content, delighted,
  overjoyed, welcome
};
// Which way the mascot turns; the right three-quarter view is the left one
// mirrored.
enum class ToviFacing { front, threeQuarterLeft, threeQuarterRight, back };
// What the mascot is doing.
enum class ToviScene {
  idle, nod, lightLantern, openMap, stampDiary, unfurlMap, fireside, raiseFlag, banner, camp, hatTrick, proudBadge,
  trophyBag, sleep
};

// Raw values are the case names; any other text gives none.
std::string_view rawValue(ToviEmotion emotion);
std::string_view rawValue(ToviFacing facing);
std::string_view rawValue(ToviScene scene);
std::optional<ToviEmotion> emotionFromRaw(std::string_view raw);
std::optional<ToviFacing> facingFromRaw(std::string_view raw);
std::optional<ToviScene> sceneFromRaw(std::string_view raw);

// The scene's localized title ("План дня выполнен").
std::string title(ToviScene scene);
// Seconds in which the scene's progress runs from 0 to 1; the sleep scene
// has none (its progress is elapsed × 0.25).
std::optional<double> clockLength(ToviScene scene);
// The face of a scene at progress `t` when the view is given none; every
// boundary is strict (lightLantern is happy from exactly 0.35).
ToviEmotion defaultEmotion(ToviScene scene, double t);

// Scenes in which the mascot sits or lies: the body sits 10 units lower.
bool isLowScene(ToviScene scene);

// One drawn frame of a scene.
struct ToviFrame {
  ToviScene scene = ToviScene::idle;
  ToviEmotion emotion = ToviEmotion::neutral;
  ToviFacing facing = ToviFacing::front;
  double t = 0;     // scene progress, 0…1
  double time = 0;  // seconds since the scene started, not capped
  std::optional<std::string> badge;
  ToviLook look;
  bool showsBackdrop = true;
};

// The record every drawing routine gets. Outlines are 2.4 units wide, or
// 4.4 in the simple drawing for small sizes.
struct Figure {
  ToviFrame f;
  bool simple = false;
  ToviRgb outline{0.15, 0.16, 0.18};

  double outlineWidth() const { return simple ? 4.4 : 2.4; }
};

// The mascot's fixed colours.
struct ToviPalette {
  static constexpr ToviRgb ink{0.15, 0.16, 0.18};
  static constexpr ToviRgb charcoal{0.29, 0.30, 0.33};
  static constexpr ToviRgb fur{0.94, 0.72, 0.43};
  static constexpr ToviRgb furShade{0.82, 0.56, 0.31};
  static constexpr ToviRgb cream{1.0, 0.94, 0.82};
  static constexpr ToviRgb pink{0.98, 0.78, 0.70};
  static constexpr ToviRgb green{0.12, 0.58, 0.43};
  static constexpr ToviRgb deepGreen{0.06, 0.38, 0.29};
  static constexpr ToviRgb gold{0.91, 0.70, 0.29};
  static constexpr ToviRgb deepGold{0.68, 0.48, 0.16};
  static constexpr ToviRgb paleGold{1.0, 0.89, 0.56};
  static constexpr ToviRgb brown{0.37, 0.27, 0.20};
  static constexpr ToviRgb deepBrown{0.26, 0.18, 0.13};
  static constexpr ToviRgb blush{0.96, 0.50, 0.47};
  static constexpr ToviRgb paper{0.97, 0.91, 0.77};
  static constexpr ToviRgb flame{0.98, 0.52, 0.20};
};

// The design space every mascot drawing works in: 200 × 220 units, origin
// top left, y downwards.
inline constexpr double kToviDesignWidth = 200;
inline constexpr double kToviDesignHeight = 220;

struct ToviPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const ToviPoint&, const ToviPoint&) = default;
};

// S(x): 0 up to 0, 1 from 1, (3 − 2x)·x² between.
double smoothstep(double x);
// R(a, d) at progress t: rises from 0 at t = a to 1 at t = a + d.
double ramp(double t, double a, double d);

// Where the paws are for the figure's scene and progress.
ToviPoint leftPawPosition(const Figure& figure);
ToviPoint rightPawPosition(const Figure& figure);

}  // namespace quelto
