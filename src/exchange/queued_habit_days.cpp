#include "exchange/queued_habit_days.h"

#include <algorithm>
#include <optional>

#include "domain/day_range.h"
#include "domain/habit_plan.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/log_restore.h"
#include "domain/mark_rules.h"
#include "operations/mark_stamps.h"
#include "store/habit.h"
#include "store/mark_clock.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "exchange/sync_operation.h"

namespace quelto {

bool applySyncOperation(const SyncOperation& operation, LocalDate today, ModelContext& context,
                        const StoreProvider& stores, DataServices& services) {
  if (stores.didFailToOpen(context)) {
    services.savePath().countRefusedChange();
    return false;
  }
  const auto found = fetchHabit(operation.habitID, context);
  if (!found) return false;
  const Habit& habit = *found;

  const std::string key = markClockKey(operation.habitID, operation.date);
  if (const auto stamp = fetchMarkClock(key, context); stamp && !(stamp->version() < operation.version)) return false;
  if (habit.isHealthFed()) return false;
  // The widgets may offer a day that has not begun here yet (another zone, a
  // skewed clock); the store never holds a mark for a future day. The entry
  // stays queued, as a refused change does, and applies once the day begins.
  if (operation.date > today) {
    services.savePath().countRefusedChange();
    return false;
  }

  const auto rows = fetchCompletions(operation.habitID, DayRange(operation.date), context);
  std::optional<std::int64_t> amount = operation.amount;
  if (amount) amount = std::min(*amount, kHabitAmountCap);
  const auto values = completionValues(operation.state, amount, operation.date, habit.plan());
  replaceDayRows(operation.habitID, operation.date, rows, values, "", context, services);
  // The writer's own stamp, not now and this device: a repeat then finds the
  // stamp not older and changes nothing.
  writeMarkVersion(key, operation.version, context);

  if (!services.savePath().saveOrRollback(context)) return false;
  services.mascot().noteAction(operation.version.timestamp);
  return true;
}

}  // namespace quelto
