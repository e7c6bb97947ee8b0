/*
 * Defines the record for a day's note: a plain field struct, the column table that maps it to
 * storage, and accessors over both. A note carries no identifier of its own; `dateKey` ties it to
 * its day.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

class LocalDate;

struct DayNoteFields {
  std::int64_t dateKey = 0;
  std::string text;
  Instant updatedAt;

  // Compares every field, so two notes with the same text but different `updatedAt` are unequal.
  friend bool operator==(const DayNoteFields&, const DayNoteFields&) = default;
};

// The user's free note for one calendar day.
class DayNote final : public RecordOf<DayNoteFields> {
 public:
  static constexpr std::string_view kTableName = "DayNote";
  // A new field needs an entry here as well as a member in the struct.
  static constexpr std::array<Column<DayNoteFields>, 3> kColumns{{
      {"dateKey", &DayNoteFields::dateKey},
      {"text", &DayNoteFields::text},
      {"updatedAt", &DayNoteFields::updatedAt},
  }};

  using RecordOf::RecordOf;
  // The note `text` of `date`, created at `now` (its `updatedAt`).
  DayNote(LocalDate date, std::string text, Instant now);

  std::int64_t dateKey() const;
  const std::string& text() const;
  Instant updatedAt() const;

  void setDateKey(std::int64_t value);
  void setText(std::string value);
  void setUpdatedAt(Instant value);
};

}  // namespace quelto
