#pragma once

#include <nlohmann/json_fwd.hpp>

#include "domain/habit_timer_state.h"

namespace quelto {

// The coded form of a timer state, kept in the settings by the habit-timer
// service: {"habitID": "<UUID>", "dayKey": 20240306, "banked": 120,
// "startedAt": 731404800.5}. "startedAt" is seconds since 2001-01-01 UTC and
// is left out while the timer is not running.
nlohmann::json habitTimerStateToJson(const HabitTimerState& state);

// Reads the coded form back. "habitID" (a UUID text), "dayKey" and "banked"
// (integers) are required; "startedAt" may be missing or null (not
// running). Throws DecodingError when the value is not an object or a
// required key is missing or mistyped; nothing is read partially.
HabitTimerState habitTimerStateFromJson(const nlohmann::json& json);

}  // namespace quelto
