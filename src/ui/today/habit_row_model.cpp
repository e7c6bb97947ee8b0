/*
 * Turns a habit, a date and the engine's answers into plain row values, with no drawing and no
 * stored state. Day rows and period task rows both work out a `DayCellState` first, then branch on
 * the raw measure: "atLeast" and "atMost" go to `amountRowModel`, other values to `checkRowModel`.
 * They differ in where the state and the extra text come from: the day and the habit itself, or
 * the period's obligation. Goal steps take a separate, simpler path that needs no engine.
 */
#include "ui/today/habit_row_model.h"

#include <vector>

#include "domain/date_texts.h"
#include "domain/habit_plan.h"
#include "domain/habit_quantity.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/schedule_texts.h"
#include "domain/stats_engine.h"
#include "domain/tracker_spec.h"
#include "domain/unit_words.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "ui/today/day_lists.h"
#include "ui/today/habit_amount_sheet_model.h"

namespace quelto {
namespace {

// Skips empty parts, so no stray separator appears: "A", "", "B" gives "A · B", and all-empty
// input gives an empty string.
std::string joined(const std::vector<std::string>& parts) {
  std::string result;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    if (!result.empty()) result += " · ";
    result += part;
  }
  return result;
}

std::string markLabelOf(const std::string& title, DayCellState state) {
  // The parameter `title` hides the function of that name, hence the `quelto::` qualifier.
  return localizedFormat("%@: %@", {title, quelto::title(state)});
}

// Whether the timer counts for the row of `date`: started that day, or
// started earlier and shown on today's row.
bool timerBelongsTo(const HabitTimerState& timer, LocalDate date, LocalDate today) {
  // For a timer started on the 3rd with today the 5th, the rows of the 3rd and the 5th match, and
  // the 4th does not.
  return timer.dayKey == date.dayKey() || (date == today && timer.dayKey < date.dayKey());
}

}  // namespace

std::string HabitRowModel::liveLine(Instant now) const {
  return durationText(liveTimer ? liveTimer->elapsedSeconds(now) : 0) + " · " + statusText;
}

bool canMark(DayCellState state) {
  return state == DayCellState::done || state == DayCellState::missed || state == DayCellState::skipped ||
         state == DayCellState::pending;
}

std::optional<std::string> checkRowSubtitle(const Habit& habit, LocalDate date) {
  const HabitPlan plan = habit.plan();
  const ScheduleRule* rule = plan.rule(date);
  // `rule` is null when the plan has none for the date; the empty text in its place is then
  // dropped by `joined`.
  std::string text = joined({habit.category(), rule != nullptr ? summary(*rule) : std::string()});
  if (text.empty()) return std::nullopt;
  return text;
}

HabitRowModel checkRowModel(const Habit& habit, DayCellState state, const std::optional<std::string>& subtitle) {
  HabitRowModel row;
  row.state = state;
  row.markEnabled = canMark(state);
  row.title = habit.title();
  row.iconName = habit.iconName();
  row.colorName = habit.colorName();
  row.statusLine = subtitle.value_or(std::string());
  row.markLabel = markLabelOf(habit.title(), state);
  row.markHint = row.markEnabled ? localized("Изменить отметку") : std::string();
  return row;
}

