/*
 * Keeps one entry in the six fields of TrackerLogFields: the getters read from fields(), and the
 * writes here, the constructor's included, go through the setters to setField. Apart from the
 * note, values are stored as given, with no range check.
 */
#include "store/tracker_log.h"

#include <utility>

#include "domain/local_date.h"
#include "domain/white_space.h"

namespace quelto {

// Uses the setters so that a new note gets the same treatment as a later edit; `date` survives
// only as its day key.
TrackerLog::TrackerLog(const Uuid& id, const Uuid& trackerID, LocalDate date, std::int64_t valueMilli, std::string note,
                       Instant createdAt) {
  setId(id);
  setTrackerID(trackerID);
  setDateKey(date.dayKey());
  setValueMilli(valueMilli);
  setNote(std::move(note));
  setCreatedAt(createdAt);
}

const Uuid& TrackerLog::id() const { return fields().id; }
const Uuid& TrackerLog::trackerID() const { return fields().trackerID; }
std::int64_t TrackerLog::dateKey() const { return fields().dateKey; }
std::int64_t TrackerLog::valueMilli() const { return fields().valueMilli; }
const std::string& TrackerLog::note() const { return fields().note; }
Instant TrackerLog::createdAt() const { return fields().createdAt; }

void TrackerLog::setId(const Uuid& value) { setField(&Fields::id, value); }
void TrackerLog::setTrackerID(const Uuid& value) { setField(&Fields::trackerID, value); }
void TrackerLog::setDateKey(std::int64_t value) { setField(&Fields::dateKey, value); }
void TrackerLog::setValueMilli(std::int64_t value) { setField(&Fields::valueMilli, value); }
// The text is reduced before it is stored, so note() may return something other than what was
// passed in.
void TrackerLog::setNote(std::string value) { setField(&Fields::note, oneLineText(value)); }
void TrackerLog::setCreatedAt(Instant value) { setField(&Fields::createdAt, value); }

}  // namespace quelto
