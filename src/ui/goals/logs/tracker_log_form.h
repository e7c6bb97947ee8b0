#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class GoalTracker;
class ModelContext;
class TrackerLog;
class UndoCenter;

// The decisions of the sheet that records one entry of a plan action: a
// number in thousandths of the action's unit (any sign, 0 included) with
// its day and note; with an entry given it corrects or deletes that entry.
// The form holds what is typed until `save`; `load` fills it once. Undo
// entries are recorded only after a good save. Main thread only.
class TrackerLogForm {
 public:
  TrackerLogForm(std::shared_ptr<GoalTracker> tracker, std::shared_ptr<TrackerLog> log, LocalDate today);

  const std::shared_ptr<GoalTracker>& tracker() const { return tracker_; }
  const std::shared_ptr<TrackerLog>& log() const { return log_; }
  LocalDate today() const { return today_; }

  // The typed value in thousandths; none for text that is no number.
  std::optional<std::int64_t> parsedValue() const;
  bool canSave() const { return parsedValue().has_value(); }
  // The action's title as stored (sheet title and field label).
  std::string title() const;
  std::string unitText() const;
  static std::string footer();

  // Fills the form the first time; returns whether it did anything.
  bool load();
  // Adds or corrects the entry and saves; true on success (the sheet closes).
  bool save(ModelContext& context, DataServices& services, UndoCenter& undo);
  // Deletes the entry, leaving its deletion mark, and saves; true on success.
  bool remove(ModelContext& context, DataServices& services, UndoCenter& undo);

  std::string valueText;
  LocalDate date;
  std::string note;

 private:
  // Moves the form onto its records as the store holds them now; false,
  // with the failure said, when the store holds them no more.
  bool followStore(ModelContext& context, DataServices& services);

  std::shared_ptr<GoalTracker> tracker_;
  std::shared_ptr<TrackerLog> log_;
  LocalDate today_;
  bool loaded_ = false;
};

}  // namespace quelto
