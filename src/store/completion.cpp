/*
 * Gives typed access to the stored fields of a habit mark. Reads come from `fields()` and writes
 * go through `setField`, so changes take one route into the record base. The day is held as an
 * integer key and becomes a calendar date only on request, in `date()`.
 */
#include "store/completion.h"

#include <utility>

#include "domain/local_date.h"

namespace quelto {

// Leaves `isDone`, `amountMilli` and `sourceRaw` at their defaults: true, 0 and empty.
Completion::Completion(const Uuid& id, const Uuid& habitID, LocalDate date, Instant createdAt) {
  setId(id);
  setHabitID(habitID);
  setDateKey(date.dayKey());
  setCreatedAt(createdAt);
}

const Uuid& Completion::id() const { return fields().id; }
const Uuid& Completion::habitID() const { return fields().habitID; }
std::int64_t Completion::dateKey() const { return fields().dateKey; }
bool Completion::isDone() const { return fields().isDone; }
Instant Completion::createdAt() const { return fields().createdAt; }
std::int64_t Completion::amountMilli() const { return fields().amountMilli; }
const std::string& Completion::sourceRaw() const { return fields().sourceRaw.str(); }

void Completion::setId(const Uuid& value) { setField(&Fields::id, value); }
void Completion::setHabitID(const Uuid& value) { setField(&Fields::habitID, value); }
void Completion::setDateKey(std::int64_t value) { setField(&Fields::dateKey, value); }
void Completion::setIsDone(bool value) { setField(&Fields::isDone, value); }
void Completion::setCreatedAt(Instant value) { setField(&Fields::createdAt, value); }
void Completion::setAmountMilli(std::int64_t value) { setField(&Fields::amountMilli, value); }
void Completion::setSourceRaw(std::string value) { setField(&Fields::sourceRaw, InternedText(value)); }

// The setter accepts any integer, so validity is checked here, at reading.
std::optional<LocalDate> Completion::date() const { return LocalDate::fromDayKey(dateKey()); }

}  // namespace quelto
