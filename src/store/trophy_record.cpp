/*
 * Turns mascot events into rows of plain fields, and rows back into events and streak awards. The
 * event constructor flattens missing values to plain ones, such as 0 for no number, and the code
 * that reads a row must treat those as absent. Kind, title and unit are interned on the way in.
 * makeShownMarker builds its marker by way of a ToviEvent, so it passes through the same
 * constructor as other records made from events.
 */
#include "store/trophy_record.h"

#include <utility>

#include "domain/local_date.h"
#include "domain/period_kind.h"
#include "domain/tovi_event.h"

namespace quelto {

// C++ initialises the static once, even when several threads arrive together; later calls copy it
// instead of interning the text again.
InternedText TrophyRecordFields::defaultKind() {
  // Made once: every row read from the store starts from the defaults.
  static const InternedText kind("regularMark");
  return kind;
}

TrophyRecord::TrophyRecord(Instant earnedAt) { setEarnedAt(earnedAt); }

TrophyRecord::TrophyRecord(const ToviEvent& event, Instant earnedAt) {
  setKey(event.key);
  setTitle(event.title);
  setDetail(event.detail);
  setKindRaw(std::string(event.kind.rawValue()));
  setDayKey(event.date.dayKey());
  setEarnedAt(earnedAt);
  setOwnerID(event.ownerID);
  // An event without a number and one with number 0 leave the same stored value; makeShownMarker
  // and award() both read 0 as none.
  setNumber(event.number.value_or(0));
  setUnitRaw(event.unit ? std::string(rawValue(*event.unit)) : std::string());
  setRunStartKey(event.runStart ? event.runStart->dayKey() : 0);
}

const std::string& TrophyRecord::key() const { return fields().key; }
const std::string& TrophyRecord::kindRaw() const { return fields().kindRaw.str(); }
const std::string& TrophyRecord::title() const { return fields().title.str(); }
const std::string& TrophyRecord::detail() const { return fields().detail; }
std::int64_t TrophyRecord::dayKey() const { return fields().dayKey; }
Instant TrophyRecord::earnedAt() const { return fields().earnedAt; }
const std::optional<Uuid>& TrophyRecord::ownerID() const { return fields().ownerID; }
std::int64_t TrophyRecord::number() const { return fields().number; }
const std::string& TrophyRecord::unitRaw() const { return fields().unitRaw.str(); }
std::int64_t TrophyRecord::runStartKey() const { return fields().runStartKey; }

void TrophyRecord::setKey(std::string value) { setField(&Fields::key, std::move(value)); }
void TrophyRecord::setKindRaw(std::string value) { setField(&Fields::kindRaw, InternedText(value)); }
void TrophyRecord::setTitle(std::string value) { setField(&Fields::title, InternedText(value)); }
void TrophyRecord::setDetail(std::string value) { setField(&Fields::detail, std::move(value)); }
void TrophyRecord::setDayKey(std::int64_t value) { setField(&Fields::dayKey, value); }
void TrophyRecord::setEarnedAt(Instant value) { setField(&Fields::earnedAt, value); }
void TrophyRecord::setOwnerID(std::optional<Uuid> value) { setField(&Fields::ownerID, value); }
void TrophyRecord::setNumber(std::int64_t value) { setField(&Fields::number, value); }
void TrophyRecord::setUnitRaw(std::string value) { setField(&Fields::unitRaw, InternedText(value)); }
void TrophyRecord::setRunStartKey(std::int64_t value) { setField(&Fields::runStartKey, value); }


std::shared_ptr<TrophyRecord> TrophyRecord::makeShownMarker(Instant earnedAt) const {
  ToviEvent event;
  event.key = std::string(kShownPrefix) + key();
  event.kind = ToviEventKind::fromRawValue(kindRaw()).value_or(ToviEventKind::regularMark);
  event.date = LocalDate::fromDayKey(dayKey()).value_or(LocalDate());
  event.ownerID = ownerID();
  event.unit = periodKindFromRawValue(unitRaw());
  if (number() != 0) event.number = number();
  event.runStart = LocalDate::fromDayKey(runStartKey());
  return std::make_shared<TrophyRecord>(event, earnedAt);
}

// The key is parsed first, as its pieces decide whether there is an award at all and then fill in
// for stored fields that hold nothing usable.
std::optional<Streaks::Award> TrophyRecord::award() const {
  const std::optional<Streaks::Award::KeyParts> parts = Streaks::Award::fromKey(key());
  if (!parts) return std::nullopt;
  // A `dayKey` of 1 or more that names no valid day gives the default date here, not the key's run
  // start; the comparison below then settles which one counts.
  const LocalDate hitDay = dayKey() >= 1 ? LocalDate::fromDayKey(dayKey()).value_or(LocalDate()) : parts->runStart;
  Streaks::Award award;
  award.habitID = ownerID().value_or(parts->habitID);
  const std::optional<PeriodKind> storedUnit = periodKindFromRawValue(unitRaw());
  award.unit = storedUnit ? storedUnit : parts->unit;
  award.milestone = number() >= 1 ? number() : parts->milestone;
  award.runStart = LocalDate::fromDayKey(runStartKey()).value_or(parts->runStart);
  // Keeps the hit date from falling before the key's run start: with a run start of 10 March, a
  // record day of 5 March gives 10 March and one of 12 March gives 12 March.
  award.hitDate = parts->runStart.dayKey() < hitDay.dayKey() ? hitDay : parts->runStart;
  return award;
}

}  // namespace quelto
