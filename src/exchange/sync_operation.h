#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "domain/local_date.h"
#include "domain/mark_version.h"
#include "domain/uuid.h"
#include "domain/mark_rules.h"

namespace quelto {

// A queued change of one habit's mark on one day, made outside the
// program's own screens (the widgets) and stamped by its writer. It is
// applied only when its stamp is newer than the day's stored one.
struct SyncOperation {
  Uuid id;
  Uuid habitID;
  LocalDate date;
  MarkState state = MarkState::cleared;
  MarkVersion version;
  // Thousandths of the habit's unit; none when the writer gave no amount.
  std::optional<std::int64_t> amount;

  friend bool operator==(const SyncOperation&, const SyncOperation&) = default;
};

// The exchanged form:
//   {"id": "<UUID>", "habitID": "<UUID>", "date": "2025-03-10",
//    "state": "done" | "notDone" | "cleared",
//    "version": {"timestamp": 763000000.5, "deviceID": "…"}, "amount": 1500}
// "amount" is left out when there is none.
nlohmann::json syncOperationToJson(const SyncOperation& operation);

// Reads the exchanged form. Keys may come in any order; unknown keys are
// ignored; a missing or null "amount" gives none. Throws DecodingError when
// the value is not an object, a required key is missing, null or of the
// wrong type, a text is no UUID, the day is no valid day, the state is none
// of the three, or the amount is no 64-bit whole number.
SyncOperation syncOperationFromJson(const nlohmann::json& json);

}  // namespace quelto

template <>
struct std::hash<quelto::SyncOperation> {
  std::size_t operator()(const quelto::SyncOperation& operation) const noexcept;
};