HabitRowModel amountRowModel(const Habit& habit, LocalDate date, LocalDate today, DayCellState state,
                             std::int64_t amount, const std::optional<std::string>& note,
                             const std::optional<HabitTimerState>& timer) {
  HabitRowModel row;
  row.isAmountRow = true;
  // Asked for `date` rather than today, so target, step and measure are the ones the habit gives
  // for the shown day.
  const HabitQuantity quantity = habit.quantity(date);
  const bool healthFed = habit.isHealthFed();
  const bool limit = quantity.measure == HabitMeasure::atMost;
  row.state = state;
  row.title = habit.title();
  row.iconName = habit.iconName();
  row.colorName = habit.colorName();
  if (quantity.measure == HabitMeasure::atLeast) {
    row.fraction = HabitQuantity::fraction(amount, HabitMeasure::atLeast, quantity.target);
  }
  row.markEnabled = canMark(state) && !healthFed;
  row.statusText = quantity.limitStatusText(amount);

  row.markLabel = markLabelOf(habit.title(), state);
  row.markValue = row.statusText;
  if (healthFed) {
    row.markHint = localized("Заполняется из «Здоровья»");
  } else if (!canMark(state)) {
    row.markHint.clear();
  } else if (limit) {
    // For a limit, `skipped` stands for a recorded lapse, so the hint offers to take it back.
    row.markHint = localized(state == DayCellState::skipped ? "Снять срыв" : "Записать срыв");
  } else {
    row.markHint = localized(state == DayCellState::done ? "Снять запись дня" : "Отметить норму целиком");
  }

  // The branches are ordered: a badge wins whenever nothing may be added, including a limit whose
  // target is 0. The timer comes next and needs a timed `atLeast` habit on today's row; the same
  // habit on yesterday's row falls through to plus.
  if (healthFed || date > today || !canMark(state) || (limit && quantity.target < 1)) {
    row.trailing = HabitRowModel::Trailing::badge;
  } else if (quantity.measure == HabitMeasure::atLeast && quantity.timed && date == today) {
    row.trailing = HabitRowModel::Trailing::timer;
    row.timerSymbol = timer && timer->isRunning() ? "pause.circle.fill" : "play.circle.fill";
    row.trailingLabel = localizedFormat("Таймер: %@", {habit.title()});
  } else {
    row.trailing = HabitRowModel::Trailing::plus;
    const std::int64_t step = HabitQuantity::defaultStep(quantity.target, quantity.step, quantity.timed);
    // The label shows the raw step, while the spoken text below first passes it through
    // `shownAmount`.
    row.plusLabel = signedMilliValueText(step, "");
    // The step is spoken the way the amount field shows a timed amount. A
    // unit the person typed cannot agree with the number ("1 стаканов"), so
    // it is spoken apart from it.
    const TrackerSpec spec = quantity.trackerSpec();
    const std::int64_t spoken = shownAmount(step, quantity);
    if (spec.style == TrackerStyle::number && !spec.unit.empty() && !isTimeUnit(spec.unit)) {
      row.trailingLabel =
          localizedFormat("Добавить %@ (%@): %@", {milliValueText(spoken, ""), spec.unit, habit.title()});
    } else {
      row.trailingLabel = localizedFormat("Добавить %@: %@", {spec.valueText(spoken), habit.title()});
    }
  }

  // Independent of the trailing control, so a row with a badge or plus can also show a live timer.
  // One paused with nothing banked is left out.
  if (timer && timerBelongsTo(*timer, date, today) && (timer->isRunning() || timer->banked > 0)) {
    row.liveTimer = timer;
  }
  row.statusLine = joined({row.statusText, healthFed ? localized("из «Здоровья»") : std::string(),
                           note.value_or(std::string())});
  row.statusLineFailed = state == DayCellState::skipped;
  return row;
}

HabitRowModel dayHabitRowModel(const Habit& habit, LocalDate date, LocalDate today, const StatsEngine& engine,
                               const std::optional<HabitTimerState>& timer) {
  const DayCellState state = engine.dayState(habit.plan(), date);
  const std::string& measure = habit.measureRaw();
  if (measure == "atLeast" || measure == "atMost") {
    std::optional<std::string> note;
    if (!habit.category().empty()) note = habit.category();
    return amountRowModel(habit, date, today, state, engine.amount(habit.id(), date), note, timer);
  }
  return checkRowModel(habit, state, checkRowSubtitle(habit, date));
}

