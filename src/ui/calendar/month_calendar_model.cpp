/*
 * Turns the statistics engine's tallies into finished texts and numbers for one month: the day
 * grid, the summary card and the habit list. Each make reads what it needs from the engine and
 * returns a plain value, so nothing is kept between calls and a change in the data needs a new
 * call. Two totals run through the code: due leaves out marks still in the future, all adds them.
 * The choice between them decides whether a figure speaks of the time so far or of the whole
 * month.
 */
#include "ui/calendar/month_calendar_model.h"

#include "domain/date_texts.h"
#include "domain/decimal.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "store/habit.h"
#include "ui/components/day_tally.h"

namespace quelto {

namespace {

// With done 3, missed 1, pending 1, skipped 1 and future 4, due gives 6 and all gives 10. Skipped
// marks count here, so they lower the share done. The sums use saturatingAdd because overflow of a
// signed integer is undefined in C++.
std::int64_t due(const Tally& t) {
  return saturatingAdd(saturatingAdd(t.done, t.missed), saturatingAdd(t.pending, t.skipped));
}
std::int64_t all(const Tally& t) { return saturatingAdd(due(t), t.future); }

// Needs a total of at least 1. The callers test this first and show another text otherwise, as 0
// divided by 0 would hand percentText a NaN.
std::string doneShare(std::int64_t done, std::int64_t total) {
  return localizedFormat("%lld из %lld · %@",
                         {done, total, percentText(static_cast<double>(done) / static_cast<double>(total))});
}

}  // namespace

std::int64_t MonthCalendarModel::leadingBlanks(const DayRange& month, const PeriodCalendar& calendar) {
  const std::int64_t weekday = month.start().weekday();
  // In C++ the remainder takes the sign of the left operand, hence the added 7 and the second
  // remainder. A month starting on weekday 1 in a week starting on 7 gives -6, then 1: one blank.
  // Weekday 6 in a week starting on 1 gives 5.
  return ((weekday - calendar.firstWeekday()) % 7 + 7) % 7;
}

MonthCalendarModel::DayCell MonthCalendarModel::dayCell(const StatsEngine& engine, LocalDate today, LocalDate day) {
  DayCell cell;
  cell.day = day;
  cell.tally = scheduledDayTally(engine, day);
  cell.isToday = day == today;
  cell.isFuture = today < day;
  const bool hasPlans = all(cell.tally) >= 1;
  const std::int64_t dueCount = due(cell.tally);
  // The ring stays empty when nothing is due, which also avoids dividing by zero; a day whose
  // marks are all in the future has plans but no ring value.
  if (dueCount > 0) cell.ring = static_cast<double>(cell.tally.done) / static_cast<double>(dueCount);
  cell.indicator = !hasPlans ? Indicator::none : cell.isFuture ? Indicator::futurePlans : Indicator::ring;
  const std::string date = weekdayDayMonthText(day);
  cell.accessibilityLabel = cell.isToday ? localizedFormat("%@, сегодня", {date}) : date;
  if (!hasPlans) {
    cell.accessibilityValue = localized("Нет запланированных действий");
  } else if (cell.isFuture) {
    cell.accessibilityValue = localized("Будущий день");
  } else {
    cell.accessibilityValue =
        doneOfPlannedText(cell.tally.done, cell.tally.missed, cell.tally.pending, cell.tally.skipped);
  }
  return cell;
}

MonthCalendarModel MonthCalendarModel::make(const StatsEngine& engine, LocalDate today, const PeriodCalendar& calendar,
                                            const DayRange& month) {
  MonthCalendarModel model;
  // Weekdays have ISO numbers, so 6 and 7 are Saturday and Sunday wherever the week begins.
  for (int weekday : calendar.weekdayOrder()) model.headings.push_back({weekdayLabel(weekday), weekday >= 6});
  model.blanks = leadingBlanks(month, calendar);
  for (const LocalDate& day : month.days()) model.days.push_back(dayCell(engine, today, day));
  return model;
}

MonthSummaryModel MonthSummaryModel::make(const StatsEngine& engine, const Period& month) {
  MonthSummaryModel card;
  if (const auto elapsed = engine.elapsedWindowReport(month)) {
    const Tally& daily = elapsed->groups.daily;
    const std::int64_t total = due(daily);
    card.daily = Line{localizedFormat("Ежедневные, %@", {dayRangeText(elapsed->window)}),
                      total < 1 ? localized("Нет действий") : doneShare(daily.done, total)};
  } else {
    card.notStarted = localized("Месяц ещё не начался.");
  }
  // This report spans the whole month, so the weekly, monthly and plan lines are worked out even
  // when the month has not begun and the daily line is absent.
  const WindowReport full = engine.windowReport(month, month.range());
  const auto taskLine = [](const char* title, const Tally& group) -> std::optional<Line> {
    const std::int64_t total = all(group);
    if (total < 1) return std::nullopt;
    return Line{localized(title), localizedFormat("%lld из %lld", {group.done, total})};
  };
  card.weekly = taskLine("Еженедельные", full.groups.weekly);
  card.monthly = taskLine("Ежемесячные", full.groups.monthly);
  // A copy, so that adding the other groups leaves the report as it is. Measured against all: 6
  // done, 2 missed and 12 future make 6 of 20, a share of 0.3, where due would give 0.75.
  Tally plan = full.groups.daily;
  plan += full.groups.weekly;
  plan += full.groups.monthly;
  const std::int64_t planTotal = all(plan);
  card.plan = {localized("Прогресс к полному плану месяца"),
               planTotal < 1 ? std::string("—") : doneShare(plan.done, planTotal)};
  card.note = localized("Учитывает весь месяц, включая будущие дни. Это не процент соблюдения расписания за "
                        "прошедшие дни.");
  return card;
}

Tally groupedTotal(const std::optional<GroupedTally>& tally) {
  Tally total;
  if (!tally) return total;
  total += tally->daily;
  total += tally->weekly;
  total += tally->monthly;
  return total;
}

MonthHabitListModel MonthHabitListModel::make(const StatsEngine& engine, const Period& month,
                                              const std::vector<std::shared_ptr<Habit>>& habits) {
  MonthHabitListModel list;
  if (habits.empty()) list.emptyText = localized("Привычек пока нет.");
  // One report for the whole list; each row looks its habit up by id.
  const WindowReport report = engine.windowReport(month, month.range());
  for (const auto& habit : habits) {
    // A habit the report has no entry for becomes an empty tally and so gets a dash, but keeps its
    // row.
    const auto found = report.perHabit.find(habit->id());
    const Tally t = groupedTotal(found == report.perHabit.end() ? std::nullopt
                                                                : std::optional<GroupedTally>(found->second));
    // Future marks do not enter this count: 3 done, 2 missed and 4 future read as 3 of 5.
    const std::int64_t planned = due(t);
    list.rows.push_back({habit, habit->archivedFromKey().has_value(),
                         planned >= 1 ? localizedFormat("%lld из %lld", {t.done, planned}) : std::string("—")});
  }
  return list;
}

}  // namespace quelto
