#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quelto {

// The kind of a habit's measure.
enum class HabitMeasure {
  check,    // a tick: done or not
  atLeast,  // an amount that must reach the day's norm
  atMost,   // an amount that must not exceed the day's limit
};

inline constexpr std::array<HabitMeasure, 3> kAllHabitMeasures = {HabitMeasure::check, HabitMeasure::atLeast,
                                                                  HabitMeasure::atMost};

// "check", "atLeast", "atMost".
std::string_view rawValue(HabitMeasure measure);
// The measure whose raw value is exactly `text`; none otherwise.
std::optional<HabitMeasure> habitMeasureFromRawValue(std::string_view text);

}  // namespace quelto
