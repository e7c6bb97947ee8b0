/*
 * Turns a habit into the short lines and amounts shown in lists and on its history page. Both
 * subtitles read the norm on the later of the start and today, and amountFigures takes its sums
 * from the stats engine.
 */
#include "ui/habits/habit_history_figures.h"

#include <algorithm>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "domain/schedule_rule.h"
#include "domain/schedule_texts.h"
#include "domain/stats_engine.h"
#include "store/habit.h"
#include "ui/today/habit_amount_sheet_model.h"

namespace quelto {

std::string historySubtitle(const Habit& habit, LocalDate today) {
  const std::string cadence = title(habit.latestRule().cadence);
  // An unreadable start key becomes 1970-01-01, so the later day is then normally today. A habit
  // that starts in the future is read on its start day.
  const LocalDate start = LocalDate::fromDayKey(habit.startKey()).value_or(LocalDate(1970, 1, 1));
  const std::string target = habit.quantity(std::max(start, today)).targetText();
  return target.empty() ? cadence : cadence + " · " + target;
}

std::string habitListSubtitle(const Habit& habit, LocalDate today) {
  const LocalDate start = LocalDate::fromDayKey(habit.startKey()).value_or(LocalDate(1970, 1, 1));
  std::vector<std::string> parts = {summary(habit.latestRule()),
                                    habit.quantity(std::max(start, today)).targetText(), habit.category()};
  if (const std::optional<LocalDate> archived = habit.archivedFrom()) {
    parts.push_back(localized("в архиве с ") + cachedDateText(*archived, "dMMMM"));
  }
  std::string text;
  for (const std::string& part : parts) {
    // Skipping empty parts keeps separators from doubling or leading the line.
    if (!part.empty()) text += (text.empty() ? "" : " · ") + part;
  }
  return text;
}

std::optional<AmountFigures> amountFigures(const Habit& habit, const StatsEngine& engine, LocalDate today) {
  if (habit.measureRaw() != "atLeast") return std::nullopt;
  const AmountTotal sum = engine.amountTotal(habit.id());
  // Must stay ahead of the average below, which divides by `dayCount`.
  if (sum.dayCount == 0) return std::nullopt;
  const HabitQuantity quantity = habit.quantity(today);
  return AmountFigures{shownAmount(sum.total, quantity), shownAmount(sum.total / sum.dayCount, quantity)};
}

}  // namespace quelto
