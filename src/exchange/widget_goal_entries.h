#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "domain/uuid.h"
#include "exchange/widget_payload.h"

namespace quelto {

class Goal;
class GoalLog;
class GoalTracker;
class Habit;
class TrackerLog;
struct GoalProgressSummary;

// What the goal entries read of one publish run besides the goals.
struct WidgetGoalInputs {
  std::vector<std::shared_ptr<Habit>> habits;
  // The engine of every habit and mark for `today` and `calendar`: the one
  // the last save updated, never one built for the run.
  StatsEngine engine;
  std::vector<std::shared_ptr<GoalTracker>> trackers;
  std::vector<std::shared_ptr<TrackerLog>> trackerLogs;
  // Each goal's logs, in store order.
  std::unordered_map<Uuid, std::vector<std::shared_ptr<GoalLog>>> goalLogs;
  LocalDate today;
  PeriodCalendar calendar;
  // The habits that reached a ten-day streak exactly today, when the run
  // knows them; otherwise each goal asks the engine.
  std::optional<std::unordered_set<Uuid>> hatTricks;

  // The logs of the goal `goalID` (none: empty).
  const std::vector<std::shared_ptr<GoalLog>>& logsOf(const Uuid& goalID) const;
};

// One goal's widget entry: its summary, flags, state now with the mascot's
// pose, and the quick action with the state it leads to. `engine` is the
// run's engine over every habit and mark, with the run's today.
WidgetGoal makeWidgetGoal(const Goal& goal, const std::unordered_set<Uuid>& photoGoals, const StatsEngine& engine,
                          const WidgetGoalInputs& inputs);

// The state now and the quick action (with its flipped state when it
// toggles a done state).
std::pair<WidgetGoalState, std::optional<WidgetAction>> goalStateAndAction(const Goal& goal,
                                                                           const GoalProgressSummary& summary,
                                                                           const StatsEngine& engine,
                                                                           const WidgetGoalInputs& inputs);

// The goal's fraction without what happened on or after `day`.
std::optional<double> earlierFraction(const Goal& goal, const std::vector<std::shared_ptr<GoalLog>>& logs,
                                      LocalDate day);

// Every thresholded plan action of the goal meets its threshold in today's
// period (false without any).
bool planTrackersMet(const Goal& goal, const WidgetGoalInputs& inputs);

// A habit reached a ten-day streak exactly on `day`.
bool hasHatTrick(const StatsEngine& engine, const std::vector<std::shared_ptr<Habit>>& habits, LocalDate day);

}  // namespace quelto
