/*
 * Builds a day's note and passes its reads and writes to the record base. The setters are
 * independent: a new text does not move `updatedAt`, so whoever edits a note sets the time as
 * well.
 */
#include "store/day_note.h"

#include <utility>

#include "domain/local_date.h"

namespace quelto {

DayNote::DayNote(LocalDate date, std::string text, Instant now) {
  setUpdatedAt(now);
  setDateKey(date.dayKey());
  setText(std::move(text));
}

std::int64_t DayNote::dateKey() const { return fields().dateKey; }
const std::string& DayNote::text() const { return fields().text; }
Instant DayNote::updatedAt() const { return fields().updatedAt; }

void DayNote::setDateKey(std::int64_t value) { setField(&Fields::dateKey, value); }
void DayNote::setText(std::string value) { setField(&Fields::text, std::move(value)); }
void DayNote::setUpdatedAt(Instant value) { setField(&Fields::updatedAt, value); }

}  // namespace quelto
