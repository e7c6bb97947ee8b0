#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quelto {

// The mascot's one sentence about a goal's week in the weekly review.
struct ToviWeekFact {
  struct HabitTally {
    std::string title;
    std::int64_t done = 0;
    std::int64_t planned = 0;
  };
  struct TrackerDays {
    std::string title;
    std::int64_t daysWithRecords = 0;
  };
  struct Inputs {
    std::optional<std::int64_t> savingsMinor;  // negative: more written off
    std::string currencyCode;
    std::optional<std::int64_t> changeMilli;
    // The value of the week's one measurement when no change can be read
    // from it (nothing was measured before: it is the goal's first).
    std::optional<std::int64_t> firstMeasurementMilli;
    std::string unit;
    std::int64_t stepsDone = 0;
    std::vector<HabitTally> habits;
    std::vector<TrackerDays> trackers;
    bool isCurrentWeek = false;
  };

  // The most telling fact, by preference: money, a measured change, stages
  // passed, the best habit, the busiest plan action, the first measurement,
  // or that nothing was recorded.
  static std::string text(const Inputs& inputs);
};

}  // namespace quelto
