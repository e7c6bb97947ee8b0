#pragma once

#include <memory>
#include <vector>

namespace quelto {

class DataServices;
class Goal;
class ModelContext;

// The goals pinned to the Today screen and their order. Pinned goals are
// shown by ascending `pinnedOrder`; the values need not be consecutive.
// Main thread only.

// Every goal with a `pinnedOrder`, by ascending order (equal orders keep
// the store's order).
std::vector<std::shared_ptr<Goal>> fetchPinnedGoals(const ModelContext& context);

// Pins `goal` after every pinned goal (the largest order + 1; 0 for the
// first) and saves. A goal already pinned is left alone and nothing is saved.
void pinGoal(Goal& goal, ModelContext& context, DataServices& services);

// Moves a pinned goal one place earlier (`step` −1) or later (+1), then
// numbers every pinned goal 0, 1, 2 … in the new order and saves. Does
// nothing (and saves nothing) when the goal is not pinned or the move
// would leave the list.
void reorderPinnedGoals(const Goal& goal, int step, ModelContext& context, DataServices& services);

}  // namespace quelto
