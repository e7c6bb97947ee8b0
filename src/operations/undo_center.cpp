#include "operations/undo_center.h"

#include <map>
#include <memory>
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

UndoCenter::UndoCenter(DataServices& services) : services_(services) {
  onSaved_ = services_.notifications().subscribe(std::string(kProgressDataSaved),
                                                 [this](const Notification&) { unconfirmed_ = false; });
  onSaveFailed_ = services_.notifications().subscribe(std::string(kProgressSaveFailed), [this](const Notification&) {
    // The change the entry would take back did not happen.
    if (unconfirmed_ && !performing_ && entry_) clear();
    unconfirmed_ = false;
  });
}

UndoCenter::~UndoCenter() { hideTask_.cancel(); }

void UndoCenter::showHabitMarks(const Habit& habit, const DayRange& range, std::string message,
                                const ModelContext& context, bool setback) {
  std::vector<CompletionMark> marks;
  for (const auto& row : fetchCompletions(habit.id(), range, context)) {
    if (const auto day = row->date()) marks.push_back({row->habitID(), *day, row->isDone(), row->amountMilli()});
  }
  show(HabitMarks{habit.id(), range, std::move(marks)}, std::move(message), setback);
}

void UndoCenter::show(Action action, std::string message, bool setback) {
  setEntry(Entry{Uuid::generate(), std::move(action), std::move(message), setback});
  unconfirmed_ = true;
  hideTask_.cancel();
  // The centre cancels the task when it goes, so the task never outlives it.
  hideTask_ = services_.scheduler().after(kHideDelaySeconds, [this] {
    if (kept_) {
      expired_ = true;
      return;
    }
    setEntry(std::nullopt);
  });
}

void UndoCenter::setKept(bool kept) {
  kept_ = kept;
  if (kept_ || !expired_) return;
  if (entry_) setEntry(std::nullopt);
}

void UndoCenter::perform(ModelContext& context) {
  if (!entry_) return;
  performing_ = true;
  const bool undone = undo(entry_->action, context);
  performing_ = false;
  if (!undone) return;
  // The hide task keeps running and later clears the already empty entry.
  undoing_ = true;
  setEntry(std::nullopt);
  undoing_ = false;
}

Subscription UndoCenter::observe(std::function<void()> onChange) {
  return changed_.connect(kEntryChanged, [onChange = std::move(onChange)] { onChange(); });
}

void UndoCenter::clear() {
  hideTask_.cancel();
  setEntry(std::nullopt);
}

void UndoCenter::setEntry(std::optional<Entry> entry) {
  entry_ = std::move(entry);
  expired_ = false;
  changed_.emit(kEntryChanged);
}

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
  const auto& setStep = std::get<SetStep>(action);
  const auto step = fetchGoalStep(setStep.stepID, context);
  if (!step) return true;
  std::optional<LocalDate> day = setStep.doneDay;
  if (!day && step->doneDayKey()) day = LocalDate::fromDayKey(*step->doneDayKey());
  if (!day) day = LocalDate::fromDate(services_.now(), "");
  return setGoalStepDone(*step, setStep.done, *day, context, services_);
}

bool restoreHabitMarks(const std::vector<CompletionMark>& marks, const Uuid& habitID, const DayRange& range,
                       ModelContext& context, DataServices& services) {
  if (!fetchHabit(habitID, context)) return true;
  const auto rows = fetchCompletions(habitID, range, context);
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
  return services.savePath().saveOrRollback(context);
}

}  // namespace quelto
