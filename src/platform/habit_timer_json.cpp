/*
 * Converts a timer state to JSON and back. Reading fills a local state and throws at the first bad
 * value, so a caller gets a complete state or none.
 */
#include "platform/habit_timer_json.h"

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "platform/json_integer.h"

namespace quelto {

namespace {

// Accepts signed and unsigned JSON integers but no fraction form: 120 passes, 120.0 throws. The
// type is checked first so that a wrong type and a number out of range give different messages.
std::int64_t requiredInteger(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_number_integer()) {
    throw DecodingError(std::string("Missing or invalid \"") + key + "\" in habit timer state");
  }
  // An unsigned value beyond INT64_MAX is outside the stored range, not a
  // large positive count.
  const std::optional<std::int64_t> number = jsonInteger(*found);
  if (!number) throw DecodingError(std::string("Out-of-range \"") + key + "\" in habit timer state");
  return *number;
}

}  // namespace

nlohmann::json habitTimerStateToJson(const HabitTimerState& state) {
  nlohmann::json json = {
      {"habitID", state.habitID.toString()},
      {"dayKey", state.dayKey},
      {"banked", state.banked},
  };
  if (state.startedAt) json["startedAt"] = state.startedAt->seconds;
  return json;
}

HabitTimerState habitTimerStateFromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw DecodingError("Habit timer state is not an object");
  HabitTimerState state;
  const auto id = json.find("habitID");
  // The type test comes before get(), which would throw the library's own exception on a
  // non-string instead of DecodingError.
  const auto parsed = id != json.end() && id->is_string() ? Uuid::parse(id->get<std::string>()) : std::nullopt;
  if (!parsed) throw DecodingError("Missing or invalid \"habitID\" in habit timer state");
  state.habitID = *parsed;
  state.dayKey = requiredInteger(json, "dayKey");
  state.banked = requiredInteger(json, "banked");
  const auto started = json.find("startedAt");
  if (started != json.end() && !started->is_null()) {
    // An integer is accepted too: 731404800 reads as 731404800.0.
    if (!started->is_number()) throw DecodingError("Invalid \"startedAt\" in habit timer state");
    state.startedAt = Instant(started->get<double>());
  }
  return state;
}

}  // namespace quelto
