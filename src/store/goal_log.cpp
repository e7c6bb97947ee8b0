/*
 * Reads and writes one log entry through the record base: getters return the current fields,
 * setters pass through setField, and item() turns the stored numbers into what the goal arithmetic
 * takes. The entry names its goal by Uuid alone, so unlike a step it needs no linking after a
 * load.
 */
#include "store/goal_log.h"

#include <utility>

#include "domain/local_date.h"
#include "domain/white_space.h"

namespace quelto {

// Leaves sourceRaw empty and healthLinkID none; a health entry needs both set afterwards.
GoalLog::GoalLog(const Uuid& id, const Uuid& goalID, LocalDate date, std::int64_t value, std::string note,
                 Instant createdAt) {
  setId(id);
  setGoalID(goalID);
  setDateKey(date.dayKey());
  setValue(value);
  setNote(std::move(note));
  setCreatedAt(createdAt);
}

const Uuid& GoalLog::id() const { return fields().id; }
const Uuid& GoalLog::goalID() const { return fields().goalID; }
std::int64_t GoalLog::dateKey() const { return fields().dateKey; }
std::int64_t GoalLog::value() const { return fields().value; }
const std::string& GoalLog::note() const { return fields().note; }
Instant GoalLog::createdAt() const { return fields().createdAt; }
const std::string& GoalLog::sourceRaw() const { return fields().sourceRaw; }
const std::optional<Uuid>& GoalLog::healthLinkID() const { return fields().healthLinkID; }

void GoalLog::setId(const Uuid& value) { setField(&Fields::id, value); }
void GoalLog::setGoalID(const Uuid& value) { setField(&Fields::goalID, value); }
void GoalLog::setDateKey(std::int64_t value) { setField(&Fields::dateKey, value); }
void GoalLog::setValue(std::int64_t value) { setField(&Fields::value, value); }
void GoalLog::setNote(std::string value) { setField(&Fields::note, oneLineText(value)); }
void GoalLog::setCreatedAt(Instant value) { setField(&Fields::createdAt, value); }
void GoalLog::setSourceRaw(std::string value) { setField(&Fields::sourceRaw, std::move(value)); }
void GoalLog::setHealthLinkID(std::optional<Uuid> value) { setField(&Fields::healthLinkID, value); }

GoalLogItem GoalLog::item() const {
  // The fallback day exists only in the returned item: dateKey() still gives the stored number, so
  // reading an entry never alters its row.
  return GoalLogItem{id(), LocalDate::fromDayKey(dateKey()).value_or(LocalDate()), value(), createdAt()};
}

}  // namespace quelto
