/*
 * Keeps a step's tie to its goal in two forms: a weak pointer for use in memory and the goal's row
 * id in the stored fields. After a load the pointers are rebuilt from the row ids; for a save the
 * row id is taken from the pointer. The goal holds its steps by shared_ptr, so a strong pointer
 * back would be a cycle that frees neither.
 */
#include "store/goal_step.h"

#include <unordered_map>
#include <utility>

#include "domain/local_date.h"
#include "domain/text_length.h"
#include "domain/white_space.h"
#include "store/goal.h"
#include "store/model_context.h"

namespace quelto {

GoalStep::GoalStep(const Uuid& id, std::string title, bool isDone, std::int64_t sortOrder) {
  setId(id);
  setTitle(std::move(title));
  setIsDone(isDone);
  setSortOrder(sortOrder);
}

const Uuid& GoalStep::id() const { return fields().id; }
const std::string& GoalStep::title() const { return fields().title; }
bool GoalStep::isDone() const { return fields().isDone; }
std::int64_t GoalStep::sortOrder() const { return fields().sortOrder; }
const std::optional<std::int64_t>& GoalStep::goalRowId() const { return fields().goal; }
const std::optional<std::int64_t>& GoalStep::plannedDayKey() const { return fields().plannedDayKey; }
const std::optional<std::int64_t>& GoalStep::doneDayKey() const { return fields().doneDayKey; }
bool GoalStep::isRequired() const { return fields().isRequired; }

void GoalStep::setId(const Uuid& value) { setField(&Fields::id, value); }
void GoalStep::setTitle(std::string value) { setField(&Fields::title, oneLineText(value)); }
void GoalStep::setIsDone(bool value) { setField(&Fields::isDone, value); }
void GoalStep::setSortOrder(std::int64_t value) { setField(&Fields::sortOrder, value); }
void GoalStep::setGoalRowId(std::optional<std::int64_t> value) { setField(&Fields::goal, value); }
void GoalStep::setPlannedDayKey(std::optional<std::int64_t> value) { setField(&Fields::plannedDayKey, value); }
void GoalStep::setDoneDayKey(std::optional<std::int64_t> value) { setField(&Fields::doneDayKey, value); }
void GoalStep::setIsRequired(bool value) { setField(&Fields::isRequired, value); }

std::shared_ptr<Goal> GoalStep::goal() const { return goal_.lock(); }

// Leaves the steps_ lists of both goals alone; the caller must keep them matching.
void GoalStep::linkTo(const std::shared_ptr<Goal>& goal) {
  willChange();  // even when the stored identity stays: the new goal may not have one yet
  goal_ = goal;
  // A goal with row id 0 has no row yet, so the field keeps its former value until fieldsToWrite
  // finds an identity.
  if (goal != nullptr && goal->rowId() != 0) setField(&Fields::goal, goal->rowId());
}

GoalStepFields GoalStep::fieldsToWrite() const {
  GoalStepFields written = fields();
  // The live link wins over the stored id: a step whose field is none, linked to a goal with
  // identity 7, is written with 7. Without a live goal the stored id goes out unchanged.
  if (const std::shared_ptr<Goal> linked = goal_.lock()) {
    const std::int64_t identity = identityForLinks(*linked);
    if (identity != 0) written.goal = identity;
  }
  return written;
}

void GoalStep::didSave() {
  // Bypasses setField so that taking over the written row id does not count as a new edit.
  fieldsWithoutTracking() = fieldsToWrite();
  savedGoal_ = goal_;
}

void GoalStep::linkAfterLoad(ModelContext& context) {
  if (!context.holds<Goal>()) return;
  std::unordered_map<std::int64_t, std::shared_ptr<Goal>> goals;
  for (const std::shared_ptr<Goal>& goal : context.fetchAll<Goal>()) goals.emplace(goal->rowId(), goal);
  for (const std::shared_ptr<GoalStep>& step : context.fetchAll<GoalStep>()) {
    if (!step->goalRowId()) continue;
    const auto found = goals.find(*step->goalRowId());
    if (found == goals.end()) continue;
    // Set directly, since linkTo would mark every loaded step as changed. The push_back below
    // checks for no duplicates, so a second run would list steps twice.
    step->goal_ = found->second;
    step->savedGoal_ = found->second;
    found->second->steps_.push_back(step);
  }
}

void GoalStep::setPlannedDay(const std::optional<LocalDate>& day) {
  setPlannedDayKey(day ? std::optional<std::int64_t>(day->dayKey()) : std::nullopt);
}

void GoalStep::fitStored(GoalStepFields& fields) {
  elideLongName(fields.title);
}

}  // namespace quelto
