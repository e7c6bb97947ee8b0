#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/goal_log_item.h"
#include "domain/instant.h"
#include "domain/uuid.h"
#include "domain/uuid_quick_hash.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

class LocalDate;

struct GoalLogFields {
  Uuid id;
  Uuid goalID;
  std::int64_t dateKey = 0;
  std::int64_t value = 0;
  std::string note;
  Instant createdAt;
  std::string sourceRaw;
  std::optional<Uuid> healthLinkID;

  friend bool operator==(const GoalLogFields&, const GoalLogFields&) = default;
};

// One entry in a goal's log: a measurement of its metric (thousandths of
// the unit) or a contribution or write-off of a savings goal (minor units).
// `sourceRaw` is empty for entries made by hand and "health" for entries
// derived from the health link `healthLinkID`.
class GoalLog final : public RecordOf<GoalLogFields> {
 public:
  static constexpr std::string_view kTableName = "GoalLog";
  static constexpr std::array<Column<GoalLogFields>, 8> kColumns{{
      {"id", &GoalLogFields::id},
      {"goalID", &GoalLogFields::goalID},
      {"dateKey", &GoalLogFields::dateKey},
      {"value", &GoalLogFields::value},
      {"note", &GoalLogFields::note},
      {"createdAt", &GoalLogFields::createdAt},
      {"sourceRaw", &GoalLogFields::sourceRaw},
      {"healthLinkID", &GoalLogFields::healthLinkID},
  }};
  // The source of entries derived from a health link.
  static constexpr std::string_view kHealthSource = "health";

  // Logs are found by their goal.
  using IndexKey = Uuid;
  using IndexHash = UuidQuickHash;
  static Uuid indexKey(const GoalLogFields& fields) { return fields.goalID; }

  using RecordOf::RecordOf;
  // An entry of goal `goalID` for `date`, made by hand at `createdAt`.
  GoalLog(const Uuid& id, const Uuid& goalID, LocalDate date, std::int64_t value, std::string note, Instant createdAt);

  const Uuid& id() const;
  const Uuid& goalID() const;
  std::int64_t dateKey() const;
  std::int64_t value() const;
  const std::string& note() const;
  Instant createdAt() const;
  const std::string& sourceRaw() const;
  const std::optional<Uuid>& healthLinkID() const;

  void setId(const Uuid& value);
  void setGoalID(const Uuid& value);
  void setDateKey(std::int64_t value);
  void setValue(std::int64_t value);
  // Kept on one line (oneLineText).
  void setNote(std::string value);
  void setCreatedAt(Instant value);
  void setSourceRaw(std::string value);
  void setHealthLinkID(std::optional<Uuid> value);

  // The entry as the goal arithmetic reads it; a `dateKey` that is no valid
  // day gives 1970-01-01 (the entry still counts).
  GoalLogItem item() const;
};

}  // namespace quelto
