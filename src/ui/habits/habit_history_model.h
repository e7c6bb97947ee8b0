#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "ui/components/habit_color.h"
#include "ui/habits/year_tile.h"

namespace quelto {

class Goal;
class Habit;
class StatsEngine;

// A title and its value, as a `StatLine` shows them.
struct HistoryLine {
  std::string title;
  std::string value;
  friend bool operator==(const HistoryLine&, const HistoryLine&) = default;
};

// The first card of a habit's history page: badge, title, subtitle, the
// details as stored and the figures ("Начало", "Категория", "В архиве",
// "Цель", the done or clean days, the amounts of a norm habit, "Серия",
// "Рекорд").
struct HistoryHeader {
  std::string icon;
  HabitColor color = HabitColor::gold;
  std::string title;
  std::string subtitle;
  std::string details;
  std::vector<HistoryLine> lines;
  friend bool operator==(const HistoryHeader&, const HistoryHeader&) = default;
};
// `goals` are searched in order for the habit's goal. One pass over the
// habit's marks (its streaks), none over other habits'.
HistoryHeader historyHeader(const Habit& habit, const std::vector<std::shared_ptr<Goal>>& goals,
                            const StatsEngine& engine, LocalDate today);

// The "Показатели" card: the shown month against the month before, for this
// habit alone. Without a finished day in the shown month, only the note.
struct HistoryIndicators {
  LocalDate month;  // the first day of the shown month
  std::string monthTitle;
  std::optional<std::string> note;
  std::vector<HistoryLine> lines;       // the shown window, then the one before
  std::optional<std::int64_t> delta;    // change of the rate, in points
  friend bool operator==(const HistoryIndicators&, const HistoryIndicators&) = default;
};
// `month` is any day of the shown month.
HistoryIndicators historyIndicators(const Habit& habit, LocalDate month, const StatsEngine& engine);

// One swatch of the year grid's legend.
struct YearLegendItem {
  YearTile tile;
  std::string label;
  friend bool operator==(const YearLegendItem&, const YearLegendItem&) = default;
};

// The "Год" card: the weeks' tiles, which column starts a month, the year
// text and the legend.
struct HistoryYear {
  std::vector<std::vector<YearTile>> tiles;  // oldest week first, seven a week
  std::vector<std::string> monthLabels;      // per week: a short month name, or " "
  std::int64_t todayWeek = -1;               // where today's outline goes
  std::int64_t todayDay = -1;
  std::string summary;                       // or "Нет запланированных действий"
  std::vector<YearLegendItem> legend;
  friend bool operator==(const HistoryYear&, const HistoryYear&) = default;
};
HistoryYear historyYear(const Habit& habit, const StatsEngine& engine, std::int64_t weeks);

}  // namespace quelto
