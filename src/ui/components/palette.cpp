/*
 * Answers every colour, raw text and title lookup of the look settings from constant tables and
 * short branches, with no state of its own. Accent tones and palette colours are cast to a table
 * index, so row order and enumerator order must agree. The reverse lookups compare a text with the
 * same raw values that rawValue gives out, so what one writes the other reads back.
 */
#include "ui/components/palette.h"

#include <array>
#include <cstddef>

#include "domain/localization.h"

namespace quelto {

namespace {

// The views point at string literals, so a raw value handed out stays valid for the whole run.
struct ToneRow {
  AccentTone tone;
  std::string_view raw;
  std::string_view title;
  ColorPair pair;
};

// Rows follow the order of AccentTone, because row() indexes by the enumerator's number: rose is 2
// and must find the third row. The pair is filled dark first, so gold is 0xE9BA68 in the dark
// scheme and 0x8A6418 in the light one.
constexpr std::array<ToneRow, 5> kToneRows = {{
    {AccentTone::tovi, "tovi", "Оранжевый", {0xF58A45, 0xAB511F}},
    {AccentTone::gold, "gold", "Золотой", {0xE9BA68, 0x8A6418}},
    {AccentTone::rose, "rose", "Розовый", {0xF29BB4, 0xA8435F}},
    {AccentTone::lavender, "lavender", "Лавандовый", {0xB7A5FF, 0x6A4FC0}},
    {AccentTone::sky, "sky", "Голубой", {0x7CC2F2, 0x22679F}},
}};

struct PaletteRow {
  Rgb darkNavy;
  Rgb darkBlack;
  Rgb light;
};

// Indexed by PaletteColor. The shared semantic colours have one dark value
// for both backgrounds.
constexpr std::array<PaletteRow, 9> kPaletteRows = {{
    {0x142238, 0x000000, 0xFFF8EF},  // appBackground
    {0x1D2E48, 0x1C1C1E, 0xFFFFFF},  // cardFill
    {0x9BA6B7, 0x98989F, 0x686B72},  // mutedInk
    {0x34496B, 0x38383A, 0xE8DCCB},  // cardStroke
    {0x273B5A, 0x2C2C2E, 0xF6EDDF},  // subtleFill
    {0x38B89A, 0x38B89A, 0x0E7A62},  // positive
    {0xE48D9A, 0xE48D9A, 0x8C2A3A},  // negative
    {0xE9BA68, 0xE9BA68, 0x8A6418},  // highlight
    {0x202631, 0x202631, 0xFFFFFF},  // onAccent
}};

// There is no range check, so `tone` must be one of the enumerators.
const ToneRow& row(AccentTone tone) { return kToneRows[static_cast<std::size_t>(tone)]; }

}  // namespace

std::string_view rawValue(DarkBackground background) {
  return background == DarkBackground::black ? "black" : "navy";
}

// The texts must keep matching the default of the accent tone setting, "tovi"; after a rename,
// accentToneFromRawValue would give none for the old text.
std::string_view rawValue(AccentTone tone) { return row(tone).raw; }

std::string_view rawValue(AppearanceMode mode) {
  // Without a default label, compilers that warn about unhandled enumerators can point out a mode
  // added later. The system case leaves the switch to share the final return.
  switch (mode) {
    case AppearanceMode::dark:
      return "dark";
    case AppearanceMode::light:
      return "light";
    case AppearanceMode::system:
      break;
  }
  return "system";
}

std::optional<DarkBackground> darkBackgroundFromRawValue(std::string_view text) {
  for (const DarkBackground background : kDarkBackgrounds) {
    if (rawValue(background) == text) return background;
  }
  return std::nullopt;
}

std::optional<AccentTone> accentToneFromRawValue(std::string_view text) {
  for (const ToneRow& tone : kToneRows) {
    if (tone.raw == text) return tone.tone;
  }
  return std::nullopt;
}

std::optional<AppearanceMode> appearanceModeFromRawValue(std::string_view text) {
  for (const AppearanceMode mode : kAppearanceModes) {
    if (rawValue(mode) == text) return mode;
  }
  return std::nullopt;
}

std::string title(DarkBackground background) {
  return localized(background == DarkBackground::black ? "Чёрный" : "Тёмно-синий");
}

std::string title(AccentTone tone) { return localized(row(tone).title); }

std::string title(AppearanceMode mode) {
  switch (mode) {
    case AppearanceMode::dark:
      return localized("Тёмная");
    case AppearanceMode::light:
      return localized("Светлая");
    case AppearanceMode::system:
      break;
  }
  return localized("Как в системе");
}

// Compares the text itself, so no parsing step can fail: "Dark" matches neither word, and the
// result then comes from `system`.
ColorScheme effectiveColorScheme(std::string_view appearance, SystemColorScheme system) {
  if (appearance == "dark") return ColorScheme::dark;
  if (appearance == "light") return ColorScheme::light;
  return system == SystemColorScheme::dark ? ColorScheme::dark : ColorScheme::light;
}

ColorPair paletteColorPair(PaletteColor color, DarkBackground background) {
  const PaletteRow& values = kPaletteRows[static_cast<std::size_t>(color)];
  // Only the dark half depends on the background: cardFill is index 1 and gives 0x1C1C1E on black
  // or 0x1D2E48 on navy, with 0xFFFFFF as the light value both times.
  return {background == DarkBackground::black ? values.darkBlack : values.darkNavy, values.light};
}

ColorPair accentColorPair(AccentTone tone) { return row(tone).pair; }

}  // namespace quelto
