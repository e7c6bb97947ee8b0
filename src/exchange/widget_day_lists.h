#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "domain/local_date.h"
#include "domain/mark_version.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "domain/uuid.h"
#include "exchange/widget_payload.h"

namespace quelto {

class Goal;
class GoalStep;
class Habit;
class ModelContext;

// The habit side of one publish run, gathered once and read by the day
// lists and the goal entries.
struct WidgetHabitActivity {
  std::vector<std::shared_ptr<Habit>> habits;
  // The engine of every habit and mark, for `today` and `calendar`.
  StatsEngine engine;
  LocalDate today;
  PeriodCalendar calendar;
  // Today's newest change stamp per habit (todayStamps).
  std::unordered_map<Uuid, MarkVersion> stamps;
};

// Seven lists: today's, then the six following days'. Each following day's
// engine is the activity's engine with that day as its today: it shares the
// marks instead of indexing them again.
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
