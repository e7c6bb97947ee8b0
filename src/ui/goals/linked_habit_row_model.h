#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/day_cell_state.h"
#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

class Habit;
class StatsEngine;

// One cell of a linked habit's fourteen-day strip.
struct LinkedHabitDay {
  LocalDate day;
  DayCellState state = DayCellState::pending;
  std::optional<double> fraction;

  friend bool operator==(const LinkedHabitDay&, const LinkedHabitDay&) = default;
};

// What the row of a habit linked to a goal shows: the habit's badge and
// title, today's state, this month's done count and, for daily and
// weekday habits, the last fourteen days ending with today.
struct LinkedHabitRowContent {
  Uuid id;
  std::string title;
  std::string iconName;
  std::string colorName;
  std::string todayText;
  std::string monthText;  // "В этом месяце: 12"
  std::vector<LinkedHabitDay> strip;  // empty for weekly and monthly habits
  std::string stripLabel;             // "Последние две недели: выполнено 9"

  friend bool operator==(const LinkedHabitRowContent&, const LinkedHabitRowContent&) = default;
};

// Today's state of `habit` as one short text ("Сегодня ✓", "Сегодня: срыв",
// "Сегодня: 2 из 5 км", "Сегодня не запланировано", …).
std::string linkedHabitTodayText(const Habit& habit, const StatsEngine& engine, LocalDate today);

// The row of `habit`. Asks `engine` about this habit only, so a page with a
// few linked habits costs the same whatever else the store holds.
LinkedHabitRowContent linkedHabitRowContent(const Habit& habit, const StatsEngine& engine, LocalDate today);

}  // namespace quelto
