#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/period_kind.h"
#include "domain/tracker_entry.h"
#include "domain/tracker_period_result.h"
#include "domain/uuid.h"

namespace quelto {

class DataServices;
class Goal;
class GoalTracker;
class ModelContext;
class TrackerLog;
class UndoCenter;

// One period row of an action's history.
struct TrackerPeriodRow {
  DayRange range;
  std::string rangeText;
  std::string statusText;
  bool met = false;

  friend bool operator==(const TrackerPeriodRow&, const TrackerPeriodRow&) = default;
};

// One entry row of an action's history.
struct TrackerLogRow {
  Uuid id;
  std::string dayText;
  std::string note;
  std::string valueText;

  friend bool operator==(const TrackerLogRow&, const TrackerLogRow&) = default;
};

// The decisions of one plan action's history: its entries newest first,
// the current period and the five before it judged against the plan, the
// footer and title, and deleting entries with undo. Reads the store anew
// on `reload`. `context` and `services` must outlive the model. Main
// thread only.
class TrackerHistoryModel {
 public:
  TrackerHistoryModel(std::shared_ptr<GoalTracker> tracker, ModelContext& context, DataServices& services);

  const std::shared_ptr<GoalTracker>& tracker() const { return tracker_; }
  void setToday(LocalDate today) { today_ = today; }
  void setCalendar(PeriodCalendar calendar) { calendar_ = calendar; }
  LocalDate today() const { return today_; }

  // Reads the action's entries and its goal again.
  void reload();
  // The action was deleted (or is no longer in the store).
  bool isTrackerGone() const;
  // The goal that owns the action; null when there is none.
  const std::shared_ptr<Goal>& goal() const { return goal_; }

  // The action's entries: newest day first, on one day the one created last first.
  const std::vector<std::shared_ptr<TrackerLog>>& logs() const { return logs_; }
  // Exactly six results: the period containing today, then the five before.
  std::vector<TrackerPeriodResult> periodResults() const;
  std::vector<TrackerPeriodRow> periodRows() const;
  // "План: … в неделю · Цель: …", either part alone, or empty.
  std::string planFooter() const;
  // "Title, unit" or the title alone.
  std::string title() const;
  std::vector<TrackerLogRow> logRows() const;
  // "Настроить" needs the owning goal.
  bool canConfigure() const { return goal_ != nullptr; }

  // Deletes the entries at `positions` of `logs()` in one save, each with
  // its deletion mark, and records one undo entry "Запись удалена" that
  // restores them all. When the save fails nothing is deleted and no entry
  // is recorded; returns whether the entries were deleted.
  bool remove(const std::set<std::size_t>& positions, UndoCenter& undo);

 private:
  std::vector<TrackerEntry> entries() const;

  std::shared_ptr<GoalTracker> tracker_;
  ModelContext& context_;
  DataServices& services_;
  LocalDate today_;
  PeriodCalendar calendar_;
  std::vector<std::shared_ptr<TrackerLog>> logs_;
  std::shared_ptr<Goal> goal_;
  mutable std::unordered_map<std::int64_t, std::string> dayTexts_;
  mutable std::string dayTextsLocale_;
};

}  // namespace quelto
