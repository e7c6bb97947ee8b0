#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

struct TrophyRecordFields {
  std::string key;
  std::string kindRaw = "regularMark";
  std::string title;
  std::string detail;
  std::int64_t dayKey = 0;
  Instant earnedAt;
  std::optional<Uuid> ownerID;
  std::int64_t number = 0;
  std::string unitRaw;
  std::int64_t runStartKey = 0;

  friend bool operator==(const TrophyRecordFields&, const TrophyRecordFields&) = default;
};

// One progress event of the mascot, kept once; a record whose key begins
// with "_shown|" marks the event of another record as already presented.
class TrophyRecord final : public RecordOf<TrophyRecordFields> {
 public:
  static constexpr std::string_view kTableName = "TrophyRecord";
  static constexpr std::array<Column<TrophyRecordFields>, 10> kColumns{{
      {"key", &TrophyRecordFields::key},
      {"kindRaw", &TrophyRecordFields::kindRaw},
      {"title", &TrophyRecordFields::title},
      {"detail", &TrophyRecordFields::detail},
      {"dayKey", &TrophyRecordFields::dayKey},
      {"earnedAt", &TrophyRecordFields::earnedAt},
      {"ownerID", &TrophyRecordFields::ownerID},
      {"number", &TrophyRecordFields::number},
      {"unitRaw", &TrophyRecordFields::unitRaw},
      {"runStartKey", &TrophyRecordFields::runStartKey},
  }};
  // The key prefix of a shown marker.
  static constexpr std::string_view kShownPrefix = "_shown|";

  using RecordOf::RecordOf;
  // A record with every field at its default and `earnedAt` set.
  explicit TrophyRecord(Instant earnedAt);

  const std::string& key() const;
  const std::string& kindRaw() const;
  const std::string& title() const;
  const std::string& detail() const;
  std::int64_t dayKey() const;
  Instant earnedAt() const;
  const std::optional<Uuid>& ownerID() const;
  std::int64_t number() const;
  const std::string& unitRaw() const;
  std::int64_t runStartKey() const;

  void setKey(std::string value);
  void setKindRaw(std::string value);
  void setTitle(std::string value);
  void setDetail(std::string value);
  void setDayKey(std::int64_t value);
  void setEarnedAt(Instant value);
  void setOwnerID(std::optional<Uuid> value);
  void setNumber(std::int64_t value);
  void setUnitRaw(std::string value);
  void setRunStartKey(std::int64_t value);
};

}  // namespace quelto
