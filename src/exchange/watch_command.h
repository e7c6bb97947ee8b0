#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

// A queued command on a goal, made outside the program's own screens: add
// or remove an entry of a plan action, or set a goal step done or open.
// Which optional fields a command needs depends on its kind; a command
// without them changes nothing when applied.
struct WatchCommand {
  enum class Kind {
    logAdd,     // needs logID, trackerID, date, value
    logRemove,  // needs logID
    stepSet,    // needs stepID, isDone; date optional (today when none)
  };

  Uuid id;
  Kind kind = Kind::logAdd;
  std::optional<Uuid> logID;
  std::optional<Uuid> trackerID;
  std::optional<LocalDate> date;
  // Thousandths of the plan action's unit.
  std::optional<std::int64_t> value;
  std::optional<Uuid> stepID;
  std::optional<bool> isDone;
  // When the command was made: orders the commands, becomes an added
  // entry's creation time and a set step's stamp time.
  Instant createdAt;

  friend bool operator==(const WatchCommand&, const WatchCommand&) = default;
};

// "logAdd", "logRemove", "stepSet".
std::string_view rawValue(WatchCommand::Kind kind);
// The kind whose raw value is exactly `text`; none otherwise.
std::optional<WatchCommand::Kind> watchCommandKindFromRawValue(std::string_view text);

// The exchanged form:
//   {"id": "<UUID>", "kind": "logAdd", "logID": "<UUID>", "trackerID": "<UUID>",
//    "date": "2025-03-10", "value": 1000, "stepID": "<UUID>", "isDone": true,
//    "createdAt": 763000000.5}
// Optional fields without a value are left out.
nlohmann::json watchCommandToJson(const WatchCommand& command);

// Reads the exchanged form. Keys may come in any order; unknown keys are
// ignored; a missing or null optional key gives none. Throws DecodingError
// when the value is not an object, "id", "kind" or "createdAt" is missing,
// a field has the wrong type, a text is no UUID, a day is no valid day, the
// kind is none of the three, or the value is no 64-bit whole number.
WatchCommand watchCommandFromJson(const nlohmann::json& json);

}  // namespace quelto

template <>
struct std::hash<quelto::WatchCommand> {
  std::size_t operator()(const quelto::WatchCommand& command) const noexcept;
};
