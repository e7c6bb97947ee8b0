#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/components/palette.h"

namespace quelto {

// The colour of a habit, stored by its raw name in the habit's `colorName`.
enum class HabitColor { gold, emerald, burgundy, sky, violet, coral, sage, slate };

// Every habit colour, in the order of the picker.
inline constexpr HabitColor kHabitColors[] = {HabitColor::gold,   HabitColor::emerald, HabitColor::burgundy,
                                              HabitColor::sky,    HabitColor::violet,  HabitColor::coral,
                                              HabitColor::sage,   HabitColor::slate};

// The stored name: "gold", "emerald", …
std::string_view rawName(HabitColor color);
// The habit colour with exactly this stored name (case-sensitive); none otherwise.
std::optional<HabitColor> habitColorFromName(std::string_view name);
// The colour a habit with this stored name is drawn in: gold for a name
// that is no habit colour.
HabitColor habitColorOrGold(std::string_view name);
// The title in the interface language ("Золотой", "Изумрудный", …).
std::string title(HabitColor color);
// The light and dark values of a habit colour.
ColorPair habitColorPair(HabitColor color);

}  // namespace quelto
