/*
 * Converts JSON numbers to signed 64-bit integers, checking the range before each conversion; the
 * whole-number form passes everything but floats to the stricter one.
 */
#include "platform/json_integer.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace quelto {

std::optional<std::int64_t> jsonInteger(const nlohmann::json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  // Unchecked, 9223372036854775808 would come out negative.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return std::nullopt;
  }
  return value.get<std::int64_t>();
}

std::optional<std::int64_t> jsonWholeNumber(const nlohmann::json& value) {
  if (!value.is_number_float()) return jsonInteger(value);
  const double number = value.get<double>();
  // 2^63 is the first double beyond INT64_MAX; -2^63 is INT64_MIN itself.
  constexpr double kLimit = 9223372036854775808.0;
  // 2500.5 fails because trunc() gives 2500. The range test must precede the cast, which is
  // undefined outside it.
  if (!std::isfinite(number) || std::trunc(number) != number || number < -kLimit || number >= kLimit) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(number);
}

}  // namespace quelto
