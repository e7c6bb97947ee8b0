/*
 * Keeps an in-memory map from habit to timer and mirrors it as JSON into one setting. Starting,
 * pausing, recording and dropping change the map through put and erase, which signal observers but
 * do not save, so each of those operations calls save itself and also withdraws or replans the
 * notification. Elapsed time reaches the store only through record, which hands it to
 * addHabitAmount and keeps the timer when that fails. Callers pass the moment in as `now`; only
 * the notification's due time is taken from the services' clock.
 */
#include "operations/habit_timer_center.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "domain/decimal.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "platform/habit_timer_json.h"
#include "platform/json_text.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"

namespace quelto {
namespace {

// The one key that both emit and connect use; observers under another key would hear nothing.
constexpr std::string_view kChanged = "timers";
// In seconds. A norm already reached gives zero or less and so falls under it too.
constexpr std::int64_t kMinNotificationDelay = 2;

// Clamps instead of casting straight away, so an extreme target or amount ends at the 64-bit limit
// and does not wrap to the other sign.
std::int64_t saturated(Int128 value) {
  constexpr Int128 kMin = std::numeric_limits<std::int64_t>::min();
  constexpr Int128 kMax = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::clamp(value, kMin, kMax));
}

// The day a timer counts for; `today` stands in for a key that is no day.
LocalDate timerDay(const HabitTimerState& timer, LocalDate today) {
  return LocalDate::fromDayKey(timer.dayKey).value_or(today);
}

}  // namespace

HabitTimerCenter::HabitTimerCenter(DataServices& services, const StoreProvider* stores)
    : services_(services), stores_(stores) {
  // No observer can be connected yet, so the signal load sends here reaches nobody.
  load();
}

HabitTimerCenter::~HabitTimerCenter() = default;

std::optional<HabitTimerState> HabitTimerCenter::state(const Uuid& habitID) const {
  const auto found = timers_.find(habitID);
  if (found == timers_.end()) return std::nullopt;
  return found->second;
}

bool HabitTimerCenter::isRunning(const Uuid& habitID) const {
  const auto found = timers_.find(habitID);
  return found != timers_.end() && found->second.isRunning();
}

Subscription HabitTimerCenter::observe(std::function<void()> onChange) {
  return changed_.connect(std::string(kChanged), [onChange = std::move(onChange)] { onChange(); });
}

std::string HabitTimerCenter::notificationIdentifier(const Uuid& habitID) { return "timer-" + habitID.toString(); }

void HabitTimerCenter::start(const Habit& habit, LocalDate today, std::int64_t amount, Instant now,
                             ModelContext* context) {
  if (context != nullptr) {
    const auto left = state(habit.id());
    // Only a paused timer is moved off its earlier day; one still running keeps counting for the
    // day it began on, even past midnight.
    if (left && !left->isRunning() && left->dayKey < today.dayKey()) {
      // The returned amount cannot tell success from failure, as both a failed write and an empty
      // time give 0. Whether the timer is gone afterwards is the test.
      record(habit, today, *context, now);
      // The old time went to its own day; today's amount is the store's now.
      if (!state(habit.id())) amount = fetchDayAmount(habit, today, *context);
    }
  }

  HabitTimerState timer = state(habit.id()).value_or(HabitTimerState{habit.id(), today.dayKey(), std::nullopt, 0});
  timer = timer.start(now);
  put(timer);
  save();

  const std::int64_t target = habit.quantity(timerDay(timer, today)).target;
  // The 128-bit type keeps the subtraction and the multiplication by 60 from overflowing. With a
  // target of 30000 and 12000 held, 18000 remain, which makes (1080000 + 999) / 1000 = 1080
  // seconds.
  const Int128 remaining = std::max<Int128>(static_cast<Int128>(target) - amount, 0);
  // Thousandths of a minute to whole seconds, rounded up.
  const Int128 secondsToNorm = (remaining * 60 + 999) / 1000;
  // Time already on the timer counts towards the norm: of 1080 seconds needed, 300 elapsed leave a
  // notification 780 seconds ahead.
  scheduleNormNotification(habit, saturated(secondsToNorm - timer.elapsedSeconds(now)), context);
}

void HabitTimerCenter::pause(const Uuid& habitID, Instant now) {
  const auto timer = state(habitID);
  if (!timer) return;
  // The total so far becomes the bank and the start is cleared, so the time until the next start
  // is not counted.
  if (timer->isRunning()) put(HabitTimerState{habitID, timer->dayKey, std::nullopt, timer->elapsedSeconds(now)});
  save();
  withdrawNotification(habitID);
}

