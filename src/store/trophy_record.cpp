#include "store/trophy_record.h"

#include <utility>

namespace quelto {

TrophyRecord::TrophyRecord(Instant earnedAt) { setEarnedAt(earnedAt); }

const std::string& TrophyRecord::key() const { return fields().key; }
const std::string& TrophyRecord::kindRaw() const { return fields().kindRaw; }
const std::string& TrophyRecord::title() const { return fields().title; }
const std::string& TrophyRecord::detail() const { return fields().detail; }
std::int64_t TrophyRecord::dayKey() const { return fields().dayKey; }
Instant TrophyRecord::earnedAt() const { return fields().earnedAt; }
const std::optional<Uuid>& TrophyRecord::ownerID() const { return fields().ownerID; }
std::int64_t TrophyRecord::number() const { return fields().number; }
const std::string& TrophyRecord::unitRaw() const { return fields().unitRaw; }
std::int64_t TrophyRecord::runStartKey() const { return fields().runStartKey; }

void TrophyRecord::setKey(std::string value) { setField(&Fields::key, std::move(value)); }
void TrophyRecord::setKindRaw(std::string value) { setField(&Fields::kindRaw, std::move(value)); }
void TrophyRecord::setTitle(std::string value) { setField(&Fields::title, std::move(value)); }
void TrophyRecord::setDetail(std::string value) { setField(&Fields::detail, std::move(value)); }
void TrophyRecord::setDayKey(std::int64_t value) { setField(&Fields::dayKey, value); }
void TrophyRecord::setEarnedAt(Instant value) { setField(&Fields::earnedAt, value); }
void TrophyRecord::setOwnerID(std::optional<Uuid> value) { setField(&Fields::ownerID, value); }
void TrophyRecord::setNumber(std::int64_t value) { setField(&Fields::number, value); }
void TrophyRecord::setUnitRaw(std::string value) { setField(&Fields::unitRaw, std::move(value)); }
void TrophyRecord::setRunStartKey(std::int64_t value) { setField(&Fields::runStartKey, value); }

}  // namespace quelto
