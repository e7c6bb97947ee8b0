/*
 * Scans the goals for progress not yet congratulated and returns it as events. For each goal it
 * starts from the stored set of keys, adds those for milestones, achievement and met plans, and
 * writes the set back if it changed. Those keys are what keeps a later scan from repeating an
 * event.
 */
#include "mascot/celebration_service.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "domain/goal_status.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/tracker_entry.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/model_context.h"
#include "store/sql_error.h"
#include "store/tracker_log.h"

namespace quelto {

std::vector<CelebrationEvent> CelebrationService::checkCelebrations(ModelContext& context, LocalDate today,
                                                                    const PeriodCalendar& calendar, bool save) {
  std::vector<std::shared_ptr<Goal>> goals;
  std::vector<std::shared_ptr<GoalTracker>> trackers;
  std::vector<std::shared_ptr<TrackerLog>> trackerLogs;
  // The three lists are loaded before any goal is touched, so a failure here leaves no keys
  // recorded.
  try {
    goals = context.fetchAll<Goal>();
    trackers = context.fetchAll<GoalTracker>();
    trackerLogs = context.fetchAll<TrackerLog>();
  } catch (const std::exception&) {
    return {};
  }

  // A scan runs after every save: each goal reads only its own logs, by the
  // store's index, and the tracker logs are grouped once.
  std::unordered_map<Uuid, std::vector<std::shared_ptr<TrackerLog>>> logsByTracker;
  for (const auto& log : trackerLogs) logsByTracker[log->trackerID()].push_back(log);

  std::vector<CelebrationEvent> result;
  bool mustSave = false;
  for (const auto& goal : goals) {
    // Tells data that was never written from a set that is merely empty, and must be read before
    // setCelebrated changes it.
    const bool firstCheck = !goal->celebratedData().has_value();
    std::set<std::string> celebrated = goal->celebrated();
    std::vector<CelebrationEvent> found;

    const auto milestones = CelebrationEvent::make(goal->title(), goal->progressSummary(context.fetchByKey<GoalLog>(goal->id())).fraction, celebrated);
    found.insert(found.end(), milestones.celebrations.begin(), milestones.celebrations.end());
    celebrated.insert(milestones.newKeys.begin(), milestones.newKeys.end());

    if (GoalStatus::fromRawValue(goal->statusRaw()) == GoalStatus::achieved && !celebrated.contains("done")) {
      found.push_back({"done", localizedFormat("Цель «%@» достигнута", {goal->title()}), std::nullopt});
      celebrated.insert("done");
    }

    for (const auto& tracker : trackers) {
      if (tracker->goalID() != goal->id()) continue;
      const TrackerSpec spec = tracker->spec();
      if (spec.threshold == TrackerThreshold::none) continue;
      std::vector<TrackerEntry> entries;
      // A tracker without logs gets an empty group here, so its plan is still evaluated, with no
      // entries.
      for (const auto& log : logsByTracker[tracker->id()]) {
        entries.push_back({log->id(), LocalDate::fromDayKey(log->dateKey()).value_or(LocalDate()), log->valueMilli(),
                           log->createdAt()});
      }
      const TrackerPeriodResult period =
          spec.evaluate(entries, periodKindRange(spec.period, today, calendar), today);
      // The period's first day is part of the key, so a plan can be celebrated once per period:
      // one starting on 10 March 2025 ends in "-20250310", and the next period's key is new again.
      const std::string key =
          "plan-" + tracker->id().toString() + "-" + std::to_string(period.range.start().dayKey());
      if (period.status == PlanStatus::met && !celebrated.contains(key)) {
        found.push_back({key, localizedFormat("План выполнен: «%@»", {tracker->title()}), std::nullopt});
        celebrated.insert(key);
      }
    }

    if (firstCheck) {
      // What the goal has already reached is recorded but not returned, so existing progress
      // brings no burst of old congratulations. The set is written even when nothing was found.
      goal->setCelebrated(celebrated);
      mustSave = true;
      continue;  // a goal's first pass is silent
    }
    // An unchanged goal is not written; as scans follow saves, a scan that finds nothing new must
    // not cause another save.
    if (celebrated != goal->celebrated()) {
      goal->setCelebrated(celebrated);
      mustSave = true;
    }
    for (auto& celebration : found) {
      celebration.goalID = goal->id();
      result.push_back(std::move(celebration));
    }
  }
  // Without `save` the goals are still modified in the context, and the caller's own save has to
  // store the keys.
  if (mustSave && save) {
    try {
      context.save();
    } catch (const SqlError&) {
      // The recorded keys stay unsaved in the context and go with the next save.
    }
  }
  return result;
}

}  // namespace quelto
