#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/habit_timer_state.h"
#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/uuid.h"
#include "operations/habit_timer_dropper.h"
#include "platform/keyed_signal.h"
#include "platform/settings.h"

namespace quelto {

class DataServices;
class Habit;
class ModelContext;
class StoreProvider;

// The timers of every habit that has one, as JSON: an array of timer states
// (see habit_timer_json.h). Absent: no timers.
inline const SettingKey<SettingBytes> kHabitTimers{"habitTimers", {}};

// The habit timers: at most one per habit, running or paused, counting for
// the day it was created on. The map lives in memory and is written to the
// "habitTimers" setting after every change, so a running timer goes on
// across restarts (its start is a wall-clock moment). While a timer runs,
// one local notification "timer-" + the habit's identifier is pending for
// the moment the day's norm will be reached.
//
// One per process, created at start and installed as the DataServices'
// timer hook (delete-all drops the timers of the deleted habits). Finishing
// a timer adds its minutes to its day through addHabitAmount; nothing here
// writes store rows itself. Main thread only.
//
//   HabitTimerCenter timers(services, &stores);
//   services.setHabitTimers(timers);
//   timers.start(habit, today, fetchDayAmount(habit, today, context), now, &context);
//   std::int64_t added = timers.record(habit, today, context, now);
class HabitTimerCenter final : public HabitTimerDropper {
 public:
  // The most a timer records: 24 hours, whatever ran longer.
  static constexpr std::int64_t kMaxRecordedSeconds = 86400;

  // Reads the timers stored in `services`' settings. `stores` tells which
  // contexts belong to the demo store, whose habits get no notification;
  // without it no context counts as the demo store's. Both must outlive the
  // centre.
  explicit HabitTimerCenter(DataServices& services, const StoreProvider* stores = nullptr);
  HabitTimerCenter(const HabitTimerCenter&) = delete;
  HabitTimerCenter& operator=(const HabitTimerCenter&) = delete;
  ~HabitTimerCenter() override;

  // Every timer by habit.
  const std::unordered_map<Uuid, HabitTimerState>& timers() const { return timers_; }
  // The habit's timer, if any.
  std::optional<HabitTimerState> state(const Uuid& habitID) const;
  // True only when the habit has a timer and it runs.
  bool isRunning(const Uuid& habitID) const;

  // Calls `onChange` after every change of the map, until the token goes.
  [[nodiscard]] Subscription observe(std::function<void()> onChange);

  // Starts or resumes the habit's timer and plans its norm notification.
  // `amount` is what the habit already holds for `today` (thousandths).
  // With a context, a paused timer left from an earlier day is first
  // recorded onto its own day, and then today's amount is read again from
  // the store; if that recording fails, the paused timer resumes for its own
  // day. A new timer counts for `today`. A running timer stays as it is
  // (the timers are saved and the notification planned again).
  void start(const Habit& habit, LocalDate today, std::int64_t amount, Instant now, ModelContext* context);
  // Pauses a running timer: its time so far is banked. Saves and withdraws
  // the notification; a habit without a timer is left alone.
  void pause(const Uuid& habitID, Instant now);
  // Finishes the habit's timer: its elapsed time, at most 24 hours, becomes
  // thousandths of a minute (rounded, halves away from zero) added to the
  // timer's day (`today` when that day is later than today or no valid
  // day). Returns the amount added; 0 when the habit has no timer, when the
  // time rounds to nothing (the timer is removed) or when the amount could
  // not be added (the timer then stays, paused, with all its time banked).
  std::int64_t record(const Habit& habit, LocalDate today, ModelContext& context, Instant now);
  // Removes the habit's timer without recording it; saves and withdraws the
  // notification. A habit without a timer is left alone.
  void discard(const Uuid& habitID);
  // Removes the timers of these habits without recording them; saves once
  // and withdraws their notifications. Writes nothing when none of them has
  // a timer.
  void dropTimers(const std::vector<Uuid>& habitIDs) override;
  // The same for the habits keyed in `byHabit`.
  template <class Value>
  void dropTimers(const std::unordered_map<Uuid, Value>& byHabit) {
    std::vector<Uuid> ids;
    ids.reserve(byHabit.size());
    for (const auto& entry : byHabit) ids.push_back(entry.first);
    dropTimers(ids);
  }

  // Replaces the map by the stored timers. An absent or unreadable setting
  // changes nothing (the stored value is left in place); when two stored
  // timers name one habit, the first counts.
  void load();
  // Writes the map to the setting ("[]" when empty).
  void save();
  // Replaces the habit's pending notification by one `seconds` from now;
  // under 2 seconds, or for a habit of the demo store (`context`), none is
  // planned.
  void scheduleNormNotification(const Habit& habit, std::int64_t seconds, const ModelContext* context);

  // The identifier of the habit's timer notification.
  static std::string notificationIdentifier(const Uuid& habitID);

 private:
  void put(const HabitTimerState& state);
  void erase(const Uuid& habitID);
  void withdrawNotification(const Uuid& habitID);

  DataServices& services_;
  const StoreProvider* stores_;
  std::unordered_map<Uuid, HabitTimerState> timers_;
  KeyedSignal<> changed_;
};

}  // namespace quelto
