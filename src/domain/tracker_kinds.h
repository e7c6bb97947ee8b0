#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quelto {

// How one entry of a plan action is recorded.
enum class TrackerStyle {
  check,    // a mark; every entry counts as one
  counter,  // a number of times; every entry counts as one
  number,   // a value with a unit
};

// How the entries of one period combine (used by the number style only).
enum class TrackerAggregation { sum, average, count, last };

// The kind of bound a period's value is judged against.
enum class TrackerThreshold {
  none,   // history only
  min,    // at least `low`
  max,    // at most `high`
  range,  // from `low` to `high`
};

inline constexpr std::array<TrackerStyle, 3> kAllTrackerStyles = {TrackerStyle::check, TrackerStyle::counter,
                                                                  TrackerStyle::number};
inline constexpr std::array<TrackerAggregation, 4> kAllTrackerAggregations = {
    TrackerAggregation::sum, TrackerAggregation::average, TrackerAggregation::count, TrackerAggregation::last};
inline constexpr std::array<TrackerThreshold, 4> kAllTrackerThresholds = {
    TrackerThreshold::none, TrackerThreshold::min, TrackerThreshold::max, TrackerThreshold::range};

// Stored texts: "check", "counter", "number"; "sum", "average", "count",
// "last"; "none", "min", "max", "range".
std::string_view rawValue(TrackerStyle style);
std::string_view rawValue(TrackerAggregation aggregation);
std::string_view rawValue(TrackerThreshold threshold);

// The case whose raw value is exactly `text` (case matters); none otherwise.
std::optional<TrackerStyle> trackerStyleFromRawValue(std::string_view text);
std::optional<TrackerAggregation> trackerAggregationFromRawValue(std::string_view text);
std::optional<TrackerThreshold> trackerThresholdFromRawValue(std::string_view text);

// The title shown in the editor, in the interface language ("Галочка",
// "Сумма записей", "Не меньше", …).
std::string title(TrackerStyle style);
std::string title(TrackerAggregation aggregation);
std::string title(TrackerThreshold threshold);

}  // namespace quelto
