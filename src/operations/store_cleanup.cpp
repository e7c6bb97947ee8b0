#include "operations/store_cleanup.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "operations/data_services.h"
#include "domain/mark_rules.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/mark_clock.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto {
namespace {

// Deletes the rows after the first of each key, walking `rows` in order.
// Returns how many were deleted.
template <class T, class KeyOf>
int removeLaterDuplicates(const std::vector<std::shared_ptr<T>>& rows, KeyOf keyOf, ModelContext& context) {
  std::unordered_set<std::string> seen;
  int removed = 0;
  for (const auto& row : rows) {
    if (seen.insert(keyOf(*row)).second) continue;
    context.remove(row);
    ++removed;
  }
  return removed;
}

template <class T>
void removeAll(ModelContext& context) {
  for (const auto& row : context.fetchAll<T>()) context.remove(row);
}

// Every record type, in the order the store is emptied.
constexpr void (*kRemoveAllInOrder[])(ModelContext&) = {
    &removeAll<Completion>, &removeAll<DayNote>,    &removeAll<GoalStep>,    &removeAll<Goal>,
    &removeAll<Habit>,      &removeAll<MarkClock>,  &removeAll<GoalLog>,     &removeAll<TrackerLog>,
    &removeAll<GoalTracker>, &removeAll<HealthLink>, &removeAll<HealthDay>, &removeAll<TrophyRecord>,
};

}  // namespace

void removeDuplicateRows(ModelContext& context, DataServices& services) {
  auto completions = context.fetchAll<Completion>();
  auto stamps = context.fetchAll<MarkClock>();
  std::stable_sort(completions.begin(), completions.end(),
                   [](const auto& a, const auto& b) { return a->createdAt() > b->createdAt(); });
  std::stable_sort(stamps.begin(), stamps.end(),
                   [](const auto& a, const auto& b) { return a->updatedAt() > b->updatedAt(); });

  int removed = removeLaterDuplicates(
      completions,
      [](const Completion& row) { return markClockKey(row.habitID(), row.date().value_or(LocalDate())); }, context);
  removed += removeLaterDuplicates(stamps, [](const MarkClock& row) { return row.key(); }, context);
  if (removed > 0) services.savePath().saveOrRollback(context);
}

bool deleteAllData(ModelContext& context, DataServices& services) {
  std::vector<Uuid> habitIDs;
  for (const auto& habit : context.fetchAll<Habit>()) habitIDs.push_back(habit->id());

  try {
    for (const auto removeAllOfType : kRemoveAllInOrder) removeAllOfType(context);
  } catch (const std::exception&) {
    // A store without one of the types refuses the deletion: nothing of it stays.
    services.savePath().failUnsavedChange(context);
    return false;
  }
  if (!services.savePath().saveOrRollback(context)) return false;

  if (!services.settings().get(kDemoMode)) {
    services.cancelReminderRefresh();
    services.localNotifications().removeAllPending();
  }
  services.habitTimers().dropTimers(habitIDs);
  return true;
}

}  // namespace quelto
