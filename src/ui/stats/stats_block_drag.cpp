/*
 * Writes a block as a one-member JSON object and reads it back, returning none for a payload of
 * another shape.
 */
#include "ui/stats/stats_block_drag.h"

#include <nlohmann/json.hpp>

namespace quelto {

std::string StatsBlockDrag::encode() const {
  return nlohmann::json{{"block", std::string(rawValue(block))}}.dump();
}

std::optional<StatsBlockDrag> StatsBlockDrag::decode(std::string_view payload) {
  // Without exceptions a syntax error yields a discarded value, which is no object and so fails
  // the next check.
  const nlohmann::json decoded = nlohmann::json::parse(payload, nullptr, /*allow_exceptions=*/false);
  if (!decoded.is_object()) return std::nullopt;
  const auto member = decoded.find("block");
  if (member == decoded.end() || !member->is_string()) return std::nullopt;
  const auto block = statsBlockFromRawValue(member->get<std::string>());
  if (!block) return std::nullopt;
  return StatsBlockDrag{*block};
}

}  // namespace quelto
