/*
 * Covers the colour and outfit rules behind a look. The contrast search takes a preferred
 * backdrop, an outfit and a hat and returns a backdrop with a tone, which is then applied to the
 * table colours through HSV. The remaining tests fix the order of the tone candidates, the hats
 * offered for an outfit, and the strict reading of a look from JSON.
 */
#include "mascot/tovi_look.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quelto {
namespace {

TEST(ToviLookTest, ContrastingLookPicksTheSmallestChange) {
  using B = ToviBackdrop;
  using O = ToviOutfit;
  using H = ToviHat;
  // All these cases keep the preferred backdrop and vary only its tone, as {hue, brightness}. The
  // hat takes part in the result: sport on navy needs 0.16 without a hat and 0.32 with a cap,
  // while a helmet counts as no hat.
  const struct {
    const char* name;
    B preferred;
    O outfit;
    H hat;
    B backdrop;
    ToviTone tone;
  } kCases[] = {
      {"blue keeps plain blue", B::blue, O::traveler, H::none, B::blue, {0, 0}},
      {"blue, sport with cap", B::blue, O::sport, H::cap, B::blue, {0, 0}},
      {"blue, pajamas with cap", B::blue, O::pajamas, H::cap, B::blue, {0, -0.16}},
      {"blue, pajamas with nightcap", B::blue, O::pajamas, H::nightcap, B::blue, {0, 0}},
      {"navy, sport", B::navy, O::sport, H::none, B::navy, {0, 0.16}},
      {"navy, sport with cap", B::navy, O::sport, H::cap, B::navy, {0, 0.32}},
      {"navy, sport with helmet as no hat", B::navy, O::sport, H::helmet, B::navy, {0, 0.16}},
      {"navy, traveler", B::navy, O::traveler, H::panama, B::navy, {0, 0}},
      {"green, pajamas with cap", B::green, O::pajamas, H::cap, B::green, {0, -0.08}},
      {"coral, traveler", B::coral, O::traveler, H::none, B::coral, {0, -0.16}},
      {"coral, red dress", B::coral, O::redDress, H::none, B::coral, {0, -0.24}},
      {"lilac, pajamas with cap", B::lilac, O::pajamas, H::cap, B::lilac, {0.03, 0.08}},
      {"lilac, traveler (tired pin)", B::lilac, O::traveler, H::travelerHat, B::lilac, {0, -0.08}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto [backdrop, tone] = ToviLook::contrastingLook(c.preferred, c.outfit, c.hat);
    EXPECT_EQ(backdrop, c.backdrop);
    EXPECT_EQ(tone, c.tone);
  }
}

TEST(ToviLookTest, ToneApplication) {
  // The neutral tone is the table colour bit for bit.
  EXPECT_EQ((ToviLook{ToviOutfit::traveler, ToviHat::none, ToviBackdrop::coral, {}}.backdropDeepColor()),
            backdropDeepColor(ToviBackdrop::coral));
  const Hsv navy = rgbToHsv(applyTone(backdropDeepColor(ToviBackdrop::navy), {0, -0.32}));
  EXPECT_NEAR(navy.v, 0.08, 1e-12);
  const Hsv coralBefore = rgbToHsv(backdropLightColor(ToviBackdrop::coral));
  const Hsv coral = rgbToHsv(applyTone(backdropLightColor(ToviBackdrop::coral), {0, 0.32}));
  // Brightness ends at its ceiling of 1, and saturation drops as well: a saturation of 0.5 would
  // become 0.42.
  EXPECT_NEAR(coral.v, 1.0, 1e-12);
  EXPECT_NEAR(coral.s, coralBefore.s * 0.84, 1e-12);
  // A hue past a full turn wraps: 0.99 + 0.03 is drawn as 0.02.
  const ToviRgb wrapped = hsvToRgb({1.02, 0.5, 0.5});
  const ToviRgb direct = hsvToRgb({0.02, 0.5, 0.5});
  EXPECT_NEAR(wrapped.r, direct.r, 1e-12);
  EXPECT_NEAR(wrapped.g, direct.g, 1e-12);
  EXPECT_NEAR(wrapped.b, direct.b, 1e-12);
  EXPECT_EQ(toneCandidates().size(), 27u);
  // Order matters as much as the count, since the search looks for the smallest change: a pure hue
  // shift sits at index 3, and darkening by 0.32 with a hue shift comes last.
  EXPECT_EQ(toneCandidates()[3], (ToviTone{0.03, 0}));
  EXPECT_EQ(toneCandidates().back(), (ToviTone{-0.03, -0.32}));
  // Linearised sRGB channels weighted by 0.2126, 0.7152 and 0.0722 give about 0.1847 + 0.3412 +
  // 0.0112 = 0.5371.
  EXPECT_NEAR(relativeLuminance({0.94, 0.72, 0.43}), 0.5370600490141488, 1e-15);
}

TEST(ToviLookTest, HatChoicesFollowTheOutfit) {
  // Repeating none raises its share in an even pick: two in five for the traveler, two in three
  // for sport.
  EXPECT_EQ(autoHatChoices(ToviOutfit::traveler),
            (std::vector<ToviHat>{ToviHat::none, ToviHat::none, ToviHat::travelerHat, ToviHat::panama, ToviHat::cap}));
  EXPECT_EQ(autoHatChoices(ToviOutfit::sport), (std::vector<ToviHat>{ToviHat::none, ToviHat::none, ToviHat::cap}));
  EXPECT_EQ(autoHatChoices(ToviOutfit::rest), (std::vector<ToviHat>{ToviHat::none, ToviHat::none}));
}

TEST(ToviLookTest, JsonReadsBackAndRejectsDamage) {
  const ToviLook look{ToviOutfit::redDress, ToviHat::panama, ToviBackdrop::lilac, {0.03, -0.08}};
  EXPECT_EQ(lookFromJson(toJson(look)), look);
  // In order: an unknown backdrop, a missing tone, a hue given as text, and a value that is no
  // object. All are valid JSON, so parse succeeds and the rejection comes from lookFromJson.
  const char* kDamaged[] = {
      R"({"outfit":"redDress","hat":"panama","backdrop":"teal","tone":{"hue":0,"brightness":0}})",
      R"({"outfit":"redDress","hat":"panama","backdrop":"lilac"})",
      R"({"outfit":"redDress","hat":"panama","backdrop":"lilac","tone":{"hue":"0","brightness":0}})",
      R"("traveler")",
  };
  for (const char* text : kDamaged) {
    SCOPED_TRACE(text);
    EXPECT_EQ(lookFromJson(nlohmann::json::parse(text)), std::nullopt);
  }
}

}  // namespace
}  // namespace quelto
