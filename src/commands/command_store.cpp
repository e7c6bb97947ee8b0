/*
 * Decides which store, date, week start and habits a command works with. Commands are bound to the
 * container asked for with `false`, whatever the demo setting says, while the widget queue is
 * applied only outside demo mode and only to a store that opened. The habit lists start from the
 * shared fetches and drop what does not fit, keeping the order of the rest.
 */
#include "commands/command_store.h"

#include <algorithm>

#include "commands/habit_entity.h"
#include "domain/calendar_settings.h"
#include "domain/localization.h"
#include "exchange/widget_publisher.h"
#include "operations/habit_timer_center.h"
#include "platform/settings.h"
#include "platform/time_setting_keys.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"

namespace quelto {

namespace {

const SettingKey<std::int64_t> kCommandFirstWeekday{"firstWeekday", 1};

}  // namespace

ModelContext& intentModelContext(StoreProvider& stores) { return stores.container(false).mainContext(); }

bool applyPendingWidgetActions(ModelContext& context, const StoreProvider& stores, WidgetPublisher& publisher,
                               const std::optional<std::filesystem::path>& sharedFolder, bool demoMode) {
  if (demoMode) return false;
  if (stores.didFailToOpen(context)) return false;
  return publisher.applyQueue(context, sharedFolder) > 0;
}

LocalDate intentToday(const Settings& settings, Instant now) {
  return LocalDate::fromDate(now, effectiveTimeZoneId(settings.get(kTimeZoneIdKey)));
}

std::int64_t intentCalendar(const Settings& settings) {
  // Looked up with find rather than get, so an unset value falls back to the locale's week start
  // and not to the key's default of 1.
  const auto stored = settings.find(kCommandFirstWeekday);
  return effectiveFirstWeekday(stored ? *stored : localeFirstWeekday(appLocale()));
}

std::vector<std::shared_ptr<Habit>> timedIntentHabits(const ModelContext& context, LocalDate day) {
  std::vector<std::shared_ptr<Habit>> habits = activeIntentHabits(context);
  std::erase_if(habits, [day](const auto& habit) {
    const HabitQuantity quantity = habit->quantity(day);
    // One unmet condition is enough to drop a habit; measure and timing are those in force on
    // `day`.
    return quantity.measure != HabitMeasure::atLeast || !quantity.timed || habit->isHealthFed();
  });
  return habits;
}

std::vector<std::shared_ptr<Habit>> runningTimerHabits(const ModelContext& context, const HabitTimerCenter& timers) {
  // Starts from the full fetch, not the active habits, so an archived habit whose timer still runs
  // is listed too.
  std::vector<std::shared_ptr<Habit>> habits = fetchIntentHabits(context);
  std::erase_if(habits, [&](const auto& habit) { return !timers.state(habit->id()).has_value(); });
  return habits;
}

}  // namespace quelto
