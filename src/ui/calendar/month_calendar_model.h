#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/period.h"
#include "domain/period_calendar.h"
#include "domain/tally.h"

namespace quelto {

class Habit;
class StatsEngine;

// The month calendar of the calendar view: weekday headings, blank cells up
// to the first day's weekday and one cell per day with how the day's
// fixed-day habits went.
struct MonthCalendarModel {
  struct Heading {
    std::string label;
    bool weekend = false;  // Saturday and Sunday, drawn in the highlight colour
  };
  // What a day cell shows under its number.
  enum class Indicator { none, futurePlans, ring };
  struct DayCell {
    LocalDate day;
    Tally tally;
    bool isToday = false;
    bool isFuture = false;
    Indicator indicator = Indicator::none;
    std::optional<double> ring;  // done over due; none when nothing is due
    std::string accessibilityLabel;
    std::string accessibilityValue;
  };

  std::vector<Heading> headings;
  std::int64_t blanks = 0;
  std::vector<DayCell> days;

  static MonthCalendarModel make(const StatsEngine& engine, LocalDate today, const PeriodCalendar& calendar,
                                 const DayRange& month);
  static DayCell dayCell(const StatsEngine& engine, LocalDate today, LocalDate day);
  // (ISO weekday of the first day − first weekday + 7) mod 7.
  static std::int64_t leadingBlanks(const DayRange& month, const PeriodCalendar& calendar);
};

// The card "Итоги месяца": the daily habits over the month's days before
// today, the month's weekly and monthly items and the progress to the
// month's full plan.
struct MonthSummaryModel {
  struct Line {
    std::string title;
    std::string value;
  };
  std::optional<Line> daily;  // none: the month has not begun
  std::string notStarted;     // "Месяц ещё не начался." when `daily` is none
  std::optional<Line> weekly;
  std::optional<Line> monthly;
  Line plan;
  std::string note;

  static MonthSummaryModel make(const StatsEngine& engine, const Period& month);
};

// The month's habit list: one row per habit with its done and planned
// marks of the month, from one report of the whole month.
struct MonthHabitListModel {
  struct Row {
    std::shared_ptr<Habit> habit;
    bool archived = false;
    std::string count;  // "3 из 10" or "—"
  };
  std::vector<Row> rows;
  std::optional<std::string> emptyText;  // "Привычек пока нет."

  static MonthHabitListModel make(const StatsEngine& engine, const Period& month,
                                  const std::vector<std::shared_ptr<Habit>>& habits);
};

// The three group tallies added field by field; zeros for none.
Tally groupedTotal(const std::optional<GroupedTally>& tally);

}  // namespace quelto
