#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

class LocalDate;

struct TrackerLogFields {
  Uuid id;
  Uuid trackerID;
  std::int64_t dateKey = 0;
  std::int64_t valueMilli = 0;
  std::string note;
  Instant createdAt;

  friend bool operator==(const TrackerLogFields&, const TrackerLogFields&) = default;
};

// One recorded value of a plan action (`trackerID`) on one day, in
// thousandths of the action's unit (a tick of a check-style action is 1000).
class TrackerLog final : public RecordOf<TrackerLogFields> {
 public:
  static constexpr std::string_view kTableName = "TrackerLog";
  static constexpr std::array<Column<TrackerLogFields>, 6> kColumns{{
      {"id", &TrackerLogFields::id},
      {"trackerID", &TrackerLogFields::trackerID},
      {"dateKey", &TrackerLogFields::dateKey},
      {"valueMilli", &TrackerLogFields::valueMilli},
      {"note", &TrackerLogFields::note},
      {"createdAt", &TrackerLogFields::createdAt},
  }};

  using RecordOf::RecordOf;
  // An entry of plan action `trackerID` for `date`.
  TrackerLog(const Uuid& id, const Uuid& trackerID, LocalDate date, std::int64_t valueMilli, std::string note,
             Instant createdAt);

  const Uuid& id() const;
  const Uuid& trackerID() const;
  std::int64_t dateKey() const;
  std::int64_t valueMilli() const;
  const std::string& note() const;
  Instant createdAt() const;

  void setId(const Uuid& value);
  void setTrackerID(const Uuid& value);
  void setDateKey(std::int64_t value);
  void setValueMilli(std::int64_t value);
  // Kept on one line (oneLineText).
  void setNote(std::string value);
  void setCreatedAt(Instant value);
};

}  // namespace quelto
