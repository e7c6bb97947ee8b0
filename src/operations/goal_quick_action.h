#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/uuid.h"

namespace quelto {

class Goal;
class GoalStep;
class GoalTracker;
class Habit;
class ModelContext;

// A goal's one quick action, the single tap of a pinned-goal card, a focus
// hint or the goal widget: record an entry of a plan action, tick a step,
// mark a linked habit, or enter a measurement or contribution of the result.
// Running it is the caller's business.
class GoalQuickAction {
 public:
  enum class Kind { tracker, step, habit, result };

  // Preconditions: the records are not null.
  static GoalQuickAction tracker(std::shared_ptr<GoalTracker> tracker);
  static GoalQuickAction step(std::shared_ptr<GoalStep> step);
  static GoalQuickAction habit(std::shared_ptr<Habit> habit);
  static GoalQuickAction result();

  Kind kind() const { return kind_; }
  // The record the action works on; null for the other kinds.
  const std::shared_ptr<GoalTracker>& trackerRecord() const { return tracker_; }
  const std::shared_ptr<GoalStep>& stepRecord() const { return step_; }
  const std::shared_ptr<Habit>& habitRecord() const { return habit_; }

  // The button title of a tracker, step or habit action in the interface
  // language: the plan action's own quick-action title, "Отметить шаг", or
  // "Отметить: " + the habit's title. Empty for `result`, whose title
  // depends on the goal (see makeQuickActionVerb).
  std::string title() const;

  // Same kind and same records (by identity).
  friend bool operator==(const GoalQuickAction&, const GoalQuickAction&) = default;

 private:
  GoalQuickAction(Kind kind, std::shared_ptr<GoalTracker> tracker, std::shared_ptr<GoalStep> step,
                  std::shared_ptr<Habit> habit);

  Kind kind_;
  std::shared_ptr<GoalTracker> tracker_;
  std::shared_ptr<GoalStep> step_;
  std::shared_ptr<Habit> habit_;
};

// The goal's quick action, or none. `trackers` and `habits` are every plan
// action and habit the caller holds; those of the goal are picked here (plan
// actions by ascending sort order; habits of the goal that are not archived,
// not limit habits and not health-fed, by ascending sort order; equal sort
// orders keep the given order).
//
// The stored choice (`Goal::quickActionRaw`: "result", "step",
// "tracker:<ID>", "habit:<ID>", identifiers upper case, exact match) holds
// while it still leads to an action; otherwise, and for any other text, the
// action is chosen automatically: the result entry for a kind with a log
// (savings, change, target); for a manual goal or one without an open step
// the first plan action, else the open step, else the first habit; else the
// open step.
std::optional<GoalQuickAction> resolveGoalQuickAction(const Goal& goal,
                                                      const std::vector<std::shared_ptr<GoalTracker>>& trackers,
                                                      const std::vector<std::shared_ptr<Habit>>& habits);

// The button text of `action` for `goal`: for `result` the kind's log action
// ("Добавить взнос", "Записать замер") or "Записать"; otherwise its title.
std::string makeQuickActionVerb(const GoalQuickAction& action, const Goal& goal);

// The goal's first step that is not done, required steps before optional
// ones, each by ascending sort order; none when every step is done.
std::shared_ptr<GoalStep> findNextOpenStep(const Goal& goal);

// Whether the habit can be ticked from a quick action: not a limit habit and
// not health-fed.
bool habitAllowsQuickMark(const Habit& habit);

// Whether the habit has a mark that came from health data.
bool hasHealthCompletions(const Uuid& habitID, const ModelContext& context);

}  // namespace quelto
