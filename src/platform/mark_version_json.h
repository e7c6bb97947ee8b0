#pragma once

#include <nlohmann/json_fwd.hpp>

#include "domain/mark_version.h"

namespace quelto {

// The exchanged form of a change stamp: {"timestamp": 763000000.25,
// "deviceID": "mac-…"}, the moment in seconds since 2001-01-01 UTC.
nlohmann::json markVersionToJson(const MarkVersion& version);

// Reads the exchanged form; both keys are required, other keys are ignored.
// Throws DecodingError when the value is not an object, a key is missing or
// null, the moment is not a number or the identifier not a text.
MarkVersion markVersionFromJson(const nlohmann::json& json);

}  // namespace quelto
