/*
 * Decides which single action a goal offers and what its button says. The caller's records are
 * first narrowed to those of the goal and sorted, then the stored choice is tried against these
 * narrowed lists, and the automatic order takes over when it leads nowhere. The resulting value
 * object holds the chosen record, from which the button text is made. Nothing is written to the
 * store.
 */
#include "operations/goal_quick_action.h"

#include <algorithm>
#include <utility>

#include "domain/goal_kind.h"
#include "domain/localization.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {
namespace {

constexpr std::string_view kResultChoice = "result";
constexpr std::string_view kStepChoice = "step";
constexpr std::string_view kTrackerPrefix = "tracker:";
constexpr std::string_view kHabitPrefix = "habit:";

// The sort has to be stable: the automatic choice takes the front record, so ties must not change
// the button from one call to the next.
template <class T>
void sortBySortOrder(std::vector<std::shared_ptr<T>>& records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
}

std::vector<std::shared_ptr<GoalTracker>> trackersOf(const Goal& goal,
                                                     const std::vector<std::shared_ptr<GoalTracker>>& all) {
  std::vector<std::shared_ptr<GoalTracker>> result;
  for (const auto& tracker : all) {
    if (tracker->goalID() == goal.id()) result.push_back(tracker);
  }
  sortBySortOrder(result);
  return result;
}

std::vector<std::shared_ptr<Habit>> habitsOf(const Goal& goal, const std::vector<std::shared_ptr<Habit>>& all) {
  std::vector<std::shared_ptr<Habit>> result;
  for (const auto& habit : all) {
    // Having an archive day at all excludes the habit, whether that day is past or still to come.
    if (habit->goalID() == goal.id() && !habit->archivedFromKey() && habitAllowsQuickMark(*habit)) {
      result.push_back(habit);
    }
  }
  sortBySortOrder(result);
  return result;
}

// The goal's kind; a text that names no kind counts as steps.
GoalKind kindOf(const Goal& goal) { return GoalKind::fromRawValue(goal.kindRaw()).value_or(GoalKind::steps); }

// Builds the full stored form of each record and compares whole texts instead of parsing the
// identifier. A malformed identifier therefore matches nothing and gives null, just like one whose
// record was filtered out earlier.
template <class T>
std::shared_ptr<T> chosenByPrefix(const std::string& stored, std::string_view prefix,
                                  const std::vector<std::shared_ptr<T>>& records) {
  for (const auto& record : records) {
    if (stored == std::string(prefix) + record->id().toString()) return record;
  }
  return nullptr;
}

}  // namespace

// Private, so that the factories alone pair a kind with its record. title() relies on this when it
// dereferences the record of its kind without a null check.
GoalQuickAction::GoalQuickAction(Kind kind, std::shared_ptr<GoalTracker> tracker, std::shared_ptr<GoalStep> step,
                                 std::shared_ptr<Habit> habit)
    : kind_(kind), tracker_(std::move(tracker)), step_(std::move(step)), habit_(std::move(habit)) {}

GoalQuickAction GoalQuickAction::tracker(std::shared_ptr<GoalTracker> tracker) {
  return GoalQuickAction(Kind::tracker, std::move(tracker), nullptr, nullptr);
}

GoalQuickAction GoalQuickAction::step(std::shared_ptr<GoalStep> step) {
  return GoalQuickAction(Kind::step, nullptr, std::move(step), nullptr);
}

GoalQuickAction GoalQuickAction::habit(std::shared_ptr<Habit> habit) {
  return GoalQuickAction(Kind::habit, nullptr, nullptr, std::move(habit));
}

GoalQuickAction GoalQuickAction::result() { return GoalQuickAction(Kind::result, nullptr, nullptr, nullptr); }

std::string GoalQuickAction::title() const {
  switch (kind_) {
    case Kind::tracker:
      return tracker_->quickActionTitle();
    case Kind::step:
      return localized("Отметить шаг");
    case Kind::habit:
      return localizedFormat("Отметить: %@", {habit_->title()});
    case Kind::result:
      break;
  }
  return {};
}

