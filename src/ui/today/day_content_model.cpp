/*
 * Decides what one day's body shows, without touching widgets. The habits are filtered by day,
 * week and month, and the resulting tasks feed the summary, so the card and the sections agree.
 * With no habits at all, those parts keep their defaults and the first-habit card is shown
 * instead.
 */
#include "ui/today/day_content_model.h"

#include "domain/date_texts.h"
#include "domain/day_range.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "store/habit.h"

namespace quelto {
namespace {

bool contains(const DayRange& range, LocalDate day) { return range.start() <= day && day <= range.end(); }

}  // namespace

std::optional<std::string> dayHabitsFooter(const HabitList& allHabits, LocalDate date, LocalDate today) {
  if (date > today) return localized("Будущие дни отметить нельзя — можно посмотреть план.");
  // Checked before the past-day hint, so resting habits are named on today too, and on a past day
  // they replace the hint.
  const HabitList resting = restDayHabits(allHabits, date);
  if (!resting.empty()) {
    std::string titles;
    for (const auto& habit : resting) {
      if (!titles.empty()) titles += ", ";
      titles += habit->title();
    }
    return localizedFormat("Не запланировано на этот день: %@.", {titles});
  }
  if (date < today) {
    return localized(
        "Прошлые дни можно исправить: нажмите на чекбокс. Чтобы отметить «Не выполнено», нажмите на строку правой "
        "кнопкой мыши.");
  }
  return std::nullopt;
}

DayContentModel dayContentModel(const HabitList& allHabits, const GoalList& goals, LocalDate date, LocalDate today,
                                const StatsEngine& engine, PeriodCalendar calendar, bool canAdd) {
  DayContentModel model;
  model.date = date;
  model.today = today;
  model.showsSummary = !allHabits.empty();
  model.showsFirstHabitCard = allHabits.empty();
  if (model.showsSummary) {
    model.dayHabits = dayHabits(allHabits, date);
    // Today gets the quick-add row even when `canAdd` is false; the flag matters only on other
    // days.
    model.addControl = date == today ? DayContentModel::AddControl::quickAdd
                       : canAdd      ? DayContentModel::AddControl::addButton
                                     : DayContentModel::AddControl::none;
    model.habitsFooter = dayHabitsFooter(allHabits, date, today);
    model.weekTasks = periodTasks(allHabits, PeriodKind::week, date, engine);
    model.monthTasks = periodTasks(allHabits, PeriodKind::month, date, engine);
    // The summary counts the same tasks the sections list.
    model.summary = daySummary(model.weekTasks, model.monthTasks, date, engine);
    const DayRange week = calendar.weekRange(date);
    // Both ends count: if today's week is 10 to 16, day 16 is still this week and day 17 gets a
    // range. The tasks were cut by `engine.calendar()`, so `calendar` must start weeks on the same
    // day.
    model.weekHeader = contains(calendar.weekRange(today), date)
                           ? localized("На этой неделе")
                           : localizedFormat("Неделя %@", {dayRangeText(week)});
    model.monthHeader = date.year() == today.year() && date.month() == today.month()
                            ? localized("В этом месяце")
                            : inMonthPhrase(date.month());
  }
  // Outside the habit check, so goal steps appear even when there are no habits.
  model.goalSteps = goalStepsOfDay(goals, date, today);
  return model;
}

}  // namespace quelto
