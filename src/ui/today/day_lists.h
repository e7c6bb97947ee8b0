#pragma once

#include <memory>
#include <vector>

#include "domain/local_date.h"
#include "domain/obligation.h"
#include "domain/period_kind.h"
#include "domain/tally.h"

namespace quelto {

class Goal;
class GoalStep;
class Habit;
class StatsEngine;

// The lists and counts behind one day's body: which habits are the day's
// rows, which are resting that day, the week's and month's tasks, the goal
// steps of the day and the figures of the summary card. Pure functions of
// the day, the records (each list sorted by `sortOrder`) and the statistics
// engine; every list keeps the order of the records it starts from. No
// function writes anything.

using HabitList = std::vector<std::shared_ptr<Habit>>;
using GoalList = std::vector<std::shared_ptr<Goal>>;

// A habit's obligation in the week or month that contains the shown day.
struct PeriodTask {
  std::shared_ptr<Habit> habit;
  Obligation item;
};

// A goal step listed on a day, with its goal.
struct DayGoalStep {
  std::shared_ptr<GoalStep> step;
  std::shared_ptr<Goal> goal;
};

// The figures of the day summary card.
struct DaySummary {
  Tally tally;    // the day's scheduled habits by state
  Tally weekly;   // the week's tasks, in units
  Tally monthly;  // the month's tasks, in units
  // Whether the mascot's parts belong on the card: only on today.
  bool showsMascot = false;
  // Whether some habit other than a limit habit is active and scheduled.
  bool hasAction = false;
};

// The habits active on `date` whose rule in force schedules that very day
// (daily, or a listed weekday); weekly and monthly habits never.
HabitList dayHabits(const HabitList& allHabits, LocalDate date);

// The habits active on `date` under a daily or weekdays rule that does not
// schedule the day (in practice weekday habits resting that day).
HabitList restDayHabits(const HabitList& allHabits, LocalDate date);

// The habits that owe something in the week (cut by the engine's calendar)
// or the month containing `date`, with their obligations. A day unit gives
// nothing.
std::vector<PeriodTask> periodTasks(const HabitList& allHabits, PeriodKind unit, LocalDate date,
                                    const StatsEngine& engine);

// The goal steps of `date`: steps of goals not achieved with a valid planned
// day. On a day other than `today` those planned for it; on `today` those
// planned for today, the open ones planned earlier and those done today.
std::vector<DayGoalStep> goalStepsOfDay(const GoalList& goals, LocalDate date, LocalDate today);

// The day's counts over every plan of the engine (archived habits
// included), each plan at most once: future after the engine's today, else
// done, skipped (a lapse), missed (past) or pending (today). Plans inactive
// on the day or whose rule does not schedule it are left out.
Tally dayTally(const StatsEngine& engine, LocalDate date);

// The summary card's figures for `date`.
DaySummary daySummary(const HabitList& allHabits, LocalDate date, const StatsEngine& engine);
// The same from the week's and month's `periodTasks` of `date`, for a
// caller that already holds them.
DaySummary daySummary(const std::vector<PeriodTask>& weekTasks, const std::vector<PeriodTask>& monthTasks,
                      LocalDate date, const StatsEngine& engine);

// Counts tasks in units: a target below 2 once by its status; otherwise the
// done days (at most the target) as done and what is left of the target by
// the status (done and pending both as pending).
Tally obligationTally(const std::vector<PeriodTask>& tasks);

}  // namespace quelto
