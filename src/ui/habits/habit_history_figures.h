#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "domain/habit_quantity.h"
#include "domain/local_date.h"

namespace quelto {

class Habit;
class StatsEngine;

// The line under a habit's title on its history page: the cadence title,
// then " · " and the norm as of the later of its start and today when it
// has one ("Каждый день · 8 стаканов в день").
std::string historySubtitle(const Habit& habit, LocalDate today);

// A habit's line in the list of all habits: its schedule, its norm as of
// the later of its start and today, its category and "в архиве с 5 марта",
// each present part joined by " · ". Costs nothing per mark.
std::string habitListSubtitle(const Habit& habit, LocalDate today);

// The total and the average per day with an amount of an at-least habit's
// positive amounts, each as `shownAmount` shows it (a timed habit's part
// minute dropped, never below a reached norm); none for other habits or
// without any.
struct AmountFigures {
  std::int64_t total = 0;
  std::int64_t average = 0;
  friend bool operator==(const AmountFigures&, const AmountFigures&) = default;
};
std::optional<AmountFigures> amountFigures(const Habit& habit, const StatsEngine& engine, LocalDate today);

}  // namespace quelto
