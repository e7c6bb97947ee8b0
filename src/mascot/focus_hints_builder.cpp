/*
 * Turns goals and their steps, habits, trackers and logs into hint candidates for the mascot. Two
 * routes share the same builders: buildFocusHints walks the goals and lets each goal's quick
 * action pick one hint, while resolveFocus starts from a stored key and looks for the exact record
 * it names. Each builder fills the goal's fields through baseHint and then adds what its kind of
 * action knows, such as the subject, done state or missing amount. The sources are only read, so a
 * hint is a snapshot that has to be rebuilt after a record changes.
 */
#include "mascot/focus_hints_builder.h"

#include <algorithm>
#include <cstdint>

#include "domain/decimal.h"
#include "domain/goal_kind.h"
#include "domain/goal_log_item.h"
#include "domain/goal_status.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/period.h"
#include "domain/stats_engine.h"
#include "domain/tracker_entry.h"
#include "operations/goal_quick_action.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/tracker_log.h"

namespace quelto {
namespace {

// A raw status that names no case counts as not started.
GoalStatus statusOf(const Goal& goal) {
  return GoalStatus::fromRawValue(goal.statusRaw()).value_or(GoalStatus::notStarted);
}

// A raw kind that names no case is treated as steps. resolveFocus asks this before it accepts a
// "result" key, so a goal whose kind has no log action cannot show one.
bool hasLogAction(const Goal& goal) {
  return GoalKind::fromRawValue(goal.kindRaw()).value_or(GoalKind::steps).logActionTitle().has_value();
}

HintCandidate baseHint(const Goal& goal, HintAction action, std::string verb) {
  HintCandidate hint;
  hint.goalID = goal.id();
  hint.goalTitle = goal.title();
  hint.action = action;
  hint.verb = std::move(verb);
  hint.isPinned = goal.pinnedOrder().has_value();
  // An unpinned goal gets 0 here, so the number means something only together with isPinned.
  hint.pinOrder = goal.pinnedOrder().value_or(0);
  // This is an equality, not a threshold: a raw priority of 3 would not count as high.
  hint.isHighPriority = goal.priorityRaw() == 2;
  hint.deadlineKey = goal.deadlineKey();
  hint.sortOrder = goal.sortOrder();
  return hint;
}

HintCandidate stepHint(const Goal& goal, const GoalStep& step) {
  HintCandidate hint =
      baseHint(goal, HintAction::step(step.id()), localized("Отметить шаг"));
  hint.subject = step.title();
  hint.isDone = step.isDone();
  return hint;
}

HintCandidate habitHint(const Goal& goal, const Habit& habit, const FocusHintSources& sources) {
  HintCandidate hint =
      baseHint(goal, HintAction::habit(habit.id()), localizedFormat("Отметить: %@", {habit.title()}));
  hint.subject = habit.title();
  hint.isDone = sources.engine.isDone(habit.id(), sources.today);
  return hint;
}

// The done flag and the missing-amount text come from one trackerHintState call, so they cannot
// disagree about the same logs.
HintCandidate trackerHint(const Goal& goal, const GoalTracker& tracker, const FocusHintSources& sources) {
  HintCandidate hint = baseHint(goal, HintAction::tracker(tracker.id(), tracker.spec().style), tracker.quickActionTitle());
  hint.subject = tracker.title();
  auto [done, detail] = trackerHintState(tracker, sources.trackerLogs, sources.today, sources.calendar);
  hint.isDone = done;
  hint.detail = std::move(detail);
  return hint;
}

HintCandidate resultHint(const Goal& goal, const FocusHintSources& sources) {
  HintCandidate hint = baseHint(goal, HintAction::result(), makeQuickActionVerb(GoalQuickAction::result(), goal));
  hint.detail = resultHintDetail(goal, sources.goalLogs);
  return hint;
}

// The conditions a habit must meet before resolveFocus accepts it for a stored key. The archive
// key is not compared with today: having one at all rules the habit out.
bool isEligibleHabit(const Habit& habit, const Goal& goal) {
  return habit.goalID() == goal.id() && !habit.archivedFromKey() && habit.measureRaw() != "atMost" &&
         !habit.isHealthFed();
}

// A log whose day key names no valid day is kept under the default date instead of being dropped,
// so its value still reaches the calculation.
LocalDate dayOrEpoch(std::int64_t key) { return LocalDate::fromDayKey(key).value_or(LocalDate()); }

}  // namespace

std::vector<HintCandidate> buildFocusHints(const std::optional<std::string>& category, const FocusHintSources& sources) {
  std::vector<HintCandidate> hints;
  for (const auto& goal : sources.goals) {
    if (category && goal->sphereTitle() != *category) continue;
    const GoalStatus status = statusOf(*goal);
    // Paused and achieved goals are left out. A goal with an unknown raw status passes, because
    // statusOf reads it as not started.
    if (status != GoalStatus::notStarted && status != GoalStatus::inProgress) continue;
    const auto action = resolveGoalQuickAction(*goal, sources.trackers, sources.habits);
    if (!action) continue;
    // The kind decides which record may be dereferenced, so each case must use the accessor of its
    // own kind.
    switch (action->kind()) {
      case GoalQuickAction::Kind::step: hints.push_back(stepHint(*goal, *action->stepRecord())); break;
      case GoalQuickAction::Kind::habit: hints.push_back(habitHint(*goal, *action->habitRecord(), sources)); break;
      case GoalQuickAction::Kind::tracker:
        hints.push_back(trackerHint(*goal, *action->trackerRecord(), sources));
        break;
      case GoalQuickAction::Kind::result: hints.push_back(resultHint(*goal, sources)); break;
    }
  }
  return hints;
}

std::optional<HintCandidate> resolveFocus(const ToviFocus& focus, const FocusHintSources& sources) {
  const auto goalIt = std::find_if(sources.goals.begin(), sources.goals.end(),
                                   [&](const auto& goal) { return goal->id() == focus.goalID; });
  if (goalIt == sources.goals.end()) return std::nullopt;
  const Goal& goal = **goalIt;
  const GoalStatus status = statusOf(goal);
  if (status == GoalStatus::paused) return std::nullopt;

  // Returns the id behind a prefix: for "step:" the first five characters are cut and the rest is
  // parsed. A wrong prefix and a malformed id both give none, so a bad step key falls through the
  // other branches and ends with no hint.
  const auto idAfter = [&](std::string_view prefix) -> std::optional<Uuid> {
    if (!focus.key.starts_with(prefix)) return std::nullopt;
    return Uuid::parse(std::string_view(focus.key).substr(prefix.size()));
  };
  std::optional<HintCandidate> hint;
  if (focus.key == "result") {
    if (hasLogAction(goal)) hint = resultHint(goal, sources);
  } else if (auto stepID = idAfter("step:")) {
    // The loop does not stop at a match, so if two steps shared an id the later one would win. The
    // loops below behave the same way.
    for (const auto& step : goal.orderedSteps()) {
      if (step->id() == *stepID) hint = stepHint(goal, *step);
    }
  } else if (auto trackerID = idAfter("tracker:")) {
    for (const auto& tracker : sources.trackers) {
      // The id alone is not enough: the tracker must also belong to this goal, or the hint would
      // pair one goal's title with another goal's action.
      if (tracker->id() == *trackerID && tracker->goalID() == goal.id()) hint = trackerHint(goal, *tracker, sources);
    }
  } else if (auto habitID = idAfter("habit:")) {
    for (const auto& habit : sources.habits) {
      if (habit->id() == *habitID && isEligibleHabit(*habit, goal)) hint = habitHint(goal, *habit, sources);
    }
  }
  // An achieved goal keeps only a focus that is already done, so the action that completed it can
  // still be shown as finished. This test has to wait until the hint is built, because isDone is
  // known only then.
  if (!hint || (status == GoalStatus::achieved && !hint->isDone)) return std::nullopt;
  return hint;
}

std::optional<std::string> resultHintDetail(const Goal& goal, const std::vector<std::shared_ptr<GoalLog>>& goalLogs) {
  const GoalSpec spec = goal.spec();
  if (spec.kind != GoalKind::savings || spec.targetMinor <= 0) return std::nullopt;
  std::vector<GoalLogItem> items;
  for (const auto& log : goalLogs) {
    if (log->goalID() == goal.id()) items.push_back({log->id(), dayOrEpoch(log->dateKey()), log->value(), log->createdAt()});
  }
  // A start amount without logs gives no text, even when it is below the target.
  if (items.empty()) return std::nullopt;
  const std::int64_t saved = savedTotal(spec.startMinor, items);
  // A saved amount equal to the target counts as reached, which also keeps the difference below at
  // 1 or more.
  if (saved >= spec.targetMinor) return std::nullopt;
  // The target above the saved amount: the difference is positive, exact in 128 bits.
  const Int128 missing = static_cast<Int128>(spec.targetMinor) - saved;
  // A negative saved amount can push the difference past 64 bits: a target of INT64_MAX with −1
  // saved is one too many, and is shown as INT64_MAX.
  const std::int64_t clamped = missing > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(missing);
  return localizedFormat("Осталось %@", {Money::text(clamped, goal.currencyCode())});
}

std::pair<bool, std::optional<std::string>> trackerHintState(const GoalTracker& tracker,
                                                             const std::vector<std::shared_ptr<TrackerLog>>& logs,
                                                             LocalDate today, const PeriodCalendar& calendar) {
  const TrackerSpec spec = tracker.spec();
  std::vector<TrackerEntry> entries;
  for (const auto& log : logs) {
    if (log->trackerID() == tracker.id()) {
      entries.push_back({log->id(), dayOrEpoch(log->dateKey()), log->valueMilli(), log->createdAt()});
    }
  }
  // For the check style, one log under today's key is enough, whatever its value. Without one, the
  // plan test below still decides.
  if (spec.style == TrackerStyle::check) {
    const std::int64_t todayKey = today.dayKey();
    for (const auto& log : logs) {
      if (log->trackerID() == tracker.id() && log->dateKey() == todayKey) return {true, std::nullopt};
    }
  }
  // A remainder makes sense only for values that add up towards a lower bound. Other trackers stop
  // here as not done and without a text.
  if (spec.threshold != TrackerThreshold::min || !spec.isAdditive()) return {false, std::nullopt};
  const TrackerPeriodResult result = spec.evaluate(entries, periodKindRange(spec.period, today, calendar), today);
  // The period decides, not the day: a weekly plan that is already met counts as done even on a
  // day without a log.
  if (result.status == PlanStatus::met) return {true, std::nullopt};
  // The comparison with the lower bound keeps the gap positive: a bound of 5000 with 3500 logged
  // leaves 1500.
  if (result.status == PlanStatus::inProgress && result.value && *result.value < spec.low) {
    // A stored value may be any 64-bit number: the difference is taken in 128 bits.
    const Int128 gap = static_cast<Int128>(spec.low) - *result.value;
    const std::string missing = spec.valueText(gap > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(gap));
    switch (spec.period) {
      case PeriodKind::day: return {false, localizedFormat("До плана дня осталось %@", {missing})};
      case PeriodKind::week: return {false, localizedFormat("До плана недели осталось %@", {missing})};
      case PeriodKind::month: return {false, localizedFormat("До плана месяца осталось %@", {missing})};
    }
  }
  // Reached when the plan is neither met nor in progress, or when there is no value below the
  // bound to subtract.
  return {false, std::nullopt};
}

}  // namespace quelto
