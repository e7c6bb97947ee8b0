/*
 * Maps the mascot's enums to and from text and works out how a scene plays: its title, length,
 * default face and paw positions. The name tables are indexed by enum value, so both text
 * directions share one list. For the paws, the figure's scene selects a path, its progress goes
 * through ramp and smoothstep, and the result is a point in the 200 × 220 design space. The paw
 * functions keep no state between calls, so frames can be computed in any order.
 */
#include "mascot/tovi_figure.h"

#include <array>
#include <cmath>

#include "domain/localization.h"

namespace quelto {
namespace {

// The order must match the enum declaration, because a name's index is its enumerator's value:
// "proud" at index 2 is ToviEmotion::proud. A case added to the enum needs its name at the same
// position here, or later names shift. The same holds for the two tables below.
constexpr std::array<std::string_view, 15> kEmotionNames = {
    "neutral", "happy", "proud", "sad", "surprised", "determined", "sleepy", "waking",
    "tired", "wink", "curious", "content", "delighted", "overjoyed", "welcome"};
constexpr std::array<std::string_view, 4> kFacingNames = {"front", "threeQuarterLeft", "threeQuarterRight", "back"};
constexpr std::array<std::string_view, 14> kSceneNames = {
    "idle", "nod", "lightLantern", "openMap", "stampDiary", "unfurlMap", "fireside",
    "raiseFlag", "banner", "camp", "hatTrick", "proudBadge", "trophyBag", "sleep"};

// Compares the text exactly, case included, and casts the matching index back to the enum.
template <typename Enum, std::size_t N>
std::optional<Enum> fromNames(const std::array<std::string_view, N>& names, std::string_view raw) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == raw) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace

// The value must be a declared enumerator, since the table index is not bounds-checked. The same
// goes for the next two overloads.
std::string_view rawValue(ToviEmotion emotion) { return kEmotionNames[static_cast<std::size_t>(emotion)]; }
std::string_view rawValue(ToviFacing facing) { return kFacingNames[static_cast<std::size_t>(facing)]; }
std::string_view rawValue(ToviScene scene) { return kSceneNames[static_cast<std::size_t>(scene)]; }
std::optional<ToviEmotion> emotionFromRaw(std::string_view raw) { return fromNames<ToviEmotion>(kEmotionNames, raw); }
std::optional<ToviFacing> facingFromRaw(std::string_view raw) { return fromNames<ToviFacing>(kFacingNames, raw); }
std::optional<ToviScene> sceneFromRaw(std::string_view raw) { return fromNames<ToviScene>(kSceneNames, raw); }

std::string title(ToviScene scene) {
  switch (scene) {
    case ToviScene::idle: return localized("Ожидание");
    case ToviScene::nod: return localized("Обычная отметка");
    case ToviScene::lightLantern: return localized("Первый шаг");
    case ToviScene::openMap: return localized("Первая цель");
    case ToviScene::stampDiary: return localized("План дня выполнен");
    case ToviScene::unfurlMap: return localized("План недели выполнен");
    case ToviScene::fireside: return localized("Возвращение");
    case ToviScene::raiseFlag: return localized("Веха");
    case ToviScene::banner: return localized("Цель достигнута");
    case ToviScene::camp: return localized("Поддержание");
    case ToviScene::hatTrick: return localized("Хет-трик");
    case ToviScene::proudBadge: return localized("Рубеж серии");
    case ToviScene::trophyBag: return localized("Накопленные действия");
    case ToviScene::sleep: return localized("Сон");
  }
  return {};
}

// Callers must handle the empty result of sleep before dividing by the length. Scenes not listed,
// idle among them, take 2.2 seconds.
std::optional<double> clockLength(ToviScene scene) {
  switch (scene) {
    case ToviScene::nod: return 0.9;
    case ToviScene::fireside: return 3.2;
    case ToviScene::banner:
    case ToviScene::hatTrick: return 2.6;
    case ToviScene::sleep: return std::nullopt;
    default: return 2.2;
  }
}

ToviEmotion defaultEmotion(ToviScene scene, double t) {
  using E = ToviEmotion;
  switch (scene) {
    case ToviScene::idle: return E::neutral;
    case ToviScene::nod: return E::happy;
    case ToviScene::lightLantern: return t < 0.35 ? E::curious : E::happy;
    case ToviScene::openMap: return t < 0.5 ? E::curious : E::happy;
    case ToviScene::stampDiary: return t < 0.55 ? E::neutral : E::content;
    case ToviScene::unfurlMap: return E::content;
    // With the 3.2-second clock, waking starts at 0.45 × 3.2 = 1.44 s and welcome at 0.7 × 3.2 =
    // 2.24 s.
    case ToviScene::fireside: return t < 0.45 ? E::neutral : t < 0.7 ? E::waking : E::welcome;
    case ToviScene::raiseFlag: return E::proud;
    case ToviScene::banner: return t < 0.3 ? E::surprised : E::overjoyed;
    case ToviScene::camp: return E::happy;
    case ToviScene::hatTrick: return t < 0.3 ? E::curious : E::delighted;
    case ToviScene::proudBadge: return t < 0.3 ? E::curious : E::proud;
    case ToviScene::trophyBag: return E::happy;
    case ToviScene::sleep: return E::sleepy;
  }
  return E::neutral;
}

bool isLowScene(ToviScene scene) {
  return scene == ToviScene::fireside || scene == ToviScene::camp || scene == ToviScene::sleep;
}

// The slope is zero at both ends, so a movement starts and stops gently. For example, 0.25 gives
// 2.5 × 0.0625 = 0.156, while 0.5 gives 0.5.
double smoothstep(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return (3 - 2 * x) * x * x;
}

// The duration d must be positive, as it is the divisor. ramp(0.25, 0.1, 0.3) is smoothstep(0.5),
// so 0.5.
double ramp(double t, double a, double d) { return smoothstep((t - a) / d); }

ToviPoint leftPawPosition(const Figure& figure) {
  const double t = figure.f.t;
  switch (figure.f.scene) {
    case ToviScene::lightLantern: {
      const double r = ramp(t, 0.1, 0.3);
      return {64 - 16 * r, 172 - 24 * r};
    }
    case ToviScene::openMap: return {72, 166};
    // Uses the same ramp as the right paw, so the two x values add up to 200 throughout and the
    // paws part evenly around x = 100: from 78 and 122 to 44 and 156.
    case ToviScene::unfurlMap: return {78 - 34 * ramp(t, 0.1, 0.5), 168};
    case ToviScene::fireside: {
      // The paw rises during 0.6 to 0.8, and b fades the wave in during 0.75 to 0.85. The sine
      // runs on seconds rather than progress, so the paw keeps waving once t stays at 1, with x
      // between 44 and 56 at y = 112.
      const double a = ramp(t, 0.6, 0.2);
      const double b = ramp(t, 0.75, 0.1);
      return {86 - 36 * a + 6 * a * b * std::sin(9 * figure.f.time), 196 - 84 * a};
    }
    case ToviScene::raiseFlag: {
      const double r = ramp(t, 0, 0.35);
      return {64 - 10 * r, 172 - 60 * r};
    }
    case ToviScene::banner: {
      const double r = ramp(t, 0, 0.35);
      return {64 - 14 * r, 172 - 62 * r};
    }
    case ToviScene::camp: return {74, 186};
    case ToviScene::hatTrick: {
      const double r = ramp(t, 0.35, 0.25);
      return {66 - 22 * r, 172 - 68 * r};
    }
    case ToviScene::proudBadge: return {70, 172};
    case ToviScene::trophyBag: {
      const double r = ramp(t, 0.1, 0.4);
      return {64 - 6 * r, 176 - 60 * r};
    }
    case ToviScene::sleep: return {88, 198};
    default: return {64, 172};  // idle, nod, stampDiary
  }
}

ToviPoint rightPawPosition(const Figure& figure) {
  const double t = figure.f.t;
  switch (figure.f.scene) {
    case ToviScene::lightLantern: {
      const double r = ramp(t, 0.1, 0.3);
      return {146 + 8 * r, 164 - 66 * r};
    }
    case ToviScene::openMap: return {128, 166};
    case ToviScene::stampDiary: {
      // The paw rises to (146, 118) by 0.3, waits until 0.42, then comes down to (126, 176) by
      // 0.55, when defaultEmotion turns content. The second move blends from p1, so there is no
      // jump between them: at b = 0.5 the paw is at (136, 147).
      const double a = ramp(t, 0, 0.3);
      const double b = ramp(t, 0.42, 0.13);
      const ToviPoint p1{144 + 2 * a, 166 - 48 * a};
      return {p1.x + b * (126 - p1.x), p1.y + b * (176 - p1.y)};
    }
    case ToviScene::unfurlMap: return {122 + 34 * ramp(t, 0.1, 0.5), 168};
    case ToviScene::fireside: {
      const double r = ramp(t, 0.5, 0.25);
      return {118 + 24 * r, 196 - 68 * r};
    }
    case ToviScene::banner: {
      const double r = ramp(t, 0, 0.35);
      return {146 + 4 * r, 164 - 54 * r};
    }
    case ToviScene::camp: return {128, 186};
    case ToviScene::proudBadge: return {130, 172};
    case ToviScene::sleep: return {112, 198};
    default: return {146, 164};  // idle, nod, raiseFlag, hatTrick, trophyBag
  }
}

}  // namespace quelto
