/*
 * Turns one action's stored entries into the rows and texts of its history. reload() fetches and
 * sorts the entries and finds the owning goal; the other readers work from that copy, while
 * isTrackerGone() asks the store directly. The plan is read from the action on each call, so
 * period results follow a changed plan without a reload. Deletion goes by position in the sorted
 * list and ends with a reload once a save was tried.
 */
#include "ui/goals/plan/tracker_history_model.h"

#include <algorithm>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/tracker_spec.h"
#include "operations/data_services.h"
#include "operations/log_restore.h"
#include "operations/log_snapshot.h"
#include "operations/mark_stamps.h"
#include "operations/save_path.h"
#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/model_context.h"
#include "store/tracker_log.h"

namespace quelto {

// Fetches nothing: until the first reload() the entry list is empty and the goal is null.
TrackerHistoryModel::TrackerHistoryModel(std::shared_ptr<GoalTracker> tracker, ModelContext& context,
                                         DataServices& services)
    : tracker_(std::move(tracker)), context_(context), services_(services) {}

void TrackerHistoryModel::reload() {
  const Uuid id = tracker_->id();
  logs_ = context_.fetch<TrackerLog>([&id](const TrackerLog& log) { return log.trackerID() == id; });
  // Day keys are compared first, so an entry added today for last week sorts under last week.
  // Entries equal in day and creation seconds keep the order in which they were fetched.
  std::stable_sort(logs_.begin(), logs_.end(), [](const auto& a, const auto& b) {
    if (a->dateKey() != b->dateKey()) return a->dateKey() > b->dateKey();
    return a->createdAt().seconds > b->createdAt().seconds;
  });
  const Uuid goalID = tracker_->goalID();
  const auto goals = context_.fetch<Goal>([&goalID](const Goal& goal) { return goal.id() == goalID; });
  goal_ = goals.empty() ? nullptr : goals.front();
}

bool TrackerHistoryModel::isTrackerGone() const { return !fetchGoalTracker(tracker_->id(), context_); }

// A day key that cannot be read becomes 1 January 1970, so the entry is kept instead of dropped.
std::vector<TrackerEntry> TrackerHistoryModel::entries() const {
  std::vector<TrackerEntry> entries;
  entries.reserve(logs_.size());
  for (const auto& log : logs_) {
    entries.push_back({log->id(), LocalDate::fromDayKey(log->dateKey()).value_or(LocalDate(1970, 1, 1)),
                       log->valueMilli(), log->createdAt()});
  }
  return entries;
}

// Depends on the day and calendar given by setToday() and setCalendar(), so set both first.
std::vector<TrackerPeriodResult> TrackerHistoryModel::periodResults() const {
  const TrackerSpec spec = tracker_->spec();
  const std::vector<TrackerEntry> all = entries();
  std::vector<TrackerPeriodResult> results;
  DayRange range = periodKindRange(spec.period, today_, calendar_);
  for (int i = 0; i < 6; ++i) {
    results.push_back(spec.evaluate(all, range, today_));
    // Steps back through the day before the current start, which works for periods of unequal
    // length: from March, 1 March minus one day falls in February and yields all of it, whether 28
    // or 29 days.
    range = periodKindRange(spec.period, LocalDate::fromDayNumber(range.start().dayNumber() - 1), calendar_);
  }
  return results;
}

std::vector<TrackerPeriodRow> TrackerHistoryModel::periodRows() const {
  const TrackerSpec spec = tracker_->spec();
  std::vector<TrackerPeriodRow> rows;
  for (const TrackerPeriodResult& result : periodResults()) {
    rows.push_back({result.range, dayRangeText(result.range), result.statusText(spec),
                    result.status == PlanStatus::met});
  }
  return rows;
}

std::string TrackerHistoryModel::planFooter() const {
  const TrackerSpec spec = tracker_->spec();
  std::string footer;
  if (const auto threshold = spec.thresholdText()) {
    footer = localizedFormat("План: %@ %@", {*threshold, spec.perPeriodText()});
  }
  if (goal_) {
    // The separator is added only when a plan part precedes the goal, so a goal alone starts
    // without it.
    if (!footer.empty()) footer += " · ";
    footer += localizedFormat("Цель: %@", {goal_->title()});
  }
  return footer;
}

std::string TrackerHistoryModel::title() const {
  if (tracker_->unit().empty()) return tracker_->title();
  return localizedFormat("%@, %@", {tracker_->title(), tracker_->unit()});
}

// Row i describes logs_[i]; keep that pairing, because remove() takes positions in the same list.
std::vector<TrackerLogRow> TrackerHistoryModel::logRows() const {
  const TrackerSpec spec = tracker_->spec();
  // Day texts are kept between evaluations: formatting one costs far more
  // than the rest of a row, and a save changes few of them.
  const std::string locale = appLocale();
  // The cached texts are in the language they were formatted for, so a locale change discards them
  // all.
  if (locale != dayTextsLocale_) {
    dayTexts_.clear();
    dayTextsLocale_ = locale;
  }
  std::vector<TrackerLogRow> rows;
  rows.reserve(logs_.size());
  for (const auto& log : logs_) {
    auto found = dayTexts_.find(log->dateKey());
    if (found == dayTexts_.end()) {
      const LocalDate day = LocalDate::fromDayKey(log->dateKey()).value_or(LocalDate(1970, 1, 1));
      found = dayTexts_.emplace(log->dateKey(), weekdayDayMonthText(day)).first;
    }
    rows.push_back({log->id(), found->second, log->note(), spec.valueText(log->valueMilli())});
  }
  return rows;
}

// Positions refer to the list as last loaded, so they must be used before another reload() shifts
// it. Those past the end are skipped, and if none remain nothing is saved.
bool TrackerHistoryModel::remove(const std::set<std::size_t>& positions, UndoCenter& undo) {
  std::vector<std::shared_ptr<TrackerLog>> chosen;
  for (const std::size_t position : positions) {
    if (position < logs_.size()) chosen.push_back(logs_[position]);
  }
  if (chosen.empty()) return false;
  std::vector<LogSnapshot> snapshots;
  // Snapshots are taken before the removal, while the entries are still intact, because undo
  // rebuilds them from these.
  for (const auto& log : chosen) snapshots.push_back(LogSnapshot::fromTrackerLog(*log));
  // One save for all: either every entry goes with its mark, or none does.
  for (const auto& log : chosen) {
    stampMarkClock(trackerLogMarkKey(log->id()), context_, services_);
    context_.remove(log);
  }
  // After a failed save the rollback has restored the store, and reloading makes the list match it
  // again.
  if (!services_.savePath().saveOrRollback(context_)) {
    reload();
    return false;
  }
  // Offered only after the save succeeded, so undo never refers to entries that are still stored.
  undo.show(UndoCenter::RestoreTrackerLogs{std::move(snapshots)}, localized("Запись удалена"));
  reload();
  return true;
}

}  // namespace quelto
