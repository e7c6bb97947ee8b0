/*
 * Builds the widget entry of a goal: its progress, its state now and, for an action that toggles
 * something done, the state a press would lead to. makeWidgetGoal takes the goal's summary and
 * passes it to goalStateAndAction, which collects today's facts (steps, tracker thresholds,
 * streaks, a crossed milestone) and picks a pose from them. The state after a press is worked out
 * from the same facts, with only the ones the press changes computed again. The functions read the
 * goal, the engine they are given and WidgetGoalInputs, so `today`, the calendar and the engine
 * must belong to the same run.
 */
#include "exchange/widget_goal_entries.h"

#include <algorithm>
#include <unordered_set>

#include "domain/goal_kind.h"
#include "domain/goal_progress_summary.h"
#include "domain/goal_status.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/stats_engine.h"
#include "domain/streaks.h"
#include "domain/tracker_entry.h"
#include "domain/tracker_spec.h"
#include "exchange/widget_day_lists.h"
#include "operations/goal_quick_action.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/tracker_log.h"

namespace quelto {

namespace {

// `beforeKey` is exclusive: logs of that very day are left out too. The items keep the order of
// `logs`.
std::vector<GoalLogItem> itemsOf(const Goal& goal, const std::vector<std::shared_ptr<GoalLog>>& logs,
                                 std::optional<std::int64_t> beforeKey = std::nullopt) {
  std::vector<GoalLogItem> items;
  for (const auto& log : logs) {
    if (log->goalID() != goal.id()) continue;
    if (beforeKey && log->dateKey() >= *beforeKey) continue;
    items.push_back(log->item());
  }
  return items;
}

// A kind text that is not recognised counts as steps, so earlierFraction recounts the steps of
// such a goal as well.
bool isStepsKind(const Goal& goal) {
  const std::optional<GoalKind> kind = GoalKind::fromRawValue(goal.kindRaw());
  return !kind || *kind == GoalKind::steps;
}

std::vector<std::shared_ptr<GoalStep>> stepsInOrder(const Goal& goal) {
  std::vector<std::shared_ptr<GoalStep>> steps = goal.steps();
  sortStepsForWidgets(steps);
  return steps;
}

// A habit that has an archive day at all is left out, whatever that day is.
// WidgetPublisher::hatTricks applies the same filter, and the two must agree for its set to answer
// for these habits.
std::vector<std::shared_ptr<Habit>> linkedHabits(const Goal& goal, const WidgetGoalInputs& inputs) {
  std::vector<std::shared_ptr<Habit>> linked;
  for (const auto& habit : inputs.habits) {
    if (habit->goalID() == goal.id() && !habit->archivedFromKey()) linked.push_back(habit);
  }
  return linked;
}

// An unrecognised status text reads as not started, hence neither paused nor achieved.
GoalStatus statusOf(const Goal& goal) {
  return GoalStatus::fromRawValue(goal.statusRaw()).value_or(GoalStatus::notStarted);
}

}  // namespace

const std::vector<std::shared_ptr<GoalLog>>& WidgetGoalInputs::logsOf(const Uuid& goalID) const {
  // The empty list is static because a reference to it is returned; a local one would be gone
  // before the caller read it.
  static const std::vector<std::shared_ptr<GoalLog>> kNone;
  const auto found = goalLogs.find(goalID);
  return found == goalLogs.end() ? kNone : found->second;
}

// Runs the usual summary over a goal cut back to the time before `day`. A steps goal has its done
// steps counted again by day; other kinds keep their spec and differ only through the logs that
// itemsOf drops.
std::optional<double> earlierFraction(const Goal& goal, const std::vector<std::shared_ptr<GoalLog>>& logs,
                                      LocalDate day) {
  GoalSpec spec = goal.spec();
  const std::int64_t dayKey = day.dayKey();
  if (isStepsKind(goal)) {
    const auto steps = goal.steps();
    spec.stepsDone = std::count_if(steps.begin(), steps.end(), [&](const auto& step) {
      // Required steps alone count. A done step without a recorded day is compared as key 0, so
      // with a positive `dayKey` it counts as done earlier and not as progress of this day.
      return step->isRequired() && step->isDone() && step->doneDayKey().value_or(0) < dayKey;
    });
  }
  return GoalProgressSummary::make(spec, itemsOf(goal, logs, dayKey)).fraction;
}

bool planTrackersMet(const Goal& goal, const WidgetGoalInputs& inputs) {
  bool any = false;
  for (const auto& tracker : inputs.trackers) {
    if (tracker->goalID() != goal.id()) continue;
    const TrackerSpec spec = tracker->spec();
    // A tracker without a threshold neither helps nor blocks the answer; a goal that has only such
    // trackers ends with `any` false.
    if (spec.threshold == TrackerThreshold::none) continue;
    any = true;
    std::vector<TrackerEntry> entries;
    for (const auto& log : inputs.trackerLogs) {
      if (log->trackerID() != tracker->id()) continue;
      entries.push_back({log->id(), LocalDate::fromDayKey(log->dateKey()).value_or(LocalDate()), log->valueMilli(),
                         log->createdAt()});
    }
    // Each tracker is judged over its own kind of period, so a daily and a weekly threshold of one
    // goal use different ranges around the same today.
    const DayRange period = periodKindRange(spec.period, inputs.today, inputs.calendar);
    if (spec.evaluate(entries, period, inputs.today).status != PlanStatus::met) return false;
  }
  return any;
}

bool hasHatTrick(const StatsEngine& engine, const std::vector<std::shared_ptr<Habit>>& habits, LocalDate day) {
  for (const auto& habit : habits) {
    for (const StreakHit& hit : Streaks::report(habit->plan(), engine).allHits()) {
      // The day must match exactly: a streak that reached ten yesterday and stands at eleven today
      // is no hit, and milestones counted in other units than days are passed over.
      if (hit.milestone == 10 && hit.unit == PeriodKind::day && hit.date == day) return true;
    }
  }
  return false;
}

std::pair<WidgetGoalState, std::optional<WidgetAction>> goalStateAndAction(const Goal& goal,
                                                                           const GoalProgressSummary& summary,
                                                                           const StatsEngine& engine,
                                                                           const WidgetGoalInputs& inputs) {
  const LocalDate today = inputs.today;
  const std::int64_t todayKey = today.dayKey();
  const GoalStatus status = statusOf(goal);
  const bool paused = status == GoalStatus::paused;
  const bool achieved = isGoalAchieved(goal, summary.fraction);
  const auto linked = linkedHabits(goal, inputs);
  const std::shared_ptr<GoalStep> nextStep = findNextOpenStep(goal);
  const std::optional<GoalQuickAction> target = resolveGoalQuickAction(goal, inputs.trackers, inputs.habits);
  // The fraction before today is the starting point for both milestone checks, the one for now and
  // the one after a tapped step, so both measure the whole day's progress.
  const std::optional<double> earlier = earlierFraction(goal, inputs.logsOf(goal.id()), today);
  const auto steps = goal.steps();
  // An optional step counts here as well, although only required steps move the fraction.
  const bool stepDoneToday = std::any_of(steps.begin(), steps.end(),
                                         [&](const auto& step) { return step->doneDayKey() == todayKey; });
  const bool trackersMet = planTrackersMet(goal, inputs);
  // When the run brings its own set, the engine is not asked again for each goal. That set must
  // have been made for the same `today`.
  const bool hatTrick =
      inputs.hatTricks ? std::any_of(linked.begin(), linked.end(),
                                     [&](const auto& habit) { return inputs.hatTricks->contains(habit->id()); })
                       : hasHatTrick(engine, linked, today);
  const bool milestone = crossedMilestone(earlier, summary.fraction);
  // This looks at `target` and not at `action`, so it can hold even when the action is withheld
  // below.
  const bool nextStepCondition = nextStep != nullptr || target.has_value();

  std::optional<WidgetAction> action;
  // A paused goal offers no action, and an achieved one offers it only while maintenance is on.
  if (target && !paused && (!achieved || goal.maintenanceOn())) {
    WidgetAction made;
    switch (target->kind()) {
      case GoalQuickAction::Kind::tracker: {
        const auto& tracker = target->trackerRecord();
        const TrackerStyle style = tracker->spec().style;
        // Styles other than check and counter ask for a number.
        made.kind = style == TrackerStyle::check     ? WidgetAction::Kind::check
                    : style == TrackerStyle::counter ? WidgetAction::Kind::counter
                                                     : WidgetAction::Kind::number;
        made.targetID = tracker->id();
        made.label = tracker->title();
        // Only a check is done or not done: one log of today is enough for done, and all of
        // today's log ids go along with the action. Counter and number keep `doneNow` false even
        // when today has logs.
        if (made.kind == WidgetAction::Kind::check) {
          for (const auto& log : inputs.trackerLogs) {
            if (log->trackerID() == tracker->id() && log->dateKey() == todayKey) made.logIDs.push_back(log->id());
          }
          made.doneNow = !made.logIDs.empty();
        }
        break;
      }
      case GoalQuickAction::Kind::step:
        made.kind = WidgetAction::Kind::step;
        made.targetID = target->stepRecord()->id();
        made.label = target->stepRecord()->title();
        break;
      case GoalQuickAction::Kind::habit:
        made.kind = WidgetAction::Kind::habit;
        made.targetID = target->habitRecord()->id();
        made.label = target->habitRecord()->title();
        made.doneNow = engine.isDone(target->habitRecord()->id(), today);
        break;
      case GoalQuickAction::Kind::result: {
        made.kind = WidgetAction::Kind::result;
        const std::optional<GoalKind> kind = GoalKind::fromRawValue(goal.kindRaw());
        const std::optional<std::string> title = kind ? kind->logActionTitle() : std::nullopt;
        // A kind that is unknown or has no title of its own falls back to the general label.
        made.label = title.value_or(localized("Записать"));
        break;
      }
    }
    action = std::move(made);
  }

  const bool planDone = stepDoneToday || trackersMet || (action && action->doneNow);
  // The values are matched to the members of WidgetGoalState by position, so a member added or
  // moved there needs the same change here and in the step branch below.
  WidgetGoalState current{summary.fraction,
                          summary.headline,
                          summary.value,
                          pickWidgetToviPose(paused, achieved, hatTrick, milestone, planDone, nextStepCondition),
                          hatTrick && !paused,
                          nextStep ? std::optional(nextStep->title()) : std::nullopt};

  if (action && WidgetAction::togglesDone(action->kind)) {
    // Pressing something open makes the plan done in any case. Pressing something done takes that
    // reason away, and the plan stays done only through a step finished today or met trackers.
    const bool flippedPlanDone = !action->doneNow || stepDoneToday || trackersMet;
    if (action->kind == WidgetAction::Kind::habit) {
      // The hat trick looks only at the linked habits' streaks, and a streak
      // only at its own habit's marks: the run's engine with today's marks of
      // the tapped habit flipped answers as a fresh build would.
      HabitDayMarks tapped{*action->targetID, today, {}};
      // For a habit that is done now the list stays empty, which stands for a day without marks;
      // the streak is then judged without today.
      if (!action->doneNow) tapped.marks.push_back({*action->targetID, today, true, 0});
      const StatsEngine flippedEngine = engine.withChangedDays({tapped});
      const bool flippedHatTrick = hasHatTrick(flippedEngine, linked, today);
      WidgetGoalState flipped = current;
      flipped.pose = pickWidgetToviPose(paused, achieved, flippedHatTrick, milestone, flippedPlanDone, nextStepCondition);
      flipped.hatTrick = flippedHatTrick && !paused;
      action->flipped = std::move(flipped);
    } else if (action->kind == WidgetAction::Kind::check) {
      // A tracker's check is no habit mark, so the hat trick carries over and only the pose is
      // picked again.
      WidgetGoalState flipped = current;
      flipped.pose = pickWidgetToviPose(paused, achieved, hatTrick, milestone, flippedPlanDone, nextStepCondition);
      action->flipped = std::move(flipped);
    } else if (nextStep) {
      const auto& tapped = target->stepRecord();
      GoalSpec spec = goal.spec();
      // An optional step leaves the count alone; a required one takes it from, say, 2 to 3.
      if (tapped->isRequired()) ++spec.stepsDone;
      const GoalProgressSummary after = GoalProgressSummary::make(spec, itemsOf(goal, inputs.logsOf(goal.id())));
      std::optional<std::string> afterNext;
      for (const auto& step : stepsInOrder(goal)) {
        // The press is only imagined here, so the tapped step still reads as open and has to be
        // skipped by its id. The first other open step in widget order becomes the next one.
        if (!step->isDone() && step->id() != tapped->id()) {
          afterNext = step->title();
          break;
        }
      }
      // The limit just below 1 leaves room for rounding: 0.9999995 already counts as achieved.
      const bool afterAchieved =
          status == GoalStatus::achieved || (after.fraction && *after.fraction >= 0.999999);
      const bool afterMilestone = crossedMilestone(earlier, after.fraction);
      // The plan counts as done because the press itself finishes a step today. The next-step
      // condition is passed as false even when `afterNext` names a step.
      action->flipped = WidgetGoalState{after.fraction,
                                        after.headline,
                                        after.value,
                                        pickWidgetToviPose(paused, afterAchieved, hatTrick, afterMilestone, true, false),
                                        hatTrick && !paused,
                                        afterNext};
    }
  }
  return {std::move(current), std::move(action)};
}

WidgetGoal makeWidgetGoal(const Goal& goal, const std::unordered_set<Uuid>& photoGoals, const StatsEngine& engine,
                          const WidgetGoalInputs& inputs) {
  const GoalProgressSummary summary = goal.progressSummary(inputs.logsOf(goal.id()));
  auto [current, action] = goalStateAndAction(goal, summary, engine, inputs);
  WidgetGoal entry;
  entry.id = goal.id();
  entry.title = goal.title();
  entry.sphere = goal.sphereTitle();
  entry.kind = goal.kindRaw();
  // Fraction, headline and value stand in the entry and again in its `current` state. Both copies
  // come from the same summary and so agree.
  entry.fraction = summary.fraction;
  entry.headline = summary.headline;
  entry.value = summary.value;
  entry.caption = goal.visibleCaption();
  entry.hasPhoto = photoGoals.contains(goal.id());
  entry.paused = statusOf(goal) == GoalStatus::paused;
  entry.achieved = isGoalAchieved(goal, summary.fraction);
  entry.current = std::move(current);
  entry.action = std::move(action);
  entry.sport = goal.isSport();
  entry.sphereKey = goal.sphereRaw();
  return entry;
}

}  // namespace quelto