// Both lists are filtered before the stored choice is read, so a stored habit that has since been
// archived or moved to another goal can no longer be chosen.
std::optional<GoalQuickAction> resolveGoalQuickAction(const Goal& goal,
                                                      const std::vector<std::shared_ptr<GoalTracker>>& trackers,
                                                      const std::vector<std::shared_ptr<Habit>>& habits) {
  const auto goalTrackers = trackersOf(goal, trackers);
  const auto goalHabits = habitsOf(goal, habits);
  const auto openStep = findNextOpenStep(goal);
  const GoalKind kind = kindOf(goal);
  const bool hasLog = kind.logActionTitle().has_value();

  const std::string& stored = goal.quickActionRaw();
  if (stored == kResultChoice) {
    // Without a log for this kind the branch ends with no return, and control falls through to the
    // automatic choice below. The other stored choices do the same when their record is gone.
    if (hasLog) return GoalQuickAction::result();
  } else if (stored == kStepChoice) {
    if (openStep) return GoalQuickAction::step(openStep);
  } else if (stored.starts_with(kTrackerPrefix)) {
    if (auto tracker = chosenByPrefix(stored, kTrackerPrefix, goalTrackers)) return GoalQuickAction::tracker(tracker);
  } else if (stored.starts_with(kHabitPrefix)) {
    if (auto habit = chosenByPrefix(stored, kHabitPrefix, goalHabits)) return GoalQuickAction::habit(habit);
  }

  if (hasLog) return GoalQuickAction::result();
  // A manual goal with two plan actions and an open step gets its first plan action; a steps goal
  // with the same records gets the step.
  if (kind == GoalKind::manual || !openStep) {
    if (!goalTrackers.empty()) return GoalQuickAction::tracker(goalTrackers.front());
    // Reached with an open step only for a manual goal without plan actions, since other kinds
    // enter this block only when no step is open.
    if (openStep) return GoalQuickAction::step(openStep);
    if (!goalHabits.empty()) return GoalQuickAction::habit(goalHabits.front());
    return std::nullopt;
  }
  // The block above has returned in every case without an open step, so the step is not null here.
  return GoalQuickAction::step(openStep);
}

std::string makeQuickActionVerb(const GoalQuickAction& action, const Goal& goal) {
  if (action.kind() != GoalQuickAction::Kind::result) return action.title();
  // resolveGoalQuickAction offers a result only for kinds with a log title; the fallback text
  // covers a result action built directly for another kind.
  return kindOf(goal).logActionTitle().value_or(localized("Записать"));
}

std::shared_ptr<GoalStep> findNextOpenStep(const Goal& goal) {
  auto steps = goal.orderedSteps();
  // Partitioning a local copy leaves the goal's own order alone, and being stable it keeps the
  // sort order inside both groups. Optional A, required B, optional C, required D become B, D, A,
  // C; with B done, the answer is D.
  std::stable_partition(steps.begin(), steps.end(), [](const auto& step) { return step->isRequired(); });
  const auto open = std::find_if(steps.begin(), steps.end(), [](const auto& step) { return !step->isDone(); });
  return open == steps.end() ? nullptr : *open;
}

// Compares the raw text, so a measure text that is not recognised still allows the mark.
bool habitAllowsQuickMark(const Habit& habit) { return habit.measureRaw() != "atMost" && !habit.isHealthFed(); }

// A mark of any day counts, done or not. One that was later replaced by hand no longer does,
// because the replacement carries a different source.
bool hasHealthCompletions(const Uuid& habitID, const ModelContext& context) {
  return !context
              .fetch<Completion>([&](const Completion& row) {
                return row.habitID() == habitID && row.sourceRaw() == Completion::kHealthSource;
              })
              .empty();
}

}  // namespace quelto
