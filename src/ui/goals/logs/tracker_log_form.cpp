/*
 * Turns the text, day and note typed for one tracker entry into a store write followed by an undo
 * step. Saving and removing first move the form onto the store's current records, and only then
 * snapshot or change them. Whether a log is held decides between correcting that entry and adding
 * a new one. An early return on failure skips the undo step and leaves the typed values as they
 * are.
 */
#include "ui/goals/logs/tracker_log_form.h"

#include "domain/localization.h"
#include "domain/money.h"
#include "domain/tracker_spec.h"
#include "operations/data_services.h"
#include "operations/goal_trackers.h"
#include "operations/held_record.h"
#include "operations/log_snapshot.h"
#include "operations/save_path.h"
#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/model_context.h"
#include "store/tracker_log.h"

namespace quelto {

TrackerLogForm::TrackerLogForm(std::shared_ptr<GoalTracker> tracker, std::shared_ptr<TrackerLog> log, LocalDate today)
    : date(today), tracker_(std::move(tracker)), log_(std::move(log)), today_(today) {}

// Three decimal places make the result thousandths: "2" reads as 2000.
std::optional<std::int64_t> TrackerLogForm::parsedValue() const { return Money::parseMinor(valueText, 3); }

std::string TrackerLogForm::title() const { return tracker_->title(); }

std::string TrackerLogForm::unitText() const { return tracker_->unit(); }

std::string TrackerLogForm::footer() {
  return localized("Это запись действия. Она видна в истории цели и не меняет её процент.");
}

bool TrackerLogForm::load() {
  if (loaded_) return false;
  // Set before the fill, so a later call cannot overwrite what has been typed since.
  loaded_ = true;
  date = today_;
  if (!log_) return true;
  // A stored day key that does not read shows as 1 January 1970, and saving writes that day unless
  // the date is changed first.
  date = LocalDate::fromDayKey(log_->dateKey()).value_or(LocalDate(1970, 1, 1));
  valueText = milliNumberText(log_->valueMilli(), 3);
  note = log_->note();
  return true;
}

bool TrackerLogForm::followStore(ModelContext& context, DataServices& services) {
  // The sheet may stay open across a reload of the store: it writes into
  // the records the store holds now, and fails aloud when it holds none.
  return followRecords(tracker_, log_, context, services);
}

bool TrackerLogForm::save(ModelContext& context, DataServices& services, UndoCenter& undo) {
  const auto value = parsedValue();
  if (!value) return false;
  if (!followStore(context, services)) return false;
  // A later day is pulled back to the day the form was built with: with 10 May as today, 12 May is
  // written as 10 May.
  const LocalDate day = date > today_ ? today_ : date;
  const std::string text = tracker_->spec().valueText(*value);
  if (log_) {
    // Taken after the records are refreshed and before the setters run, since undo needs the old
    // values.
    const LogSnapshot snapshot = LogSnapshot::fromTrackerLog(*log_);
    log_->setDateKey(day.dayKey());
    log_->setValueMilli(*value);
    log_->setNote(Goal::trimmed(note));
    if (!services.savePath().saveOrRollback(context)) return false;
    undo.show(UndoCenter::RestoreTrackerLogs{{snapshot}}, localizedFormat("Запись исправлена: %@", {text}));
    return true;
  }
  const auto log = addTrackerLog(*tracker_, day, *value, Goal::trimmed(note), context, services);
  if (!log) return false;
  undo.show(UndoCenter::RemoveTrackerLogs{{log->id()}}, localizedFormat("%@: %@", {tracker_->title(), text}));
  return true;
}

bool TrackerLogForm::remove(ModelContext& context, DataServices& services, UndoCenter& undo) {
  if (!log_ || !followStore(context, services)) return false;
  // Must precede the deletion, as undo rebuilds the entry from it.
  const LogSnapshot snapshot = LogSnapshot::fromTrackerLog(*log_);
  if (!deleteTrackerLog(log_, context, services)) return false;
  undo.show(UndoCenter::RestoreTrackerLogs{{snapshot}}, localized("Запись удалена"));
  return true;
}

}  // namespace quelto
