/*
 * Stores a change stamp as a row under a key and reads it back: the constructor splits a
 * MarkVersion into time and device, and version() joins them again.
 */
#include "store/mark_clock.h"

#include <utility>

namespace quelto {

MarkClock::MarkClock(std::string key, const MarkVersion& version) {
  setKey(std::move(key));
  setUpdatedAt(version.timestamp);
  setDeviceID(version.deviceID);
}

MarkVersion MarkClock::version() const { return MarkVersion{updatedAt(), deviceID()}; }

const std::string& MarkClock::key() const { return fields().key; }
Instant MarkClock::updatedAt() const { return fields().updatedAt; }
// Refers to the interned text, which is never freed, not to this row's field.
const std::string& MarkClock::deviceID() const { return fields().deviceID.str(); }

void MarkClock::setKey(std::string value) { setField(&Fields::key, std::move(value)); }
void MarkClock::setUpdatedAt(Instant value) { setField(&Fields::updatedAt, value); }
void MarkClock::setDeviceID(std::string value) { setField(&Fields::deviceID, InternedText(value)); }

}  // namespace quelto
