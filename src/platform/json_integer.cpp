#include "platform/json_integer.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace quelto {

std::optional<std::int64_t> jsonInteger(const nlohmann::json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return std::nullopt;
  }
  return value.get<std::int64_t>();
}

}  // namespace quelto
