#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/components/habit_color.h"
#include "ui/habits/year_tile.h"

namespace quelto {

class Habit;
class StatsEngine;

// What the shareable progress picture of a habit shows.
struct HabitShareData {
  std::string title;  // "Моя привычка" when the name is hidden
  std::string icon;   // "sparkles" when the name is hidden
  HabitColor color = HabitColor::gold;  // drawn with its dark value in both appearances
  std::string headline;
  std::string detail;  // may be empty
  std::vector<std::vector<YearTile>> tiles;

  // The current run as the headline, with the record and the year text
  // below; without a run, the year text (or "Начало положено") and the
  // number of done (or clean) days. `weeks` of tiles; the year text always
  // counts 53 weeks.
  static HabitShareData make(const Habit& habit, const StatsEngine& engine, bool hideTitle, std::int64_t weeks);
};

}  // namespace quelto
