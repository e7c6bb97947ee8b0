#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace quelto {

// A JSON whole number as a signed 64-bit integer; none for anything else,
// including a fraction and an unsigned number beyond INT64_MAX (converting
// either would invent a value).
std::optional<std::int64_t> jsonInteger(const nlohmann::json& value);

// Like `jsonInteger`, and also a whole number written with a zero fraction
// ("2500.0", "-3e0"), as JSON written by other programs may carry one; none
// for any other fraction and outside the signed 64-bit range.
std::optional<std::int64_t> jsonWholeNumber(const nlohmann::json& value);

}  // namespace quelto
