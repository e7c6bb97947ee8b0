#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "domain/completion_mark.h"
#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/uuid.h"
#include "operations/log_snapshot.h"
#include "platform/keyed_signal.h"
#include "platform/scheduler.h"
#include "platform/subscription.h"

namespace quelto {

class DataServices;
class Habit;
class ModelContext;

// A window's one pending undo: the last change the user may take back, with
// the message the undo bar shows. A screen records the entry just before it
// changes the store; a newer entry replaces it; it disappears 10 seconds
// after it was recorded (or, when it is kept then, once it is let go) or
// when undone. No history, no redo. Main thread only.
//
// An entry claims a change the screen is about to save: when the next save
// after the entry was recorded fails (the change rolled back), the entry is
// withdrawn, as `clear` does. A failed undo itself keeps its entry.
//
//   undo.showHabitMarks(habit, DayRange(day), "Выполнено: " + habit.title(), context);
//   toggleHabitDay(habit, day, today, context, services);
//   ...
//   undo.perform(context);  // the day's marks are back as they were
class UndoCenter {
 public:
  // How long an entry stays offered.
  static constexpr double kHideDelaySeconds = 10;

  // Undo: the habit's marks over `range` become exactly `marks`.
  struct HabitMarks {
    Uuid habitID;
    DayRange range;
    std::vector<CompletionMark> marks;

    friend bool operator==(const HabitMarks&, const HabitMarks&) = default;
  };
  // Undo: the goal step gets back its previous done state `done`; when that
  // was done, on the day it was really done (`doneDay`, recorded with the
  // entry because reopening the step forgets it).
  struct SetStep {
    Uuid stepID;
    bool done = false;
    std::optional<LocalDate> doneDay;

    friend bool operator==(const SetStep&, const SetStep&) = default;
  };
  // Undo: the goal log that was just added is deleted (when still there).
  struct RemoveGoalLog {
    Uuid logID;

    friend bool operator==(const RemoveGoalLog&, const RemoveGoalLog&) = default;
  };
  // Undo: the tracker logs that were just added are deleted, each removal
  // stamped and saved on its own; a failed save stops there and the
  // removals saved before it stay.
  struct RemoveTrackerLogs {
    std::vector<Uuid> logIDs;

    friend bool operator==(const RemoveTrackerLogs&, const RemoveTrackerLogs&) = default;
  };
  // Undo: the goal log is put back as the snapshot holds it.
  struct RestoreGoalLog {
    LogSnapshot snapshot;

    friend bool operator==(const RestoreGoalLog&, const RestoreGoalLog&) = default;
  };
  // Undo: each tracker log is put back in list order, stopping at the first
  // failed save.
  struct RestoreTrackerLogs {
    std::vector<LogSnapshot> snapshots;

    friend bool operator==(const RestoreTrackerLogs&, const RestoreTrackerLogs&) = default;
  };
  using Action = std::variant<HabitMarks, RemoveGoalLog, RemoveTrackerLogs, RestoreGoalLog, RestoreTrackerLogs, SetStep>;

  struct Entry {
    Uuid id;  // new for every entry
    Action action;
    std::string message;
    // The change recorded a setback (a relapse, a day not done), not a
    // success: the bar does not show it with a tick.
    bool setback = false;
  };

  // `services` must outlive the centre.
  explicit UndoCenter(DataServices& services);
  UndoCenter(const UndoCenter&) = delete;
  UndoCenter& operator=(const UndoCenter&) = delete;
  // Cancels the pending hide.
  ~UndoCenter();

  const std::optional<Entry>& entry() const { return entry_; }
  // Whether the entry is being cleared because it was undone: true only
  // while the observers hear of that change.
  bool undoing() const { return undoing_; }

  // Records the habit's current marks over `range` (rows whose day key is no
  // valid day are left out) as a HabitMarks entry.
  void showHabitMarks(const Habit& habit, const DayRange& range, std::string message, const ModelContext& context,
                      bool setback = false);
  // Records an entry with `action` and `message`, replacing any earlier one,
  // and restarts the 10-second hide.
  void show(Action action, std::string message, bool setback = false);
  // Undoes the current entry, if any, and clears it. When the undo's save
  // fails (already rolled back and reported by the save path) the entry
  // stays until its hide. Records that no longer exist are skipped (marks of
  // a deleted habit are not brought back).
  void perform(ModelContext& context);
  // Withdraws the current entry without undoing it (for a change that did
  // not happen after all); the bar hides at once.
  void clear();
  // Keeps the entry past its 10 seconds while `kept` holds (the undo bar has
  // the keyboard focus: a person who reached its button by keyboard is not
  // left holding nothing). An entry whose time ran out while it was kept goes
  // when it is let go; a newer entry, an undo and `clear` act as always.
  void setKept(bool kept);

  // Calls `onChange` after every change of the entry (also to the same value).
  [[nodiscard]] Subscription observe(std::function<void()> onChange);

 private:
  void setEntry(std::optional<Entry> entry);
  bool undo(const Action& action, ModelContext& context);

  DataServices& services_;
  std::optional<Entry> entry_;
  ScheduledTask hideTask_;
  KeyedSignal<> changed_;
  // The entry's change has not been confirmed by a good save yet.
  bool unconfirmed_ = false;
  bool performing_ = false;
  bool undoing_ = false;
  bool kept_ = false;
  // The entry's 10 seconds ran out while it was kept.
  bool expired_ = false;
  Subscription onSaved_;
  Subscription onSaveFailed_;
};

// Makes the habit's marks over `range` exactly `marks`: deletes the range's
// rows, inserts one new manual row per mark (new id, created now) and stamps
// every day that had a row or gets one, then saves through the save path.
// Returns whether the save succeeded. A habit that no longer exists gets
// nothing (true): its marks would be rows of no habit. Main thread only.
bool restoreHabitMarks(const std::vector<CompletionMark>& marks, const Uuid& habitID, const DayRange& range,
                       ModelContext& context, DataServices& services);

}  // namespace quelto
