/*
 * Keeps the order of pinned goals in the goals' own pinnedOrder values, where no value means not
 * pinned. Both changes work from the sorted list that fetchPinnedGoals returns, and both leave
 * before the save when there is nothing to change.
 */
#include "operations/pinned_goals.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "operations/data_services.h"
#include "store/goal.h"
#include "store/model_context.h"

namespace quelto {

std::vector<std::shared_ptr<Goal>> fetchPinnedGoals(const ModelContext& context) {
  auto goals = context.fetch<Goal>([](const Goal& goal) { return goal.pinnedOrder().has_value(); });
  // The filter above lets through only goals with an order, which the dereferences here and in
  // pinGoal rely on.
  std::stable_sort(goals.begin(), goals.end(),
                   [](const auto& a, const auto& b) { return *a->pinnedOrder() < *b->pinnedOrder(); });
  return goals;
}

void pinGoal(Goal& goal, ModelContext& context, DataServices& services) {
  if (goal.pinnedOrder()) return;
  const auto pinned = fetchPinnedGoals(context);
  // The list is ascending, so its back holds the largest order: 0, 4, 7 gives 8 for the new goal,
  // and -1 makes the first one 0.
  const std::int64_t last = pinned.empty() ? -1 : *pinned.back()->pinnedOrder();
  // A stored order at the top of the range stays there rather than wrap.
  goal.setPinnedOrder(last == INT64_MAX ? last : last + 1);
  services.savePath().saveOrRollback(context);
}

void reorderPinnedGoals(const Goal& goal, int step, ModelContext& context, DataServices& services) {
  auto pinned = fetchPinnedGoals(context);
  // Matches by identifier, so `goal` need not be the same object as the fetched row.
  const auto found =
      std::find_if(pinned.begin(), pinned.end(), [&](const auto& other) { return other->id() == goal.id(); });
  if (found == pinned.end()) return;
  const auto position = static_cast<std::int64_t>(found - pinned.begin());
  const std::int64_t target = position + step;
  if (target < 0 || target >= static_cast<std::int64_t>(pinned.size())) return;
  std::swap(pinned[static_cast<std::size_t>(position)], pinned[static_cast<std::size_t>(target)]);
  // Exchanging just the two stored values would do nothing for equal orders. With orders 2, 2, 9,
  // moving the first goal later swaps the positions, and numbering then gives 0, 1, 2.
  for (std::size_t i = 0; i < pinned.size(); ++i) pinned[i]->setPinnedOrder(static_cast<std::int64_t>(i));
  services.savePath().saveOrRollback(context);
}

}  // namespace quelto
