#include "store/goal_step.h"

#include <utility>

#include "domain/local_date.h"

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
void GoalStep::setTitle(std::string value) { setField(&Fields::title, std::move(value)); }
void GoalStep::setIsDone(bool value) { setField(&Fields::isDone, value); }
void GoalStep::setSortOrder(std::int64_t value) { setField(&Fields::sortOrder, value); }
void GoalStep::setGoalRowId(std::optional<std::int64_t> value) { setField(&Fields::goal, value); }
void GoalStep::setPlannedDayKey(std::optional<std::int64_t> value) { setField(&Fields::plannedDayKey, value); }
void GoalStep::setDoneDayKey(std::optional<std::int64_t> value) { setField(&Fields::doneDayKey, value); }
void GoalStep::setIsRequired(bool value) { setField(&Fields::isRequired, value); }

void GoalStep::setPlannedDay(const std::optional<LocalDate>& day) {
  setPlannedDayKey(day ? std::optional<std::int64_t>(day->dayKey()) : std::nullopt);
}

}  // namespace quelto
