#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "domain/day_cell_state.h"
#include "domain/habit_timer_state.h"
#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/obligation.h"
#include "domain/period_kind.h"

namespace quelto {

class Goal;
class GoalStep;
class Habit;
class StatsEngine;
struct DayGoalStep;
struct PeriodTask;

// What a habit row of a day shows: the state glyph and whether it acts,
// the title and status line, and the trailing control. Tick habits use the
// check form (`isAmountRow` false), counted and limit habits the amount form.
struct HabitRowModel {
  enum class Trailing { badge, timer, plus };

  bool isAmountRow = false;
  DayCellState state = DayCellState::pending;
  // The green arc of a counted habit's glyph; none otherwise.
  std::optional<double> fraction;
  bool markEnabled = false;
  std::string title;
  std::string iconName;
  std::string colorName;

  // The status line when no live timer is shown (empty: no line for a check
  // row, an empty line for an amount row).
  std::string statusLine;
  bool statusLineFailed = false;  // drawn in the failed ink (a skipped day)
  // The amount row's status text (its progress), used by the live line.
  std::string statusText;
  // The timer shown live on this row: running, or paused with seconds banked.
  std::optional<HabitTimerState> liveTimer;

  Trailing trailing = Trailing::badge;
  std::string plusLabel;  // "+5"
  std::string timerSymbol;  // "play.circle.fill" or "pause.circle.fill"

  // Accessibility.
  std::string markLabel;
  std::string markHint;
  std::string markValue;
  std::string trailingLabel;  // the plus or timer button's label

  // The live line at `now`: the timer's counted time, " · " and the status
  // text. Precondition: `liveTimer` is set.
  std::string liveLine(Instant now) const;

  friend bool operator==(const HabitRowModel&, const HabitRowModel&) = default;
};

// Whether a mark control acts for a state: done, missed, skipped and pending.
bool canMark(DayCellState state);

// The check row's second line: the habit's category and the summary of its
// rule in force on `date`, the non-empty ones joined by " · "; none when
// both are empty.
std::optional<std::string> checkRowSubtitle(const Habit& habit, LocalDate date);

// The row of a tick habit.
HabitRowModel checkRowModel(const Habit& habit, DayCellState state, const std::optional<std::string>& subtitle);

// The row of a counted or limit habit on `date` with the day's `amount`
// (thousandths) and the habit's timer, if any.
HabitRowModel amountRowModel(const Habit& habit, LocalDate date, LocalDate today, DayCellState state,
                             std::int64_t amount, const std::optional<std::string>& note,
                             const std::optional<HabitTimerState>& timer);

// A day row: the amount form for "atLeast" and "atMost", the check form for
// any other measure, with the state and amount from `engine`.
HabitRowModel dayHabitRowModel(const Habit& habit, LocalDate date, LocalDate today, const StatsEngine& engine,
                               const std::optional<HabitTimerState>& timer);

// The state of a week or month task's row on `date`: future after today;
// inactive on a day the habit is not active unless the task is done there
// (no mark could be made that day); else the period's state (target below
// 2) or the day's (several times a week).
DayCellState periodTaskRowState(const PeriodTask& task, LocalDate date, LocalDate today, const StatsEngine& engine);
// The second line of a task whose target is below 2.
std::string periodTaskState(const Obligation& obligation, PeriodKind unit);
// A task's row: its state, its second line (the obligation's state, or the
// week's count for several times a week) and the form of its measure.
HabitRowModel periodTaskRowModel(const PeriodTask& task, PeriodKind unit, LocalDate date, LocalDate today,
                                 const StatsEngine& engine, const std::optional<HabitTimerState>& timer);

// A goal step's row.
struct GoalStepRowModel {
  DayCellState state = DayCellState::pending;
  bool enabled = true;
  bool done = false;
  std::string title;
  std::string line;  // the goal's title, and the planned day when overdue
  std::string markLabel;

  friend bool operator==(const GoalStepRowModel&, const GoalStepRowModel&) = default;
};
GoalStepRowModel goalStepRowModel(const DayGoalStep& item, LocalDate date, LocalDate today);

}  // namespace quelto
