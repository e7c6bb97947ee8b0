#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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
// Marks recorded before their change (`showHabitMarks`) are offered only
// once a save has made the change: a failed save, or a change that saved
// nothing by the end of the turn, offers nothing, so nothing says "done"
// before it is. Other entries are recorded after their good save.
//
// An undo takes back only its own change: when the entry's records (the
// habit's days over the range, the log or step it names) change by another
// hand after it was offered (a command, the widget queue, a restore), the
// offer is withdrawn rather than an older state written over a newer one.
// The centre sees such changes in the context given at construction. A
// failed undo keeps its entry.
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

  // `services` and `context` (the window's, where its entries' records
  // live) must outlive the centre. Without a context (a screen tested
  // alone) entries recorded by `show` are not checked for changes made
  // elsewhere.
  explicit UndoCenter(DataServices& services, const ModelContext* context = nullptr);
  UndoCenter(const UndoCenter&) = delete;
  UndoCenter& operator=(const UndoCenter&) = delete;
  // Cancels the pending hide.
  ~UndoCenter();

  const std::optional<Entry>& entry() const { return entry_; }
  // Whether the entry is being cleared because it was undone: true only
  // while the observers hear of that change.
  bool undoing() const { return undoing_; }

  // Records the habit's current marks over `range` (rows whose day key is no
  // valid day are left out) as a HabitMarks entry, offered once the next
  // save in `context` has changed them (see above).
  void showHabitMarks(const Habit& habit, const DayRange& range, std::string message, const ModelContext& context,
                      bool setback = false);
  // Records an entry with `action` and `message`, replacing any earlier one,
  // and restarts the 10-second hide.
  void show(Action action, std::string message, bool setback = false);
  // Undoes the current entry, if any, and clears it. When the undo's save
  // fails (already rolled back and reported by the save path) the entry
  // stays until its hide. Records that no longer exist are skipped (marks of
  // a deleted habit are not brought back); records changed elsewhere since
  // the offer are left as they are and the entry goes.
  void perform(ModelContext& context);
  // Withdraws the current entry, and one recorded but not yet offered,
  // without undoing it (for a change that did not happen after all); the
  // bar hides at once.
  void clear();
  // Keeps the entry past its 10 seconds while `kept` holds (the undo bar has
  // the keyboard focus: a person who reached its button by keyboard is not
  // left holding nothing). An entry whose time ran out while it was kept goes
  // when it is let go; a newer entry, an undo and `clear` act as always.
  void setKept(bool kept);

  // Calls `onChange` after every change of the entry (also to the same value).
  [[nodiscard]] Subscription observe(std::function<void()> onChange);

 private:
  // What an entry's records hold, compared to see a change made elsewhere:
  // the habit's marks over the range in a fixed order, each named log (none
  // when gone), or the step's done state and day.
  using StepState = std::optional<std::pair<bool, std::optional<std::int64_t>>>;
  using RecordState = std::variant<std::vector<CompletionMark>, std::vector<std::optional<LogSnapshot>>, StepState>;
  // An entry recorded before its change, waiting for the save that makes it.
  struct Pending {
    Entry entry;
    const ModelContext* context = nullptr;
    RecordState before;
  };

  static RecordState recordState(const Action& action, const ModelContext& context);
  void offer(Entry entry, const ModelContext* context, std::optional<RecordState> after);
  void dataSaved();
  bool changedElsewhere() const;
  void setEntry(std::optional<Entry> entry);
  bool undo(const Action& action, ModelContext& context);

  DataServices& services_;
  const ModelContext* context_;
  std::optional<Entry> entry_;
  // Where the offered entry's records live and what they held right after
  // its change; unknown without a context.
  const ModelContext* entryContext_ = nullptr;
  std::optional<RecordState> after_;
  std::optional<Pending> pending_;
  ScheduledTask pendingTask_;
  ScheduledTask hideTask_;
  KeyedSignal<> changed_;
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