DayCellState periodTaskRowState(const PeriodTask& task, LocalDate date, LocalDate today, const StatsEngine& engine) {
  if (date > today) return DayCellState::future;
  // A period's mark is made on the shown day, which the habit must be active
  // on; a paused, archived or not yet started day offers no mark (taking a
  // done mark back still works from any day).
  const bool activeToday = task.habit->plan().isActive(date);
  // Two cases pass on an inactive day: the habit is done on that date, or a task with target 1 is
  // already done for its period. With target 3 and no mark on the date the row is inactive, even
  // if the week's count is 3.
  if (!activeToday && !engine.isDone(task.habit->id(), date) &&
      !(task.item.target < 2 && task.item.status == ObligationStatus::done)) {
    return DayCellState::inactive;
  }
  if (task.item.target < 2) return dayCellState(task.item.status);
  // With target 3 and marks on Monday and Tuesday, Tuesday's row is done and Wednesday's is
  // pending, whatever the week's total.
  return engine.isDone(task.habit->id(), date) ? DayCellState::done : DayCellState::pending;
}

std::string periodTaskState(const Obligation& obligation, PeriodKind unit) {
  const bool week = unit == PeriodKind::week;
  switch (obligation.status) {
    case ObligationStatus::done: {
      // A done obligation may carry no completion day; the text then goes without a date.
      if (!obligation.completedOn) return localized("Выполнено");
      const LocalDate day = *obligation.completedOn;
      return localizedFormat("Выполнено: %@", {weekdayDayMonthInSentence(day)});
    }
    case ObligationStatus::missed:
      return localized(week ? "Неделя прошла без отметки" : "Месяц прошёл без отметки");
    case ObligationStatus::skipped: return localized("Не выполнено");
    case ObligationStatus::pending:
      return localized(week ? "Можно отметить до конца недели" : "Можно отметить до конца месяца");
    case ObligationStatus::future:
      return localized(week ? "Неделя ещё не началась" : "Месяц ещё не начался");
  }
  return {};
}

HabitRowModel periodTaskRowModel(const PeriodTask& task, PeriodKind unit, LocalDate date, LocalDate today,
                                 const StatsEngine& engine, const std::optional<HabitTimerState>& timer) {
  const Habit& habit = *task.habit;
  const DayCellState state = periodTaskRowState(task, date, today, engine);
  const std::string line =
      task.item.target < 2
          ? periodTaskState(task.item, unit)
          : localizedFormat("%lld из %lld за неделю · одно выполнение в день", {task.item.completed, task.item.target});
  const std::string& measure = habit.measureRaw();
  if (measure == "atLeast" || measure == "atMost") {
    // The period line goes in as the note, so it follows the amount's status text instead of
    // replacing it.
    return amountRowModel(habit, date, today, state, engine.amount(habit.id(), date), line, timer);
  }
  return checkRowModel(habit, state, line);
}

GoalStepRowModel goalStepRowModel(const DayGoalStep& item, LocalDate date, LocalDate today) {
  GoalStepRowModel row;
  const GoalStep& step = *item.step;
  row.done = step.isDone();
  // The future check comes first: a step already done still shows as future on a later date, while
  // `row.done` and the label keep saying done.
  row.state = date > today ? DayCellState::future : (row.done ? DayCellState::done : DayCellState::pending);
  row.enabled = date <= today;
  row.title = step.title();
  row.line = item.goal->title();
  if (!row.done && step.plannedDayKey()) {
    // Strictly earlier: a step planned for the 5th gets the note on the 6th, not on the 5th. A day
    // key that does not parse leaves just the goal's title.
    if (const auto planned = LocalDate::fromDayKey(*step.plannedDayKey()); planned && *planned < date) {
      row.line = localizedFormat("%@ · запланировано на %@",
                                 {item.goal->title(), cachedDateText(*planned, "dMMMM", kStandaloneFormattingContext)});
    }
  }
  row.markLabel = localizedFormat("%@: %@", {step.title(), localized(row.done ? "выполнен" : "не выполнен")});
  return row;
}

}  // namespace quelto
