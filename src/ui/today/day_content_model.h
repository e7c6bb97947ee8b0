#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "ui/today/day_lists.h"

namespace quelto {

class StatsEngine;

// The sections of one day's body and what decides them. The rows
// themselves come from the row models (habit_row_model.h).
struct DayContentModel {
  // How the day's habits section ends.
  enum class AddControl { none, quickAdd, addButton };

  LocalDate date;
  LocalDate today;
  // The summary card, present when the store has any habit.
  bool showsSummary = false;
  DaySummary summary;
  // No habit at all: the first-habit card replaces the habit sections.
  bool showsFirstHabitCard = false;
  HabitList dayHabits;
  AddControl addControl = AddControl::none;
  std::optional<std::string> habitsFooter;
  std::vector<PeriodTask> weekTasks;
  std::string weekHeader;
  std::vector<PeriodTask> monthTasks;
  std::string monthHeader;
  std::vector<DayGoalStep> goalSteps;
};

// Builds the day's sections. `canAdd` tells whether the host opens the
// habit editor for a new habit (the calendar's day sheet does not).
DayContentModel dayContentModel(const HabitList& allHabits, const GoalList& goals, LocalDate date, LocalDate today,
                                const StatsEngine& engine, PeriodCalendar calendar, bool canAdd);

// The footer under the day's habits: the future-day note, the habits
// resting that day, or the correction hint on a past day; none on today.
std::optional<std::string> dayHabitsFooter(const HabitList& allHabits, LocalDate date, LocalDate today);

}  // namespace quelto
