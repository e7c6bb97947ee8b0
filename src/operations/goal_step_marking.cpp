#include "operations/goal_step_marking.h"

#include <optional>

#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/mark_stamps.h"
#include "store/goal_step.h"
#include "store/model_context.h"

namespace quelto {

bool setGoalStepDone(GoalStep& step, bool done, LocalDate day, ModelContext& context, DataServices& services) {
  step.setIsDone(done);
  step.setDoneDayKey(done ? std::optional<std::int64_t>(day.dayKey()) : std::nullopt);
  stampMarkClock("step|" + step.id().toString(), context, services);
  return saveAndReport(context, services);
}

}  // namespace quelto
