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

// Of `rows` (one key's rows, in store order) keeps the one that `newer`
// ranks first (of equals the earliest) and adds the others to `losers`.
template <class T, class Newer>
void pickOlderDuplicates(const std::vector<std::shared_ptr<T>>& rows, Newer newer,
                         std::vector<std::shared_ptr<T>>& losers) {
  std::size_t keep = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::size_t loser = newer(*rows[i], *rows[keep]) ? std::exchange(keep, i) : i;
    losers.push_back(rows[loser]);
  }
}

// Keeps, of each key the index groups by, the row that `newer` ranks first
// and collects the others: a pass over the index's shared keys, no copy of
// the rows and no table of its own. `sameGroup` says whether a shared key's
// rows are one group as they stand.
template <class T, class Newer, class SameGroup>
void pickIndexedDuplicates(const ModelContext& context, Newer newer, SameGroup sameGroup,
                           std::vector<std::shared_ptr<T>>& losers) {
  context.forEachSharedKey<T>([&](const std::vector<std::shared_ptr<T>>& rows) {
    if (sameGroup(*rows.front())) pickOlderDuplicates(rows, newer, losers);
  });
}

bool markIsNewer(const Completion& a, const Completion& b) { return a.createdAt() > b.createdAt(); }
bool stampIsNewer(const MarkClock& a, const MarkClock& b) { return a.updatedAt() > b.updatedAt(); }

// The day a mark counts for when duplicates are weighed: its own, or for a
// key that names no day, the day nothing else names (1970-01-01).
bool onItsOwnDay(const Completion& row) {
  const auto date = row.date();
  return date && *date != LocalDate();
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
  // Of each habit-day (each stamp key) the newest row stays. The habit-day
  // index already groups marks by habit and day key; the marks whose key
  // names no day all count for 1970-01-01 with the marks of that day, and
  // are weighed together per habit, in store order.
  std::vector<std::shared_ptr<Completion>> marksToRemove;
  pickIndexedDuplicates<Completion>(context, markIsNewer, onItsOwnDay, marksToRemove);
  std::unordered_map<Uuid, std::vector<std::shared_ptr<Completion>>> withoutOwnDay;
  context.forEach<Completion>([&](const Completion& row) {
    if (!onItsOwnDay(row)) {
      withoutOwnDay[row.habitID()].push_back(std::static_pointer_cast<Completion>(
          const_cast<Completion&>(row).shared_from_this()));
    }
  });
  for (const auto& [habit, rows] : withoutOwnDay) pickOlderDuplicates(rows, markIsNewer, marksToRemove);

  std::vector<std::shared_ptr<MarkClock>> stampsToRemove;
  pickIndexedDuplicates<MarkClock>(context, stampIsNewer, [](const MarkClock&) { return true; }, stampsToRemove);

  for (const auto& row : marksToRemove) context.remove(row);
  for (const auto& row : stampsToRemove) context.remove(row);
  if (!marksToRemove.empty() || !stampsToRemove.empty()) services.savePath().saveOrRollback(context);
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
