/*
 * Holds one undo offer and withdraws it when its records change. An entry either waits in
 * `pending_` for a save that alters its marks, or is offered at once; both ways end in `offer`,
 * which stores the records' state as a baseline and starts the hide timer. Each later save, and
 * `perform` itself, compares the records with that baseline. The undo's own saves are masked by
 * `performing_`, and entry changes go through `setEntry`, which tells the observers.
 */
#include "operations/undo_center.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "operations/data_services.h"
#include "operations/goal_step_marking.h"
#include "operations/goal_trackers.h"
#include "operations/habit_day_marking.h"
#include "operations/log_restore.h"
#include "domain/mark_rules.h"
#include "operations/mark_stamps.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/tracker_log.h"

namespace quelto {
namespace {

constexpr const char* kEntryChanged = "entry";

}  // namespace

UndoCenter::UndoCenter(DataServices& services, const ModelContext* context) : services_(services), context_(context) {
  onSaved_ = services_.notifications().subscribe(std::string(kProgressDataSaved),
                                                 [this](const Notification&) { dataSaved(); });
  onSaveFailed_ = services_.notifications().subscribe(std::string(kProgressSaveFailed), [this](const Notification&) {
    // The change the recorded entry would take back did not happen.
    if (!performing_) pending_.reset();
  });
}

UndoCenter::~UndoCenter() {
  hideTask_.cancel();
  pendingTask_.cancel();
}

void UndoCenter::showHabitMarks(const Habit& habit, const DayRange& range, std::string message,
                                const ModelContext& context, bool setback) {
  // These are the marks the undo will write back, so they must be read now, before the caller
  // changes the store.
  std::vector<CompletionMark> marks;
  for (const auto& row : fetchCompletions(habit.id(), range, context)) {
    if (const auto day = row->date()) marks.push_back({row->habitID(), *day, row->isDone(), row->amountMilli()});
  }
  Action action = HabitMarks{habit.id(), range, std::move(marks)};
  RecordState before = recordState(action, context);
  // An entry already on offer stays visible meanwhile; it is replaced only when the next save
  // proves that these marks changed.
  pending_ = Pending{Entry{Uuid::generate(), std::move(action), std::move(message), setback}, &context,
                     std::move(before)};
  pendingTask_.cancel();
  // A change that was refused saved nothing this turn; a later save is
  // someone else's and must not be offered as this change.
  pendingTask_ = services_.scheduler().after(0, [this] { pending_.reset(); });
}

void UndoCenter::show(Action action, std::string message, bool setback) {
  pending_.reset();
  pendingTask_.cancel();
  std::optional<RecordState> after;
  // The change is already saved here, so the present state serves as the baseline. Without a
  // context there is none, and `changedElsewhere` then answers false.
  if (context_) after = recordState(action, *context_);
  offer(Entry{Uuid::generate(), std::move(action), std::move(message), setback}, context_, std::move(after));
}

void UndoCenter::offer(Entry entry, const ModelContext* context, std::optional<RecordState> after) {
  // The context and baseline are set before `setEntry`, because it notifies observers and the
  // entry must already match its baseline by then.
  entryContext_ = context;
  after_ = std::move(after);
  setEntry(std::move(entry));
  // The previous entry's timer would otherwise run on and hide this one early.
  hideTask_.cancel();
  // The centre cancels the task when it goes, so the task never outlives it.
  hideTask_ = services_.scheduler().after(kHideDelaySeconds, [this] {
    // The timer fires once, so a kept entry is just flagged here and `setKept(false)` clears it
    // later.
    if (kept_) {
      expired_ = true;
      return;
    }
    setEntry(std::nullopt);
  });
}

void UndoCenter::dataSaved() {
  // The undo's own save changes the records on purpose.
  if (performing_) return;
  if (pending_) {
    // The first successful save settles the pending entry, whether it is offered or dropped, so it
    // is taken out before the comparison.
    Pending pending = std::move(*pending_);
    pending_.reset();
    pendingTask_.cancel();
    // A save that left the marks as they were was not this change's.
    RecordState after = recordState(pending.entry.action, *pending.context);
    // For a day without marks that gets one done mark, `before` is empty and `after` holds one
    // mark, so the entry is offered. With equal states, control falls through to check the entry
    // offered earlier.
    if (after != pending.before) {
      offer(std::move(pending.entry), pending.context, std::move(after));
      return;
    }
  }
  if (entry_ && changedElsewhere()) clear();
}

bool UndoCenter::changedElsewhere() const {
  return entry_ && entryContext_ && after_ && recordState(entry_->action, *entryContext_) != *after_;
}

void UndoCenter::setKept(bool kept) {
  kept_ = kept;
  // Before the time has run out, the hide task is still due and will clear the entry itself; only
  // an expired one needs clearing here.
  if (kept_ || !expired_) return;
  if (entry_) setEntry(std::nullopt);
}

void UndoCenter::perform(ModelContext& context) {
  if (!entry_) return;
  // Checked again although saves are watched, since the records may have changed in the context
  // without a save having been announced.
  if (changedElsewhere()) {
    // Putting back the state before would wipe the newer change.
    clear();
    return;
  }
  // The undo saves while it runs, and some actions save several times. Without this flag
  // `dataSaved` would see the records differ from the baseline and withdraw the entry halfway.
  performing_ = true;
  const bool undone = undo(entry_->action, context);
  performing_ = false;
  if (!undone) return;
  // The hide task keeps running and later clears the already empty entry.
  undoing_ = true;
  // `undoing_` is raised just around this call, so observers can tell an undone entry from one
  // that was hidden or withdrawn.
  setEntry(std::nullopt);
  undoing_ = false;
}

Subscription UndoCenter::observe(std::function<void()> onChange) {
  return changed_.connect(kEntryChanged, [onChange = std::move(onChange)] { onChange(); });
}

void UndoCenter::clear() {
  pending_.reset();
  pendingTask_.cancel();
  hideTask_.cancel();
  setEntry(std::nullopt);
}

void UndoCenter::setEntry(std::optional<Entry> entry) {
  entry_ = std::move(entry);
  // Reset before the signal, so a new entry does not inherit the run-out time of the one it
  // replaces.
  expired_ = false;
  changed_.emit(kEntryChanged);
}

// Two results are comparable only for the same action: logs are listed in the order the action
// names them, and a missing log keeps its place as an empty value, so a deletion shows up as a
// difference.
UndoCenter::RecordState UndoCenter::recordState(const Action& action, const ModelContext& context) {
  const auto goalLog = [&context](const Uuid& id) -> std::optional<LogSnapshot> {
    if (const auto log = fetchGoalLog(id, context)) return LogSnapshot::fromGoalLog(*log);
    return std::nullopt;
  };
  const auto trackerLog = [&context](const Uuid& id) -> std::optional<LogSnapshot> {
    if (const auto log = fetchTrackerLog(id, context)) return LogSnapshot::fromTrackerLog(*log);
    return std::nullopt;
  };
  if (const auto* marks = std::get_if<HabitMarks>(&action)) {
    std::vector<CompletionMark> state;
    for (const auto& row : fetchCompletions(marks->habitID, marks->range, context)) {
      if (const auto day = row->date()) state.push_back({row->habitID(), *day, row->isDone(), row->amountMilli()});
    }
    // Fetched in no defined order.
    std::sort(state.begin(), state.end(), [](const CompletionMark& a, const CompletionMark& b) {
      // The habit is left out because all rows belong to one. Two rows on the same day are ordered
      // not done first, then by amount, so equal sets of marks compare equal.
      return std::tuple(a.date.dayKey(), a.isDone, a.amount) < std::tuple(b.date.dayKey(), b.isDone, b.amount);
    });
    return state;
  }
  std::vector<std::optional<LogSnapshot>> logs;
  if (const auto* removal = std::get_if<RemoveGoalLog>(&action)) logs.push_back(goalLog(removal->logID));
  if (const auto* removal = std::get_if<RemoveTrackerLogs>(&action)) {
    for (const auto& logID : removal->logIDs) logs.push_back(trackerLog(logID));
  }
  if (const auto* restore = std::get_if<RestoreGoalLog>(&action)) logs.push_back(goalLog(restore->snapshot.id));
  if (const auto* restore = std::get_if<RestoreTrackerLogs>(&action)) {
    for (const auto& snapshot : restore->snapshots) logs.push_back(trackerLog(snapshot.id));
  }
  if (const auto* setStep = std::get_if<SetStep>(&action)) {
    const auto step = fetchGoalStep(setStep->stepID, context);
    // A step that is gone gives an empty state, which differs from one that exists and is not
    // done.
    if (!step) return StepState();
    return StepState(std::pair(step->isDone(), step->doneDayKey()));
  }
  return logs;
}

// Returns false when a save failed, which keeps the entry on offer. A log or step that no longer
// exists counts as undone, so the entry can go.
bool UndoCenter::undo(const Action& action, ModelContext& context) {
  if (const auto* marks = std::get_if<HabitMarks>(&action)) {
    return restoreHabitMarks(marks->marks, marks->habitID, marks->range, context, services_);
  }
  if (const auto* removal = std::get_if<RemoveGoalLog>(&action)) {
    const auto log = fetchGoalLog(removal->logID, context);
    if (!log) return true;
    context.remove(log);
    return services_.savePath().saveOrRollback(context);
  }
  if (const auto* removal = std::get_if<RemoveTrackerLogs>(&action)) {
    for (const auto& logID : removal->logIDs) {
      const auto log = fetchTrackerLog(logID, context);
      if (log && !deleteTrackerLog(log, context, services_)) return false;
    }
    return true;
  }
  if (const auto* restore = std::get_if<RestoreGoalLog>(&action)) {
    return restoreGoalLog(restore->snapshot, context, services_);
  }
  if (const auto* restore = std::get_if<RestoreTrackerLogs>(&action)) {
    for (const auto& snapshot : restore->snapshots) {
      if (!restoreTrackerLog(snapshot, context, services_)) return false;
    }
    return true;
  }
  // The branches above cover the other alternatives. A new action type needs its own branch before
  // this line, or `std::get` throws.
  const auto& setStep = std::get<SetStep>(action);
  const auto step = fetchGoalStep(setStep.stepID, context);
  if (!step) return true;
  // The recorded day comes first, then the day the step holds now, then today.
  std::optional<LocalDate> day = setStep.doneDay;
  if (!day && step->doneDayKey()) day = LocalDate::fromDayKey(*step->doneDayKey());
  if (!day) day = LocalDate::fromDate(services_.now(), "");
  return setGoalStepDone(*step, setStep.done, *day, context, services_);
}

bool restoreHabitMarks(const std::vector<CompletionMark>& marks, const Uuid& habitID, const DayRange& range,
                       ModelContext& context, DataServices& services) {
  if (!fetchHabit(habitID, context)) return true;
  const auto rows = fetchCompletions(habitID, range, context);
  // Keyed by day so that each day is stamped once: rows on days 1 and 2 with marks for days 2 and
  // 3 give three stamps. The days of the old rows must be gathered too, since a day left without
  // marks has changed as well.
  std::map<std::int64_t, LocalDate> touchedDays;
  for (const auto& row : rows) {
    if (const auto day = row->date()) touchedDays.emplace(day->dayKey(), *day);
  }
  for (const auto& mark : marks) touchedDays.emplace(mark.date.dayKey(), mark.date);

  for (const auto& row : rows) context.remove(row);
  for (const auto& mark : marks) {
    auto row = std::make_shared<Completion>(Uuid::generate(), habitID, mark.date, services.now());
    row->setIsDone(mark.isDone);
    row->setAmountMilli(mark.amount);
    context.insert(row);
  }
  // Fresh stamps make the undo win over older queued changes of these days.
  for (const auto& [key, day] : touchedDays) stampMarkClock(markClockKey(habitID, day), context, services);
  // Removals, new rows and stamps share this one save, so a failure rolls them all back together.
  return services.savePath().saveOrRollback(context);
}

}  // namespace quelto
