/*
 * Computes the day header and the seven week strip cells as plain values from dates and the
 * engine's tallies, keeping no state between calls. Each cell takes its date from the week's
 * start, and one tally of that day feeds its ring and its spoken value.
 */
#include "ui/today/week_strip_model.h"

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "ui/today/day_lists.h"

namespace quelto {

DayHeaderModel dayHeaderModel(LocalDate date, LocalDate today) {
  DayHeaderModel model;
  model.dateText = weekdayDayMonthText(date);
  model.isToday = date == today;
  // Stepping by day number crosses month and year ends without special cases.
  model.previousDay = LocalDate::fromDayNumber(date.dayNumber() - 1);
  model.nextDay = LocalDate::fromDayNumber(date.dayNumber() + 1);
  return model;
}

std::vector<WeekStripCell> weekStripCells(LocalDate selected, LocalDate today, PeriodCalendar calendar,
                                          const StatsEngine& engine) {
  std::vector<WeekStripCell> cells;
  // With Friday 7 March selected, a week starting on Monday runs from the 3rd to the 9th.
  const LocalDate start = calendar.weekStart(selected);
  for (int offset = 0; offset < 7; ++offset) {
    WeekStripCell cell;
    cell.day = LocalDate::fromDayNumber(start.dayNumber() + offset);
    cell.weekdayLabel = weekdayLabel(cell.day.weekday());
    cell.dayNumber = localizedFormat("%lld", {cell.day.day()});
    cell.selected = cell.day == selected;
    cell.isToday = cell.day == today;
    cell.isFuture = cell.day > today;
    // A lapse takes the place of "skipped" in the day's counts.
    const Tally tally = dayTally(engine, cell.day);
    // Skipped habits stay in the divisor: 2 done, 1 missed and 1 skipped give 2 / 4, half an arc.
    const std::int64_t due = tally.done + tally.missed + tally.pending + tally.skipped;
    // Future plans count here but not in due, so a coming day shows its ring without an arc.
    cell.hasRing = due + tally.future > 0;
    // The check on due prevents a division by zero; nothing done out of 3 still sets 0.0, unlike
    // an unset value.
    if (!cell.isFuture && due > 0) cell.ringValue = static_cast<double>(tally.done) / static_cast<double>(due);
    cell.accessibilityLabel = weekdayDayMonthText(cell.day);
    cell.accessibilityValue = cell.isFuture ? localized("Будущий день")
                                            : doneOfPlannedText(tally.done, tally.missed, tally.pending, tally.skipped);
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace quelto
