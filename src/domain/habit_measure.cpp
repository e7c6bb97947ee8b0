/*
 * Maps a habit's measure to its stored name and back; reading searches the names `rawValue` gives,
 * so a measure left out of `kAllHabitMeasures` could be written but not read.
 */
#include "domain/habit_measure.h"

namespace quelto {

std::string_view rawValue(HabitMeasure measure) {
  switch (measure) {
    case HabitMeasure::check:
      return "check";
    case HabitMeasure::atLeast:
      return "atLeast";
    case HabitMeasure::atMost:
      return "atMost";
  }
  return "check";
}

std::optional<HabitMeasure> habitMeasureFromRawValue(std::string_view text) {
  for (HabitMeasure measure : kAllHabitMeasures) {
    if (rawValue(measure) == text) return measure;
  }
  return std::nullopt;
}

}  // namespace quelto
