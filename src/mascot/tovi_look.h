#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quelto {

// An sRGB colour, each component 0…1, fully opaque.
struct ToviRgb {
  double r = 0;
  double g = 0;
  double b = 0;
  friend bool operator==(const ToviRgb&, const ToviRgb&) = default;
};

struct Hsv {
  double h = 0;  // a fraction of a full turn
  double s = 0;
  double v = 0;
  friend bool operator==(const Hsv&, const Hsv&) = default;
};

Hsv rgbToHsv(ToviRgb rgb);
// Wraps the hue into one turn first.
ToviRgb hsvToRgb(Hsv hsv);
// WCAG relative luminance, 0…1.
double relativeLuminance(ToviRgb rgb);
// (larger + 0.05) / (smaller + 0.05): at least 1, symmetric.
double contrastRatio(double l1, double l2);

// What the mascot wears, in this order.
enum class ToviOutfit { traveler, sport, redDress, blueCasual, rest, pajamas };
enum class ToviHat { none, cap, panama, travelerHat, helmet, nightcap };
enum class ToviBackdrop { green, blue, coral, lilac, navy };

inline constexpr ToviOutfit kAllOutfits[] = {ToviOutfit::traveler,   ToviOutfit::sport, ToviOutfit::redDress,
                                             ToviOutfit::blueCasual, ToviOutfit::rest,  ToviOutfit::pajamas};
inline constexpr ToviHat kAllHats[] = {ToviHat::none,        ToviHat::cap,    ToviHat::panama,
                                       ToviHat::travelerHat, ToviHat::helmet, ToviHat::nightcap};
inline constexpr ToviBackdrop kAllBackdrops[] = {ToviBackdrop::green, ToviBackdrop::blue, ToviBackdrop::coral,
                                                 ToviBackdrop::lilac, ToviBackdrop::navy};

// Raw values are the case names; any other text gives none.
std::string_view rawValue(ToviOutfit outfit);
std::string_view rawValue(ToviHat hat);
std::string_view rawValue(ToviBackdrop backdrop);
std::optional<ToviOutfit> outfitFromRaw(std::string_view raw);
std::optional<ToviHat> hatFromRaw(std::string_view raw);
std::optional<ToviBackdrop> backdropFromRaw(std::string_view raw);

// Localized titles ("Путешественник", "Панама", "Зелёный" …).
std::string title(ToviOutfit outfit);
std::string title(ToviHat hat);
std::string title(ToviBackdrop backdrop);

ToviRgb backdropDeepColor(ToviBackdrop backdrop);
ToviRgb backdropLightColor(ToviBackdrop backdrop);
// The outfit's main colour, compared with the background.
ToviRgb outfitReferenceColor(ToviOutfit outfit);
// The cap's colour when worn with the outfit.
ToviRgb capColor(ToviOutfit outfit);
// Traveller and blue casual carry the satchel.
bool wearsSatchel(ToviOutfit outfit);

// The outfits a waking period is drawn from: traveler, redDress,
// blueCasual, rest.
const std::vector<ToviOutfit>& autoOutfitPool();
const std::vector<ToviHat>& sportHatChoices();  // none, cap
const std::vector<ToviHat>& sleepHatChoices();  // none, nightcap
// The headwear that goes with an outfit (the look settings' choices).
const std::vector<ToviHat>& allowedHats(ToviOutfit outfit);
// A new period's hat: none twice, then the outfit's cap, panama and
// traveller's hat.
std::vector<ToviHat> autoHatChoices(ToviOutfit outfit);

// A shift of the background's colour: hue in turns, brightness added to
// the HSV value (a positive one also pales it).
struct ToviTone {
  double hue = 0;
  double brightness = 0;
  friend bool operator==(const ToviTone&, const ToviTone&) = default;
};

// The 27 tones the contrast rule tries, smallest change first.
const std::vector<ToviTone>& toneCandidates();
// The preferred background and the two tried after it.
std::vector<ToviBackdrop> contrastCandidates(ToviBackdrop preferred);
// A colour with a tone applied; the neutral tone returns it bit for bit.
ToviRgb applyTone(ToviRgb color, ToviTone tone);

struct ToviLook {
  ToviOutfit outfit = ToviOutfit::traveler;
  ToviHat hat = ToviHat::none;
  ToviBackdrop backdrop = ToviBackdrop::green;
  ToviTone tone;

  // The look's background colours with its tone.
  ToviRgb backdropDeepColor() const;
  ToviRgb backdropLightColor() const;

  // The first background and tone, from `preferred` on, against which the
  // outfit (and a cap) stand out and the fur keeps a contrast of 2; the
  // preferred background with the neutral tone when none does.
  static std::pair<ToviBackdrop, ToviTone> contrastingLook(ToviBackdrop preferred, ToviOutfit outfit, ToviHat hat);

  friend bool operator==(const ToviLook&, const ToviLook&) = default;
};

// {"hue", "brightness"}; {"outfit", "hat", "backdrop", "tone"}. Decoding
// never throws: anything missing or unknown gives none.
nlohmann::json toJson(const ToviTone& tone);
nlohmann::json toJson(const ToviLook& look);
std::optional<ToviTone> toneFromJson(const nlohmann::json& json);
std::optional<ToviLook> lookFromJson(const nlohmann::json& json);

}  // namespace quelto
