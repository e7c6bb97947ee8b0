#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "domain/instant.h"
#include "platform/settings.h"

namespace quelto {

// Small readers shared by the mascot's JSON forms. None of them throws: a
// value that is missing or of another kind reads as none, and the record
// that needs it does not decode.

// The JSON in stored bytes; none for bytes that are not one JSON value.
std::optional<nlohmann::json> parseJsonBytes(const SettingBytes& bytes);
// The bytes of a JSON value (its compact text).
SettingBytes jsonBytes(const nlohmann::json& value);

// `object[key]` when `object` is an object holding that key.
const nlohmann::json* jsonMember(const nlohmann::json& object, const char* key);
// A whole number within 64 bits under `key`.
std::optional<std::int64_t> jsonIntegerMember(const nlohmann::json& object, const char* key);
// A finite number under `key`.
std::optional<double> jsonNumberMember(const nlohmann::json& object, const char* key);
std::optional<bool> jsonBoolMember(const nlohmann::json& object, const char* key);
std::optional<std::string> jsonStringMember(const nlohmann::json& object, const char* key);
// A date under `key`: a finite number of seconds since 2001.
std::optional<Instant> jsonInstantMember(const nlohmann::json& object, const char* key);

}  // namespace quelto