std::int64_t HabitTimerCenter::record(const Habit& habit, LocalDate today, ModelContext& context, Instant now) {
  const auto timer = state(habit.id());
  if (!timer) return 0;
  // A clock set back can make the elapsed time negative, which counts as 0. The upper limit also
  // bounds the product below: 100 seconds give (100000 + 30) / 60 = 1667.
  const std::int64_t elapsed = std::clamp<std::int64_t>(timer->elapsedSeconds(now), 0, kMaxRecordedSeconds);
  // Seconds to thousandths of a minute, halves away from zero.
  const std::int64_t amount = (elapsed * 1000 + 30) / 60;
  const LocalDate day = std::min(timerDay(*timer, today), today);

  // Withdrawn before the outcome is known, because each path below leaves the timer either removed
  // or paused.
  withdrawNotification(habit.id());
  // One second already gives 1030 / 60 = 17, so only an elapsed time of zero or less ends here.
  if (amount == 0) {
    erase(habit.id());
    save();
    return 0;
  }
  if (addHabitAmount(habit, amount, day, today, context, services_)) {
    erase(habit.id());
    save();
    return amount;
  }
  // Nothing reached the store: keep every second for another attempt.
  put(HabitTimerState{habit.id(), timer->dayKey, std::nullopt, timer->elapsedSeconds(now)});
  // The bank just put holds the uncut time: after 30 hours it keeps 30, and the next attempt cuts
  // to 24 again.
  save();
  return 0;
}

void HabitTimerCenter::discard(const Uuid& habitID) {
  if (!timers_.contains(habitID)) return;
  erase(habitID);
  save();
  withdrawNotification(habitID);
}

void HabitTimerCenter::dropTimers(const std::vector<Uuid>& habitIDs) {
  std::vector<Uuid> dropped;
  for (const Uuid& id : habitIDs) {
    // A habit listed twice is skipped the second time, its timer being erased already.
    if (!timers_.contains(id)) continue;
    erase(id);
    dropped.push_back(id);
  }
  if (dropped.empty()) return;
  save();
  for (const Uuid& id : dropped) withdrawNotification(id);
}

void HabitTimerCenter::load() {
  const auto stored = services_.settings().find(kHabitTimers);
  if (!stored) return;
  // Filled apart from the live map, so an entry that throws halfway leaves timers_ untouched.
  std::unordered_map<Uuid, HabitTimerState> loaded;
  try {
    const nlohmann::json json = parseJsonText(*stored);
    if (!json.is_array()) return;
    for (const auto& item : json) {
      HabitTimerState timer = habitTimerStateFromJson(item);
      loaded.emplace(timer.habitID, timer);  // the first of a habit stays
    }
  } catch (const std::exception&) {
    // One unreadable entry makes the whole value unreadable: start with none.
    return;
  }
  timers_ = std::move(loaded);
  changed_.emit(kChanged);
}

void HabitTimerCenter::save() {
  nlohmann::json json = nlohmann::json::array();
  for (const auto& [id, timer] : timers_) json.push_back(habitTimerStateToJson(timer));
  const std::string text = json.dump();
  services_.settings().set(kHabitTimers, SettingBytes(text.begin(), text.end()));
}

void HabitTimerCenter::scheduleNormNotification(const Habit& habit, std::int64_t seconds,
                                                const ModelContext* context) {
  // Comes before the early returns, so that an outdated notification goes even when no new one is
  // planned.
  withdrawNotification(habit.id());
  if (seconds < kMinNotificationDelay) return;
  if (context != nullptr && stores_ != nullptr && stores_->storeKind(*context) == StoreProvider::StoreKind::demo) {
    return;
  }
  // Added at once rather than from a later task, so that a pause or finish
  // that follows can never be overtaken by a late add.
  services_.localNotifications().add(PendingNotification{
      notificationIdentifier(habit.id()),
      services_.now() + static_cast<double>(seconds),
      habit.title(),
      localized("Норма набрана. Откройте Квелто, чтобы записать время."),
  });
}

void HabitTimerCenter::put(const HabitTimerState& state) {
  timers_.insert_or_assign(state.habitID, state);
  changed_.emit(kChanged);
}

void HabitTimerCenter::erase(const Uuid& habitID) {
  if (timers_.erase(habitID) > 0) changed_.emit(kChanged);
}

void HabitTimerCenter::withdrawNotification(const Uuid& habitID) {
  services_.localNotifications().removePending({notificationIdentifier(habitID)});
}

}  // namespace quelto
