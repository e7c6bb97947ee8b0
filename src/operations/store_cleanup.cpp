#include "operations/store_cleanup.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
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

struct CompletionKey {
  Uuid habitID;
  std::int64_t dayNumber;

  friend bool operator==(const CompletionKey&, const CompletionKey&) = default;
};

struct CompletionKeyHash {
  std::size_t operator()(const CompletionKey& key) const noexcept {
    return std::hash<Uuid>()(key.habitID) * 31 + std::hash<std::int64_t>()(key.dayNumber);
  }
};

// Keeps, of each key, the row that `newer` ranks first (of equals the
// earliest in store order) and deletes the others: one hash pass, no sort.
// Returns how many were deleted.
template <class Key, class Hash, class T, class KeyOf, class Newer>
int removeOlderDuplicates(const std::vector<std::shared_ptr<T>>& rows, KeyOf keyOf, Newer newer,
                          ModelContext& context) {
  std::unordered_map<Key, std::size_t, Hash> kept;
  kept.reserve(rows.size());
  std::vector<bool> drop(rows.size(), false);
  int removed = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto [it, first] = kept.try_emplace(keyOf(*rows[i]), i);
    if (first) continue;
    std::size_t& keep = it->second;
    const std::size_t loser = newer(*rows[i], *rows[keep]) ? std::exchange(keep, i) : i;
    drop[loser] = true;
    ++removed;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (drop[i]) context.remove(rows[i]);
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
  // Of each habit-day (each stamp key) the newest row stays.
  const auto completions = context.fetchAll<Completion>();
  const auto stamps = context.fetchAll<MarkClock>();
  int removed = removeOlderDuplicates<CompletionKey, CompletionKeyHash>(
      completions,
      [](const Completion& row) {
        return CompletionKey{row.habitID(), row.date().value_or(LocalDate()).dayNumber()};
      },
      [](const Completion& a, const Completion& b) { return a.createdAt() > b.createdAt(); }, context);
  removed += removeOlderDuplicates<std::string_view, std::hash<std::string_view>>(
      stamps, [](const MarkClock& row) { return std::string_view(row.key()); },
      [](const MarkClock& a, const MarkClock& b) { return a.updatedAt() > b.updatedAt(); }, context);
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
