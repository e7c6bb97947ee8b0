#pragma once

#include <memory>

namespace quelto {

class DataServices;
class Goal;
class ModelContext;

// Deletes `goal` with everything that belongs to it, in one save: its logs
// (health-derived ones included), its plan actions with their entries, its
// health links and its steps. Habits that serve the goal stay and lose the
// link to it. Nothing deleted is stamped. Returns whether the deletion was
// saved; on failure the context is rolled back (nothing is deleted), the
// failure counted and "progressSaveFailed" posted. Main thread only.
bool deleteGoal(const std::shared_ptr<Goal>& goal, ModelContext& context, DataServices& services);

}  // namespace quelto
