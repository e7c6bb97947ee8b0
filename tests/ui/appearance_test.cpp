/*
 * Checks how stored appearance choices become colours. The appearance text and the system scheme
 * give light or dark, and that picks one half of a colour pair chosen by background, accent tone
 * or habit colour. The store tests cover reading the choices from settings, writing them back and
 * notifying observers. Unknown texts fall back to a default at each of these steps.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/in_memory_settings.h"
#include "ui/components/appearance_store.h"
#include "ui/components/habit_color.h"
#include "ui/components/palette.h"

namespace quelto {
namespace {

// Only the exact texts "light" and "dark" override the system here. "Dark" is treated like
// "system", and with an unknown system scheme that ends in the light colours.
TEST(PaletteTest, ResolvesEachColourForAppearanceBackgroundAndTone) {
  const struct {
    const char* name;
    const char* appearance;
    SystemColorScheme system;
    DarkBackground background;
    AccentTone tone;
    Rgb appBackground;
    Rgb cardFill;
    Rgb positive;
    Rgb accent;
  } kCases[] = {
      {"dark navy", "dark", SystemColorScheme::light, DarkBackground::navy, AccentTone::tovi, 0x142238, 0x1D2E48,
       0x38B89A, 0xF58A45},
      {"dark black", "dark", SystemColorScheme::light, DarkBackground::black, AccentTone::sky, 0x000000, 0x1C1C1E,
       0x38B89A, 0x7CC2F2},
      {"light ignores the dark background", "light", SystemColorScheme::dark, DarkBackground::black,
       AccentTone::rose, 0xFFF8EF, 0xFFFFFF, 0x0E7A62, 0xA8435F},
      {"system dark", "system", SystemColorScheme::dark, DarkBackground::black, AccentTone::lavender, 0x000000,
       0x1C1C1E, 0x38B89A, 0xB7A5FF},
      {"system light", "system", SystemColorScheme::light, DarkBackground::navy, AccentTone::gold, 0xFFF8EF,
       0xFFFFFF, 0x0E7A62, 0x8A6418},
      {"system unknown is light", "system", SystemColorScheme::unknown, DarkBackground::black, AccentTone::tovi,
       0xFFF8EF, 0xFFFFFF, 0x0E7A62, 0xAB511F},
      {"other text follows the system", "Dark", SystemColorScheme::unknown, DarkBackground::navy, AccentTone::tovi,
       0xFFF8EF, 0xFFFFFF, 0x0E7A62, 0xAB511F},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The scheme is settled once and applied to each pair. The background changes only the dark
    // half: navy and black give different dark cards, while a light row with black keeps 0xFFFFFF.
    // The accent pair depends on the tone alone.
    const ColorScheme scheme = effectiveColorScheme(c.appearance, c.system);
    EXPECT_EQ(resolveColor(paletteColorPair(PaletteColor::appBackground, c.background), scheme), c.appBackground);
    EXPECT_EQ(resolveColor(paletteColorPair(PaletteColor::cardFill, c.background), scheme), c.cardFill);
    EXPECT_EQ(resolveColor(paletteColorPair(PaletteColor::positive, c.background), scheme), c.positive);
    EXPECT_EQ(resolveColor(accentColorPair(c.tone), scheme), c.accent);
  }
}

TEST(AppearanceStoreTest, ReadsStoredChoicesWithFallbacks) {
  const struct {
    const char* name;
    // nullopt leaves the key unwritten, which is a different case from a stored text that matches
    // no name, though both end in the same defaults.
    std::optional<std::string> background;
    std::optional<std::string> tone;
    DarkBackground expectedBackground;
    AccentTone expectedTone;
  } kCases[] = {
      {"nothing stored", std::nullopt, std::nullopt, DarkBackground::navy, AccentTone::tovi},
      {"black and sky", "black", "sky", DarkBackground::black, AccentTone::sky},
      {"capitalised names are unknown", "Black", "Sky", DarkBackground::navy, AccentTone::tovi},
      {"other texts", "midnight", "teal", DarkBackground::navy, AccentTone::tovi},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    if (c.background) settings.set(kDarkBackgroundKey, *c.background);
    if (c.tone) settings.set(kAccentToneKey, *c.tone);
    // Counted after the row's own writes, so that a difference can come only from constructing the
    // store.
    const int savesBefore = settings.saveCount();
    AppearanceStore store(settings);
    EXPECT_EQ(store.darkBackground(), c.expectedBackground);
    EXPECT_EQ(store.accentTone(), c.expectedTone);
    EXPECT_EQ(settings.saveCount(), savesBefore) << "nothing is written back at start";
  }
}

TEST(AppearanceStoreTest, EveryWritePersistsButOnlyChangesNotify) {
  InMemorySettings settings;
  // "teal" is no known tone, so the store reads tovi while the settings still hold "teal". Setting
  // tovi then replaces the stored text but changes nothing an observer could see, hence no notice.
  settings.set(kAccentToneKey, "teal");
  AppearanceStore store(settings);
  int notices = 0;
  const Subscription watch = store.observe([&] { ++notices; });

  store.setAccentTone(AccentTone::tovi);  // the value it already reads as
  EXPECT_EQ(settings.get(kAccentToneKey), "tovi");
  EXPECT_EQ(notices, 0);

  store.setAccentTone(AccentTone::rose);
  store.setDarkBackground(DarkBackground::black);
  // One observer serves both choices, and each of the two changes calls it once.
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(settings.get(kAccentToneKey), "rose");
  EXPECT_EQ(settings.get(kDarkBackgroundKey), "black");

  store.setDarkBackground(DarkBackground::black);
  EXPECT_EQ(notices, 2);
}

// Two lookups are compared: habitColorFromName reports an unknown name as nullopt, while
// habitColorOrGold turns it into gold. That is why the last three rows repeat the colour values of
// the gold row.
TEST(HabitColorTest, StoredNamesMatchExactlyAndUnknownNamesDrawGold) {
  const struct {
    const char* name;
    const char* stored;
    std::optional<HabitColor> exact;
    Rgb light;
    Rgb dark;
  } kCases[] = {
      {"gold", "gold", HabitColor::gold, 0xA67C2E, 0xD9B26F},
      {"burgundy", "burgundy", HabitColor::burgundy, 0x8C2A3A, 0xC0566A},
      {"slate, the last", "slate", HabitColor::slate, 0x5A6470, 0x9AA5B1},
      {"capitalised", "Emerald", std::nullopt, 0xA67C2E, 0xD9B26F},
      {"empty", "", std::nullopt, 0xA67C2E, 0xD9B26F},
      {"accent tone name", "rose", std::nullopt, 0xA67C2E, 0xD9B26F},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(habitColorFromName(c.stored), c.exact);
    const ColorPair pair = habitColorPair(habitColorOrGold(c.stored));
    EXPECT_EQ(resolveColor(pair, ColorScheme::light), c.light);
    EXPECT_EQ(resolveColor(pair, ColorScheme::dark), c.dark);
  }
  // Each listed colour must read back from its own raw name, which also covers the colours that
  // have no row above.
  for (const HabitColor color : kHabitColors) EXPECT_EQ(habitColorFromName(rawName(color)), color);
}

}  // namespace
}  // namespace quelto
