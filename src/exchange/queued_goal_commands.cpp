/*
 * Applies queued goal commands to the store: a command is checked as a whole, then its kind picks
 * one of three handlers. Each handler returns false before touching the store when a field it
 * needs is absent, and otherwise saves its row change and stamp together. The stamp left by a
 * removal is what the add handler looks up, so the two must build the same mark key.
 */
#include "exchange/queued_goal_commands.h"

#include <cmath>
#include <optional>

#include "domain/local_date.h"
#include "operations/data_services.h"
#include "operations/goal_step_marking.h"
#include "operations/habit_day_marking.h"
#include "operations/log_restore.h"
#include "domain/mark_rules.h"
#include "operations/mark_stamps.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/mark_clock.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "exchange/watch_command.h"

namespace quelto {
namespace {

bool isStorableDay(const std::optional<LocalDate>& day) {
  return !day || LocalDate::fromDayKey(day->dayKey()).has_value();
}

bool isStorableValue(const std::optional<std::int64_t>& value) {
  // Comparing against both bounds avoids taking the absolute value, which would overflow for the
  // smallest 64-bit number. The bounds themselves pass.
  return !value || (*value >= -kHabitAmountCap && *value <= kHabitAmountCap);
}

// Every field a queued command carries is checked before any is used: the
// queue file is written by another program.
bool isSound(const WatchCommand& command) {
  return std::isfinite(command.createdAt.seconds) && isStorableDay(command.date) && isStorableValue(command.value);
}

bool addLog(const WatchCommand& command, ModelContext& context, DataServices& services) {
  // These test presence, not truth: a value of 0 is accepted.
  if (!command.logID || !command.trackerID || !command.date || !command.value) return false;
  const auto tracker = fetchGoalTracker(*command.trackerID, context);
  if (!tracker) return false;
  if (fetchTrackerLog(*command.logID, context)) return false;
  // A removed entry is never brought back by a queued command, however old
  // the command.
  if (fetchMarkClock(trackerLogMarkKey(*command.logID), context)) return false;
  context.insert(
      std::make_shared<TrackerLog>(*command.logID, tracker->id(), *command.date, *command.value, "", command.createdAt));
  return saveAndReport(context, services);
}

bool removeLog(const WatchCommand& command, ModelContext& context, DataServices& services) {
  if (!command.logID) return false;
  // Stamped before the entry is looked up, so the removal is remembered even when there is no
  // entry yet.
  stampMarkClock(trackerLogMarkKey(*command.logID), context, services);
  const auto log = fetchTrackerLog(*command.logID, context);
  if (!log) return services.savePath().saveOrRollback(context);
  context.remove(log);
  return saveAndReport(context, services);
}

bool setStep(const WatchCommand& command, ModelContext& context, DataServices& services) {
  // An absent isDone is refused; an explicit false passes and reopens the step.
  if (!command.stepID || !command.isDone) return false;
  const auto found = fetchGoalStep(*command.stepID, context);
  if (!found) return false;
  GoalStep& step = *found;
  const std::string key = goalStepMarkKey(step.id());
  // Only times are compared: a command made at 100 passes a stamp of 100 but not one of 101, so a
  // repeated command is applied again.
  if (const auto stamp = fetchMarkClock(key, context); stamp && stamp->updatedAt() > command.createdAt) return false;

  // The fallback is the day of applying, not of createdAt: an undated command made yesterday and
  // applied today marks today.
  const LocalDate day = command.date.value_or(LocalDate::fromDate(services.now(), ""));
  step.setIsDone(*command.isDone);
  // Reopening clears the day, so an open step keeps no done day.
  step.setDoneDayKey(*command.isDone ? std::optional<std::int64_t>(day.dayKey()) : std::nullopt);
  // Stamping createdAt rather than now keeps late commands in order: one made at 100 and applied
  // at 200 still lets one made at 150 through.
  writeMarkVersion(key, MarkVersion{command.createdAt, loadOrCreateDeviceID(services.settings())}, context);
  return saveAndReport(context, services);
}

}  // namespace

bool applyWatchCommand(const WatchCommand& command, ModelContext& context, DataServices& services) {
  if (!isSound(command)) return false;
  switch (command.kind) {
    case WatchCommand::Kind::logAdd:
      return addLog(command, context, services);
    case WatchCommand::Kind::logRemove:
      return removeLog(command, context, services);
    case WatchCommand::Kind::stepSet:
      return setStep(command, context, services);
  }
  return false;
}

}  // namespace quelto
