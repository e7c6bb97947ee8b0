#pragma once

#include <array>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/mark_version.h"
#include "store/columns.h"
#include "store/distant_past.h"
#include "store/interned_text.h"
#include "store/record_of.h"

namespace quelto {

struct MarkClockFields {
  std::string key;
  Instant updatedAt = kDistantPast;
  InternedText deviceID;  // one of the few devices that ever wrote

  friend bool operator==(const MarkClockFields&, const MarkClockFields&) = default;
};

// The last-writer stamp of one markable thing: when it last changed and on
// which device. Keys: "<HABIT-UUID>|<day key>" for a habit's day,
// "log|<UUID>" for a goal or tracker log, "step|<UUID>" for a goal step
// (identifiers in upper case). A row never stamped holds the distant past,
// older than any real change.
class MarkClock final : public RecordOf<MarkClockFields> {
 public:
  static constexpr std::string_view kTableName = "MarkClock";
  static constexpr std::array<Column<MarkClockFields>, 3> kColumns{{
      {"key", &MarkClockFields::key},
      {"updatedAt", &MarkClockFields::updatedAt},
      {"deviceID", &MarkClockFields::deviceID},
  }};

  // Stamps are found by their key.
  using IndexKey = std::string;
  static std::string indexKey(const MarkClockFields& fields) { return fields.key; }

  using RecordOf::RecordOf;
  // The stamp `version` for `key`.
  MarkClock(std::string key, const MarkVersion& version);

  const std::string& key() const;
  Instant updatedAt() const;
  const std::string& deviceID() const;
  // The row read back as a change stamp (`updatedAt`, `deviceID`).
  MarkVersion version() const;

  void setKey(std::string value);
  void setUpdatedAt(Instant value);
  void setDeviceID(std::string value);
};

}  // namespace quelto
