#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/period_calendar.h"

namespace quelto {

class StatsEngine;

// The day header: the shown day's text and its neighbours.
struct DayHeaderModel {
  std::string dateText;  // "Пятница, 7 марта"
  bool isToday = false;  // "Сегодня" instead of the way back
  LocalDate previousDay;
  LocalDate nextDay;

  friend bool operator==(const DayHeaderModel&, const DayHeaderModel&) = default;
};

DayHeaderModel dayHeaderModel(LocalDate date, LocalDate today);

// One day of the week strip.
struct WeekStripCell {
  LocalDate day;
  std::string weekdayLabel;  // "Пн"
  std::string dayNumber;     // "7"
  bool selected = false;
  bool isToday = false;
  bool isFuture = false;
  // Whether the day has any scheduled habit (else the ring's place stays empty).
  bool hasRing = false;
  // The arc: done over due; none for a future day or nothing due.
  std::optional<double> ringValue;
  std::string accessibilityLabel;
  std::string accessibilityValue;

  friend bool operator==(const WeekStripCell&, const WeekStripCell&) = default;
};

// The seven days of the week (cut by `calendar`) that holds `selected`.
std::vector<WeekStripCell> weekStripCells(LocalDate selected, LocalDate today, PeriodCalendar calendar,
                                          const StatsEngine& engine);

}  // namespace quelto
