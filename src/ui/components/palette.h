#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"
#include "platform/system_color_scheme.h"

namespace quelto {

// The colour decisions of the interface, free of any drawing library: which
// 24-bit value a colour takes for the window's colour scheme, the dark
// background and the accent tone. The interface layer turns the values into
// its own colours when it paints (see colors.h).

// An opaque colour as 0xRRGGBB.
using Rgb = std::uint32_t;

// The scheme a colour is drawn in.
enum class ColorScheme { light, dark };

// A colour with one value for each scheme, both fixed when it is built; the
// scheme is picked each time the colour is drawn.
struct ColorPair {
  Rgb dark = 0;
  Rgb light = 0;

  friend constexpr bool operator==(const ColorPair&, const ColorPair&) = default;
};

// The value of `pair` in `scheme`: the dark value in the dark scheme, the
// light value otherwise.
constexpr Rgb resolveColor(ColorPair pair, ColorScheme scheme) {
  return scheme == ColorScheme::dark ? pair.dark : pair.light;
}

// The dark background, which changes the dark values of the palette.
enum class DarkBackground { navy, black };

// The accent tone: the window's tint and everything drawn in the accent colour.
enum class AccentTone { tovi, gold, rose, lavender, sky };

// The values of the setting "appearance".
enum class AppearanceMode { dark, light, system };

// Settings of the look, in the standard settings.
inline const SettingKey<std::string> kAppearanceKey{"appearance", "dark"};
inline const SettingKey<std::string> kDarkBackgroundKey{"darkBackground", "navy"};
inline const SettingKey<std::string> kAccentToneKey{"accentTone", "tovi"};

// Every case, in the order of the pickers built from them.
inline constexpr DarkBackground kDarkBackgrounds[] = {DarkBackground::navy, DarkBackground::black};
inline constexpr AccentTone kAccentTones[] = {AccentTone::tovi, AccentTone::gold, AccentTone::rose,
                                              AccentTone::lavender, AccentTone::sky};
inline constexpr AppearanceMode kAppearanceModes[] = {AppearanceMode::dark, AppearanceMode::light,
                                                      AppearanceMode::system};

// Raw values ("navy", "tovi", "system") and the exact, case-sensitive
// reverse lookups; any other text gives none.
std::string_view rawValue(DarkBackground background);
std::string_view rawValue(AccentTone tone);
std::string_view rawValue(AppearanceMode mode);
std::optional<DarkBackground> darkBackgroundFromRawValue(std::string_view text);
std::optional<AccentTone> accentToneFromRawValue(std::string_view text);
std::optional<AppearanceMode> appearanceModeFromRawValue(std::string_view text);

// Titles in the interface language, looked up at each call
// ("Тёмно-синий", "Оранжевый", "Как в системе").
std::string title(DarkBackground background);
std::string title(AccentTone tone);
std::string title(AppearanceMode mode);

// The scheme the window draws in for a stored "appearance" text: "dark" and
// "light" choose it; any other text follows the desktop, which is light
// unless it says dark.
ColorScheme effectiveColorScheme(std::string_view appearance, SystemColorScheme system);

// The colours of the palette and the shared semantic colours.
enum class PaletteColor {
  appBackground,  // window and page background
  cardFill,       // cards, list rows of cards
  mutedInk,       // muted glyphs and texts
  cardStroke,     // card outlines, separators, ring tracks
  subtleFill,     // subtle fills of cells
  positive,       // done days, rises, progress arcs
  negative,       // skipped days, falls, the storage warning
  highlight,      // block headings, the demo notice
  onAccent,       // text and symbols on accent-filled buttons
};

// The pair of a palette colour; only the first five depend on `background`.
ColorPair paletteColorPair(PaletteColor color, DarkBackground background);
// The pair of an accent tone.
ColorPair accentColorPair(AccentTone tone);

// The fixed colours of the habit share picture: the same in both schemes.
struct HabitShareColors {
  static constexpr Rgb background = 0x142238;
  static constexpr Rgb panel = 0x1D2F4A;
  static constexpr Rgb text = 0xFFF8EF;
  static constexpr Rgb muted = 0x9FB0C8;
  static constexpr Rgb failed = 0xC0566A;
};

}  // namespace quelto
