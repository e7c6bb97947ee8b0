/*
 * Builds the rows for a habit's weekly and monthly obligations, handles a click on them, and
 * decides which marking controls and hint the history page shows. The stats engine says whether a
 * period carries an obligation, and rowOf turns that into text, a day to mark and an enabled flag.
 * A click then uses the day chosen when the row was built, so rows must be rebuilt once marks or
 * the current day change.
 */
#include "ui/habits/habit_obligation_rows.h"

#include "domain/date_texts.h"
#include "domain/habit_plan.h"
#include "domain/localization.h"
#include "domain/schedule_rule.h"
#include "domain/schedule_texts.h"
#include "domain/stats_engine.h"
#include "operations/period_marks.h"
#include "store/habit.h"
#include "ui/habits/habit_month_grid_model.h"
#include "ui/today/mark_messages.h"

namespace quelto {
namespace {

ObligationRow rowOf(const Obligation& obligation, std::string title, const HabitPlan& plan, LocalDate today) {
  ObligationRow row{obligation, std::move(title), {}, std::nullopt, false};
  // A target of 2 or more cannot be met by one click, so the row only reports progress and points
  // to the calendar; the enabled test below turns it off for the same reason.
  if (obligation.target >= 2) {
    row.detail = localizedFormat("%lld из %lld. Изменяйте конкретные дни в календаре выше.",
                                 {obligation.completed, obligation.target});
  } else if (obligation.completedOn) {
    row.detail = localized("Выполнено ") + cachedDateText(*obligation.completedOn, "dMMMM");
  } else {
    row.detail = quelto::title(dayCellState(obligation.status));
  }
  // A period that begins before the habit or inside a pause is marked on
  // its first active day, so an enabled row never does nothing.
  for (LocalDate day = obligation.range.start(); day <= obligation.range.end() && day <= today;
       day = LocalDate::fromDayNumber(day.dayNumber() + 1)) {
    if (plan.isActive(day)) {
      row.markDay = day;
      break;
    }
  }
  row.enabled = obligation.status != ObligationStatus::future && obligation.target <= 1 && row.markDay.has_value();
  return row;
}

}  // namespace

std::vector<ObligationRow> obligationRows(const Habit& habit, LocalDate month, const StatsEngine& engine,
                                          LocalDate today) {
  const HabitPlan plan = habit.plan();
  const DayRange range = monthRange(month);
  std::vector<ObligationRow> rows;
  // Weeks are passed to the engine whole, so the first and last may reach into the neighbouring
  // months. A week without an obligation adds no row.
  for (const DayRange& week : engine.calendar().weeks(range)) {
    if (const auto obligation = engine.obligation(plan, PeriodKind::week, week)) {
      rows.push_back(rowOf(*obligation, localized("Неделя ") + dayRangeText(week), plan, today));
    }
  }
  if (const auto obligation = engine.obligation(plan, PeriodKind::month, range)) {
    rows.push_back(rowOf(*obligation, monthTitle(range.start()), plan, today));
  }
  return rows;
}

void toggleObligation(const Habit& habit, const ObligationRow& row, LocalDate today, ModelContext& context,
                      DataServices& services, UndoCenter& undo) {
  if (!row.enabled || !row.markDay) return;
  // The snapshot comes before the toggle, because it has to hold the marks as they were.
  snapshotPeriodForUndo(habit, row.obligation, context, undo);
  togglePeriodMark(habit, row.obligation.range, *row.markDay, today, context, services);
}

bool showsMonthGrid(const Habit& habit) {
  const ScheduleRule last = habit.latestRule();
  if (last.cadence == Cadence::daily || last.cadence == Cadence::weekdays) return true;
  // Earlier rules count as well: a habit that was once daily and is now monthly keeps its grid, so
  // its old days can still be seen. A weekly rule needs a target above 1, as a single weekly mark
  // is handled by its row.
  for (const ScheduleRule& rule : habit.rules()) {
    if (rule.cadence == Cadence::daily || rule.cadence == Cadence::weekdays) return true;
    if (rule.cadence == Cadence::weekly && rule.weeklyTarget && *rule.weeklyTarget > 1) return true;
  }
  return habit.measureRaw() == "atLeast" || habit.measureRaw() == "atMost";
}

std::string markHint(const Habit& habit) {
  // This check goes first because an amount habit can also be health-fed, and the hints below
  // would then offer clicks that its cells refuse.
  if (habit.isHealthFed()) return localized("Количество заполняется из «Здоровья». Вручную его не меняют.");
  if (habit.measureRaw() == "atMost") {
    // The amount is entered from the day's context menu: a right click, not a long press.
    return localized(
        "Нажмите на день, чтобы записать срыв или снять его. Щёлкните день правой кнопкой, чтобы ввести "
        "количество.");
  }
  if (habit.measureRaw() == "atLeast") {
    return localized(
        "Нажмите на прошедший день, чтобы закрыть его целиком или снять запись. Щёлкните день правой кнопкой, "
        "чтобы ввести количество.");
  }
  return localized("Нажмите на прошедший день, чтобы исправить отметку. Будущие дни отметить нельзя.");
}

}  // namespace quelto
