/*
 * Look-ups and replacements hold one mutex, and plans leave as copies, so a caller's plan stays
 * valid when another thread replaces the entry.
 */
#include "store/habit_plan_cache.h"

#include <utility>

namespace quelto {

HabitPlanCache& HabitPlanCache::shared() {
  static HabitPlanCache cache;
  return cache;
}

std::optional<HabitPlan> HabitPlanCache::cachedPlan(const Uuid& id, const KeyView& key) const {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(id);
  // An outdated entry counts as a miss and stays until storePlan() overwrites it.
  if (found == entries_.end() || !(found->second.key.view() == key)) return std::nullopt;
  return found->second.plan;
}

void HabitPlanCache::storePlan(const Uuid& id, Key key, HabitPlan plan) {
  const std::lock_guard lock(mutex_);
  entries_.insert_or_assign(id, Entry{std::move(key), std::move(plan)});
}

}  // namespace quelto
