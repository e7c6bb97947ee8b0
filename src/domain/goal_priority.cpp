/*
 * Converts priorities to and from their stored integers and gives their titles. `decode` adds an
 * exception to the lookup for callers that cannot go on without a valid value.
 */
#include "domain/goal_priority.h"

#include "domain/decoding_error.h"
#include "domain/localization.h"

namespace quelto {

std::optional<GoalPriority> GoalPriority::fromRawValue(std::int64_t raw) {
  // Compared as unsigned, so every negative value falls outside.
  if (static_cast<std::uint64_t>(raw) > static_cast<std::uint64_t>(high)) return std::nullopt;
  // The cast relies on the cases being numbered from 0 without gaps and on `high` being the last.
  return GoalPriority(static_cast<Value>(raw));
}

GoalPriority GoalPriority::decode(std::int64_t raw) {
  if (auto p = fromRawValue(raw)) return *p;
  throw DecodingError("Cannot initialize GoalPriority from invalid Int value " + std::to_string(raw));
}

std::string GoalPriority::title() const {
  switch (value_) {
    case low: return localized("Низкий");
    case medium: return localized("Средний");
    case high: return localized("Высокий");
  }
  return {};
}

}  // namespace quelto
