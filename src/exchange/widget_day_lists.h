#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "domain/completion_mark.h"
#include "domain/local_date.h"
#include "domain/mark_version.h"
#include "domain/period_calendar.h"
#include "domain/uuid.h"
#include "exchange/widget_payload.h"

namespace quelto {

class Goal;
class GoalStep;
class Habit;
class ModelContext;
class StatsEngine;

// The habit side of one publish run, gathered once and read by the day
// lists and the goal entries.
struct WidgetHabitActivity {
  std::vector<std::shared_ptr<Habit>> habits;
  std::vector<CompletionMark> marks;
  LocalDate today;
  PeriodCalendar calendar;
  // Today's newest change stamp per habit (todayStamps).
  std::unordered_map<Uuid, MarkVersion> stamps;
};

// How many days the following days' engines look back.
inline constexpr std::int64_t kDayListLookBackDays = 45;

// Seven lists: today's, then the six following days'. Today's engine takes
// every mark; each following day's engine, which takes that day as its
// today, only the marks of the last 45 days, enough for its week and month.
std::vector<WidgetDayList> makeDayLists(const WidgetHabitActivity& activity);

// One day's list: the habits due that day, then those counted by that
// day's week, then by its month, each in the given order, with the done and
// planned counters of the due ones. `engine.today()` is `day`; `stamps` is
// empty except for today.
WidgetDayList makeDayList(LocalDate day, const std::vector<std::shared_ptr<Habit>>& habits, const StatsEngine& engine,
                          const std::unordered_map<Uuid, MarkVersion>& stamps);

// Each habit's newest change stamp of `day` (a later time wins, then the
// greater device text); rows whose key is not "<UUID>|<day key>" are ignored.
std::unordered_map<Uuid, MarkVersion> todayStamps(LocalDate day, const ModelContext& context);

// A goal counts as achieved: its status says so, or its fraction is
// 0.999999 or more.
bool isGoalAchieved(const Goal& goal, std::optional<double> fraction);

// The stable orders of the widgets: pinned goals first by their pin, then
// by sort order; habits by sort order; required steps first, then by sort order.
void sortGoalsForWidgets(std::vector<std::shared_ptr<Goal>>& goals);
void sortHabitsForWidgets(std::vector<std::shared_ptr<Habit>>& habits);
void sortStepsForWidgets(std::vector<std::shared_ptr<GoalStep>>& steps);

}  // namespace quelto
