#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "domain/uuid_quick_hash.h"
#include "store/columns.h"
#include "store/interned_text.h"
#include "store/record_of.h"

namespace quelto {

class LocalDate;

// The stored fields of a Completion, with their defaults (random identifiers
// are given by the Completion constructor). They are given in the order of
// the constructor; a store holds hundreds of thousands, so the members are
// laid out with the small ones together.
struct CompletionFields {
  CompletionFields() = default;
  CompletionFields(const Uuid& id, const Uuid& habitID, std::int64_t dateKey, bool isDone = true,
                   Instant createdAt = {}, std::int64_t amountMilli = 0, InternedText sourceRaw = {})
      : id(id),
        habitID(habitID),
        dateKey(dateKey),
        createdAt(createdAt),
        amountMilli(amountMilli),
        sourceRaw(sourceRaw),
        isDone(isDone) {}

  Uuid id;
  Uuid habitID;
  std::int64_t dateKey = 0;
  Instant createdAt;
  std::int64_t amountMilli = 0;
  InternedText sourceRaw;
  bool isDone = true;

  friend bool operator==(const CompletionFields&, const CompletionFields&) = default;
};

// The key of a Completion's index: its habit and its day key.
struct HabitDayKey {
  Uuid habitID;
  std::int64_t dateKey = 0;

  friend bool operator==(const HabitDayKey&, const HabitDayKey&) = default;
};

}  // namespace quelto

template <>
struct std::hash<quelto::HabitDayKey> {
  std::size_t operator()(const quelto::HabitDayKey& key) const noexcept {
    return std::hash<quelto::Uuid>()(key.habitID) * 31 + std::hash<std::int64_t>()(key.dateKey);
  }
};

namespace quelto {

// The index's own hash of a habit-day: the quick identifier hash, since the
// index shows no order.
struct HabitDayKeyHash {
  std::size_t operator()(const HabitDayKey& key) const noexcept {
    return UuidQuickHash()(key.habitID) ^ (static_cast<std::size_t>(key.dateKey) * 0x9E3779B97F4A7C15ULL);
  }
};

// One mark of one habit on one day: done or explicitly not done, with an
// amount in thousandths of the habit's unit. `sourceRaw` is "" for marks
// entered in the program and "health" for marks filled from health data.
class Completion final : public RecordOf<CompletionFields> {
 public:
  static constexpr std::string_view kTableName = "Completion";
  static constexpr std::array<Column<CompletionFields>, 7> kColumns{{
      {"id", &CompletionFields::id},
      {"habitID", &CompletionFields::habitID},
      {"dateKey", &CompletionFields::dateKey},
      {"isDone", &CompletionFields::isDone},
      {"createdAt", &CompletionFields::createdAt},
      {"amountMilli", &CompletionFields::amountMilli},
      {"sourceRaw", &CompletionFields::sourceRaw},
  }};
  // The raw source of marks filled from health data.
  static constexpr std::string_view kHealthSource = "health";

  using IndexKey = HabitDayKey;
  using IndexHash = HabitDayKeyHash;
  static HabitDayKey indexKey(const CompletionFields& fields) { return {fields.habitID, fields.dateKey}; }

  using RecordOf::RecordOf;
  // A done mark without amount of habit `habitID` on `date`, written at
  // `createdAt` (new marks pass a new random id and the current time).
  Completion(const Uuid& id, const Uuid& habitID, LocalDate date, Instant createdAt);

  const Uuid& id() const;
  const Uuid& habitID() const;
  std::int64_t dateKey() const;
  bool isDone() const;
  Instant createdAt() const;
  std::int64_t amountMilli() const;
  const std::string& sourceRaw() const;

  void setId(const Uuid& value);
  void setHabitID(const Uuid& value);
  void setDateKey(std::int64_t value);
  void setIsDone(bool value);
  void setCreatedAt(Instant value);
  void setAmountMilli(std::int64_t value);
  void setSourceRaw(std::string value);

  // The day of `dateKey`; none when it is not a valid day (0 included).
  std::optional<LocalDate> date() const;
};

}  // namespace quelto
