/*
 * Defines what the mascot can wear and stand against, saves and reads looks as JSON, and finds a
 * background that stands out from the outfit and fur. contrastingLook tries backgrounds in order
 * of preference, shifts each by the candidate tones through HSV, and compares luminances until one
 * passes. ToviLook's colour methods apply the stored tone in the same way, so the deep colour they
 * return is the one that was measured. The outfit, hat and tone lists are fixed, and their order
 * or repetition carries meaning.
 */
#include "mascot/tovi_look.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "domain/localization.h"
#include "mascot/mascot_json.h"

namespace quelto {
namespace {

// The fur's luminance, against which every background is measured.
constexpr double kFurLuminance = 0.5370600490141488;

// Searches through rawValue, so each spelling is written once and serves both directions. A value
// absent from the array cannot be read back.
template <typename Enum, std::size_t N>
std::optional<Enum> fromRaw(const Enum (&all)[N], std::string_view raw) {
  for (Enum value : all) {
    if (rawValue(value) == raw) return value;
  }
  return std::nullopt;
}

// Combines nine brightness shifts with three hue shifts into 27 tones, the unchanged colour among
// them.
std::vector<ToviTone> buildToneCandidates() {
  std::vector<ToviTone> tones;
  for (double brightness : {0.0, 0.08, -0.08, 0.16, -0.16, 0.24, -0.24, 0.32, -0.32}) {
    for (double hue : {0.0, 0.03, -0.03}) tones.push_back({hue, brightness});
  }
  // Puts the mildest shifts first, since contrastingLook takes the first tone that passes. Hue
  // weighs three times as much, so a hue shift of 0.03 costs 0.09 and comes just after a
  // brightness shift of 0.08. The sort must be stable: on equal cost, lighter stays before darker
  // and positive hue before negative.
  std::stable_sort(tones.begin(), tones.end(), [](const ToviTone& a, const ToviTone& b) {
    return 3 * std::abs(a.hue) + std::abs(a.brightness) < 3 * std::abs(b.hue) + std::abs(b.brightness);
  });
  return tones;
}

}  // namespace

// Hue is a fraction of the colour circle from 0 up to 1. Greys get hue 0 and black gets saturation
// 0, which avoids dividing by zero.
Hsv rgbToHsv(ToviRgb c) {
  const double max = std::max({c.r, c.g, c.b});
  const double min = std::min({c.r, c.g, c.b});
  const double delta = max - min;
  double h = 0;
  if (delta != 0) {
    if (c.r == max) {
      h = std::fmod((c.g - c.b) / delta, 6.0);
    } else if (c.g == max) {
      h = (c.b - c.r) / delta + 2;
    } else {
      h = (c.r - c.g) / delta + 4;
    }
    h /= 6;
    // When red is largest and blue exceeds green, the hue comes out negative. For redDress (0.88,
    // 0.22, 0.27) it is about -0.013, which wraps to 0.987.
    if (h < 0) h += 1;
  }
  return {h, max == 0 ? 0 : delta / max, max};
}

ToviRgb hsvToRgb(Hsv hsv) {
  // Taking the fractional part wraps any hue into the circle, so applyTone can add its shift
  // without checking: -0.03 acts as 0.97. The result is scaled to six sectors.
  const double x = (hsv.h - std::floor(hsv.h)) * 6;
  const double ch = hsv.v * hsv.s;
  // The middle channel rises and falls in a triangle over each pair of sectors. At x = 1.5 it is
  // half of ch.
  const double x2 = ch * (1 - std::abs(x - 2 * std::trunc(x / 2) - 1));
  const double m = hsv.v - ch;
  ToviRgb out;
  switch (static_cast<int>(x)) {
    case 0: out = {ch, x2, 0}; break;
    case 1: out = {x2, ch, 0}; break;
    case 2: out = {0, ch, x2}; break;
    case 3: out = {0, x2, ch}; break;
    case 4: out = {x2, 0, ch}; break;
    // Covers sector 5, and also an x that rounding brings to exactly 6, which gives red as hue 0
    // does.
    default: out = {ch, 0, x2}; break;
  }
  return {out.r + m, out.g + m, out.b + m};
}

// Channels must be in 0…1. Each is converted from sRGB to linear light before weighting, and the
// weights add up to 1, so white gives 1.
double relativeLuminance(ToviRgb c) {
  const auto linear = [](double k) { return k <= 0.03928 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The order of the arguments does not matter. Equal luminances give 1, and white against black
// gives 1.05 / 0.05 = 21.
double contrastRatio(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

// toJson writes these strings, so changing one makes looks already saved with it unreadable. The
// same holds for hats and backdrops.
std::string_view rawValue(ToviOutfit outfit) {
  switch (outfit) {
    case ToviOutfit::traveler: return "traveler";
    case ToviOutfit::sport: return "sport";
    case ToviOutfit::redDress: return "redDress";
    case ToviOutfit::blueCasual: return "blueCasual";
    case ToviOutfit::rest: return "rest";
    case ToviOutfit::pajamas: return "pajamas";
  }
  return "traveler";
}

std::string_view rawValue(ToviHat hat) {
  switch (hat) {
    case ToviHat::none: return "none";
    case ToviHat::cap: return "cap";
    case ToviHat::panama: return "panama";
    case ToviHat::travelerHat: return "travelerHat";
    case ToviHat::helmet: return "helmet";
    case ToviHat::nightcap: return "nightcap";
  }
  return "none";
}

std::string_view rawValue(ToviBackdrop backdrop) {
  switch (backdrop) {
    case ToviBackdrop::green: return "green";
    case ToviBackdrop::blue: return "blue";
    case ToviBackdrop::coral: return "coral";
    case ToviBackdrop::lilac: return "lilac";
    case ToviBackdrop::navy: return "navy";
  }
  return "green";
}

std::optional<ToviOutfit> outfitFromRaw(std::string_view raw) { return fromRaw(kAllOutfits, raw); }
std::optional<ToviHat> hatFromRaw(std::string_view raw) { return fromRaw(kAllHats, raw); }
std::optional<ToviBackdrop> backdropFromRaw(std::string_view raw) { return fromRaw(kAllBackdrops, raw); }

std::string title(ToviOutfit outfit) {
  switch (outfit) {
    case ToviOutfit::traveler: return localized("Путешественник");
    case ToviOutfit::sport: return localized("Спортивный костюм");
    case ToviOutfit::redDress: return localized("Красное платье");
    case ToviOutfit::blueCasual: return localized("Синий комплект");
    case ToviOutfit::rest: return localized("Для отдыха");
    case ToviOutfit::pajamas: return localized("Пижама");
  }
  return {};
}

std::string title(ToviHat hat) {
  switch (hat) {
    case ToviHat::none: return localized("Без головного убора");
    case ToviHat::cap: return localized("Бейсболка");
    case ToviHat::panama: return localized("Панама");
    case ToviHat::travelerHat: return localized("Шляпа путешественника");
    case ToviHat::helmet: return localized("Спортивный шлем");
    case ToviHat::nightcap: return localized("Ночной колпак");
  }
  return {};
}

std::string title(ToviBackdrop backdrop) {
  switch (backdrop) {
    case ToviBackdrop::green: return localized("Зелёный");
    case ToviBackdrop::blue: return localized("Синий");
    case ToviBackdrop::coral: return localized("Коралловый");
    case ToviBackdrop::lilac: return localized("Лиловый");
    case ToviBackdrop::navy: return localized("Тёмно-синий");
  }
  return {};
}

ToviRgb backdropDeepColor(ToviBackdrop backdrop) {
  switch (backdrop) {
    case ToviBackdrop::green: return {0.06, 0.38, 0.29};
    case ToviBackdrop::blue: return {0.13, 0.35, 0.64};
    case ToviBackdrop::coral: return {0.82, 0.33, 0.29};
    case ToviBackdrop::lilac: return {0.42, 0.38, 0.64};
    case ToviBackdrop::navy: return {0.10, 0.14, 0.33};
  }
  return {};
}

ToviRgb backdropLightColor(ToviBackdrop backdrop) {
  switch (backdrop) {
    case ToviBackdrop::green: return {0.16, 0.58, 0.44};
    case ToviBackdrop::blue: return {0.30, 0.55, 0.86};
    case ToviBackdrop::coral: return {0.96, 0.55, 0.42};
    case ToviBackdrop::lilac: return {0.62, 0.58, 0.88};
    case ToviBackdrop::navy: return {0.30, 0.38, 0.68};
  }
  return {};
}

// One colour stands for the whole outfit when contrastingLook measures it, so changing a value
// here can change which backgrounds are chosen.
ToviRgb outfitReferenceColor(ToviOutfit outfit) {
  switch (outfit) {
    case ToviOutfit::traveler: return {0.12, 0.58, 0.43};
    case ToviOutfit::sport: return {0.09, 0.09, 0.10};
    case ToviOutfit::redDress: return {0.88, 0.22, 0.27};
    case ToviOutfit::blueCasual: return {0.23, 0.47, 0.82};
    case ToviOutfit::rest: return {0.70, 0.50, 0.64};
    case ToviOutfit::pajamas: return {0.67, 0.80, 0.94};
  }
  return {};
}

// The cap takes the outfit's reference colour except with sport and pajamas, which is why
// contrastingLook tests the cap separately.
ToviRgb capColor(ToviOutfit outfit) {
  switch (outfit) {
    case ToviOutfit::sport: return {0.20, 0.20, 0.22};
    case ToviOutfit::pajamas: return {0.28, 0.36, 0.62};
    default: return outfitReferenceColor(outfit);
  }
}

bool wearsSatchel(ToviOutfit outfit) { return outfit == ToviOutfit::traveler || outfit == ToviOutfit::blueCasual; }

// Sport and pajamas are left out of this pool. The list is built on first use and lives until the
// program ends, so the reference stays valid, as with the hat lists below.
const std::vector<ToviOutfit>& autoOutfitPool() {
  static const std::vector<ToviOutfit> pool{ToviOutfit::traveler, ToviOutfit::redDress, ToviOutfit::blueCasual,
                                            ToviOutfit::rest};
  return pool;
}

const std::vector<ToviHat>& sportHatChoices() {
  static const std::vector<ToviHat> hats{ToviHat::none, ToviHat::cap};
  return hats;
}

const std::vector<ToviHat>& sleepHatChoices() {
  static const std::vector<ToviHat> hats{ToviHat::none, ToviHat::nightcap};
  return hats;
}

const std::vector<ToviHat>& allowedHats(ToviOutfit outfit) {
  using H = ToviHat;
  static const std::vector<H> traveler{H::none, H::travelerHat, H::panama, H::cap};
  static const std::vector<H> sport{H::none, H::cap, H::helmet};
  static const std::vector<H> redDress{H::none, H::panama};
  static const std::vector<H> blueCasual{H::none, H::cap, H::panama};
  static const std::vector<H> night{H::none, H::nightcap};
  switch (outfit) {
    case ToviOutfit::traveler: return traveler;
    case ToviOutfit::sport: return sport;
    case ToviOutfit::redDress: return redDress;
    case ToviOutfit::blueCasual: return blueCasual;
    case ToviOutfit::rest:
    case ToviOutfit::pajamas: return night;
  }
  return night;
}

// Listing none twice makes a bare head likelier when one entry is drawn evenly: the traveler's
// five entries give it 2 in 5, and redDress's three give it 2 in 3. The filter skips the none in
// allowedHats, which keeps the count at two, and also drops helmet and nightcap, so rest and
// pajamas get no hat.
std::vector<ToviHat> autoHatChoices(ToviOutfit outfit) {
  std::vector<ToviHat> choices{ToviHat::none, ToviHat::none};
  for (ToviHat hat : allowedHats(outfit)) {
    if (hat == ToviHat::cap || hat == ToviHat::panama || hat == ToviHat::travelerHat) choices.push_back(hat);
  }
  return choices;
}

const std::vector<ToviTone>& toneCandidates() {
  static const std::vector<ToviTone> tones = buildToneCandidates();
  return tones;
}

// The preferred background comes first and the rest are fallbacks in order, so reordering a row
// changes what contrastingLook picks.
std::vector<ToviBackdrop> contrastCandidates(ToviBackdrop preferred) {
  using B = ToviBackdrop;
  switch (preferred) {
    case B::green: return {B::green, B::blue, B::lilac};
    case B::blue: return {B::blue, B::green, B::lilac};
    case B::coral: return {B::coral, B::lilac, B::blue};
    case B::lilac: return {B::lilac, B::blue, B::green};
    case B::navy: return {B::navy, B::lilac, B::blue};
  }
  return {preferred};
}

ToviRgb applyTone(ToviRgb color, ToviTone tone) {
  // Returns an unshifted colour exactly, without rounding from the trip through HSV.
  if (tone.hue == 0 && tone.brightness == 0) return color;
  const Hsv hsv = rgbToHsv(color);
  // The lower limit keeps dark colours from going black: navy's 0.33 with a shift of -0.32 would
  // be 0.01 and becomes 0.08.
  const double v = std::clamp(hsv.v + tone.brightness, 0.08, 1.0);
  // Lightening also fades the colour a little: a shift of 0.32 multiplies saturation by 0.84.
  // Darkening leaves saturation alone.
  const double s = tone.brightness > 0 ? hsv.s * (1 - 0.5 * tone.brightness) : hsv.s;
  return hsvToRgb({hsv.h + tone.hue, s, v});
}

// The quelto:: prefix is needed because the member function hides the free function of the same
// name.
ToviRgb ToviLook::backdropDeepColor() const { return applyTone(quelto::backdropDeepColor(backdrop), tone); }
ToviRgb ToviLook::backdropLightColor() const { return applyTone(quelto::backdropLightColor(backdrop), tone); }

// Tries all tones of one background before moving to the next, so a strongly shifted preferred
// background wins over an unshifted second choice. A traveler without a hat on green passes at
// once, with ratios of about 1.95 to the outfit and 4.2 to the fur. A redDress on plain coral has
// only about 1.05, so shifted tones are tried.
std::pair<ToviBackdrop, ToviTone> ToviLook::contrastingLook(ToviBackdrop preferred, ToviOutfit outfit, ToviHat hat) {
  const double outfitLuminance = relativeLuminance(outfitReferenceColor(outfit));
  const bool cap = hat == ToviHat::cap;
  // The zero is only a filler, since the cap test below reads this value just when a cap is worn.
  const double capLuminance = cap ? relativeLuminance(capColor(outfit)) : 0;
  for (ToviBackdrop backdrop : contrastCandidates(preferred)) {
    for (const ToviTone& tone : toneCandidates()) {
      const double background = relativeLuminance(applyTone(quelto::backdropDeepColor(backdrop), tone));
      if (contrastRatio(outfitLuminance, background) < 1.5) continue;
      if (cap && contrastRatio(capLuminance, background) < 1.5) continue;
      if (contrastRatio(background, kFurLuminance) >= 2.0) return {backdrop, tone};
    }
  }
  // If no candidate passes, the preferred background is returned unshifted, so callers cannot take
  // the contrast limits as guaranteed.
  return {preferred, ToviTone{}};
}

nlohmann::json toJson(const ToviTone& tone) {
  nlohmann::json json = nlohmann::json::object();
  json["hue"] = tone.hue;
  json["brightness"] = tone.brightness;
  return json;
}

// Enums are stored by name, not number, so reordering their cases does not change the meaning of
// saved looks.
nlohmann::json toJson(const ToviLook& look) {
  nlohmann::json json = nlohmann::json::object();
  json["outfit"] = std::string(rawValue(look.outfit));
  json["hat"] = std::string(rawValue(look.hat));
  json["backdrop"] = std::string(rawValue(look.backdrop));
  json["tone"] = toJson(look.tone);
  return json;
}

// Both numbers are required, and their values are taken as they are, without limiting them to the
// candidate tones.
std::optional<ToviTone> toneFromJson(const nlohmann::json& json) {
  const auto hue = jsonNumberMember(json, "hue");
  const auto brightness = jsonNumberMember(json, "brightness");
  if (!hue || !brightness) return std::nullopt;
  return ToviTone{*hue, *brightness};
}

std::optional<ToviLook> lookFromJson(const nlohmann::json& json) {
  const auto outfit = outfitFromRaw(jsonStringMember(json, "outfit").value_or(""));
  const auto hat = hatFromRaw(jsonStringMember(json, "hat").value_or(""));
  const auto backdrop = backdropFromRaw(jsonStringMember(json, "backdrop").value_or(""));
  const nlohmann::json* toneJson = jsonMember(json, "tone");
  const auto tone = toneJson ? toneFromJson(*toneJson) : std::nullopt;
  // One unreadable part rejects the whole look, so callers never get a look with some parts
  // silently replaced by defaults.
  if (!outfit || !hat || !backdrop || !tone) return std::nullopt;
  return ToviLook{*outfit, *hat, *backdrop, *tone};
}

}  // namespace quelto
