#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "mascot/focus_hint.h"

namespace quelto {

class Goal;
class GoalLog;
class GoalTracker;
class Habit;
class StatsEngine;
class TrackerLog;

// The records the focus hints read, as a screen's queries hold them, with
// the window's engine, today and calendar.
struct FocusHintSources {
  const std::vector<std::shared_ptr<Goal>>& goals;
  const std::vector<std::shared_ptr<GoalTracker>>& trackers;
  const std::vector<std::shared_ptr<Habit>>& habits;
  const std::vector<std::shared_ptr<TrackerLog>>& trackerLogs;
  const std::vector<std::shared_ptr<GoalLog>>& goalLogs;
  const StatsEngine& engine;
  LocalDate today;
  PeriodCalendar calendar;
};

// One hint per goal of the category (every goal without one) that is not
// started or in progress and has a quick action, in the goals' order.
std::vector<HintCandidate> buildFocusHints(const std::optional<std::string>& category, const FocusHintSources& sources);

// The hint a stored focus names, looked up directly among the goal's own
// steps, plan actions and eligible habits; none when the goal is gone or
// paused, the action is gone or no longer eligible, the key does not parse,
// or the goal is achieved and the action not done.
std::optional<HintCandidate> resolveFocus(const ToviFocus& focus, const FocusHintSources& sources);

// "Осталось …" of a savings goal with a target and at least one log, while
// the saved amount is below the target.
std::optional<std::string> resultHintDetail(const Goal& goal, const std::vector<std::shared_ptr<GoalLog>>& goalLogs);

// Whether a plan action counts as done today (or in its current period) and
// what is still missing of its plan.
std::pair<bool, std::optional<std::string>> trackerHintState(const GoalTracker& tracker,
                                                             const std::vector<std::shared_ptr<TrackerLog>>& logs,
                                                             LocalDate today, const PeriodCalendar& calendar);

}  // namespace quelto
