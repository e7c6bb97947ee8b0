/*
 * Answers every question about a habit colour from one constant table: a colour finds its row by
 * direct index, a stored name by a scan of the rows.
 */
#include "ui/components/habit_color.h"

#include <array>
#include <cstddef>

#include "domain/localization.h"

namespace quelto {

namespace {

struct HabitColorRow {
  HabitColor color;
  std::string_view raw;
  std::string_view title;
  ColorPair pair;
};

// The rows must keep the enum's order, because row() indexes by the enum's value without checking
// it: sky is 3, so it has to be the fourth row.
constexpr std::array<HabitColorRow, 8> kRows = {{
    {HabitColor::gold, "gold", "Золотой", {0xD9B26F, 0xA67C2E}},
    {HabitColor::emerald, "emerald", "Изумрудный", {0x2BB585, 0x1B7D59}},
    {HabitColor::burgundy, "burgundy", "Бордовый", {0xC0566A, 0x8C2A3A}},
    {HabitColor::sky, "sky", "Голубой", {0x5AA9E6, 0x2A6FA8}},
    {HabitColor::violet, "violet", "Фиолетовый", {0xA88BE0, 0x6B4FA0}},
    {HabitColor::coral, "coral", "Коралловый", {0xE8846B, 0xB5523B}},
    {HabitColor::sage, "sage", "Оливковый", {0x9DBB86, 0x5E7A4E}},
    {HabitColor::slate, "slate", "Серый", {0x9AA5B1, 0x5A6470}},
}};

const HabitColorRow& row(HabitColor color) { return kRows[static_cast<std::size_t>(color)]; }

}  // namespace

std::string_view rawName(HabitColor color) { return row(color).raw; }

std::optional<HabitColor> habitColorFromName(std::string_view name) {
  for (const HabitColorRow& candidate : kRows) {
    if (candidate.raw == name) return candidate.color;
  }
  return std::nullopt;
}

// The match is exact, so "Sky" finds no row and is drawn gold.
HabitColor habitColorOrGold(std::string_view name) { return habitColorFromName(name).value_or(HabitColor::gold); }

std::string title(HabitColor color) { return localized(row(color).title); }

ColorPair habitColorPair(HabitColor color) { return row(color).pair; }

}  // namespace quelto
