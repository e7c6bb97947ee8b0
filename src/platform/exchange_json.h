#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/uuid.h"

// Reading the fields of the records exchanged with the widgets. A required
// field must be present and of its type; an optional one may be missing or
// null (no value). Every failure throws DecodingError naming the key; nothing
// is read partially, because callers build their record only after every
// field was read.
namespace quelto::exchange_json {

// Throws unless `json` is an object (`what` names the record in the message).
void requireObject(const nlohmann::json& json, const char* what);

// A UUID text in either case.
Uuid uuid(const nlohmann::json& json, const char* key);
std::optional<Uuid> optionalUuid(const nlohmann::json& json, const char* key);

// A moment: one JSON number, seconds since 2001-01-01 UTC, fractions allowed.
Instant date(const nlohmann::json& json, const char* key);

// A day in its "yyyy-mm-dd" text form (LocalDate::fromJsonText).
LocalDate localDate(const nlohmann::json& json, const char* key);
std::optional<LocalDate> optionalLocalDate(const nlohmann::json& json, const char* key);

// A whole number within the signed 64-bit range, also one written with a
// zero fraction (2500.0).
std::optional<std::int64_t> optionalInteger(const nlohmann::json& json, const char* key);

// A text.
std::string text(const nlohmann::json& json, const char* key);

// true or false.
std::optional<bool> optionalBool(const nlohmann::json& json, const char* key);

}  // namespace quelto::exchange_json
