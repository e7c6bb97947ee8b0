#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/habit_quantity.h"

namespace quelto {

class LanguageBundle;

// The kind of habit a health metric can feed: count metrics feed at-least
// habits, time metrics timed habits, limit metrics at-most habits.
class HealthHabitKind {
 public:
  enum Value : std::uint8_t { count, time, limit };

  constexpr HealthHabitKind() = default;
  constexpr HealthHabitKind(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }        // NOLINT(google-explicit-constructor)

  static constexpr std::array<HealthHabitKind, 3> allCases() { return {count, time, limit}; }
  // "count", "time" or "limit" exactly; none for any other text.
  static std::optional<HealthHabitKind> fromRawValue(std::string_view raw);
  std::string_view rawValue() const;

 private:
  Value value_ = count;
};

// A daily health value a habit or goal can be tied to. The store keeps its
// raw value, which equals the case name ("steps", "sleep", …). This program
// collects no health data: these are the names in which stored values are
// read.
class HealthMetric {
 public:
  enum Value : std::uint8_t {
    steps,
    sleep,
    activeEnergy,
    dietaryEnergy,
    exerciseMinutes,
    standHours,
    walkRunDistance,
    cyclingDistance,
    swimDistance,
    flights,
    water,
    mindfulMinutes,
    daylight,
    toothbrushing,
    workoutMinutes,
    workoutCount,
    caffeine,
    alcohol,
    sugar,
  };
  static constexpr std::size_t kCount = 19;

  constexpr HealthMetric() = default;
  constexpr HealthMetric(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }     // NOLINT(google-explicit-constructor)

  // Every metric, in case order.
  static const std::array<HealthMetric, kCount>& allCases();
  // The metric whose raw value equals `raw` exactly; none otherwise.
  static std::optional<HealthMetric> fromRawValue(std::string_view raw);
  // The metrics, in case order, that feed habits of `kind`.
  static std::vector<HealthMetric> metricsOfKind(HealthHabitKind kind);

  std::string_view rawValue() const;
  // "Шаги", "Сон", … in the interface language.
  std::string title() const;
  // "шагов", "ч", "ккал", … in the interface language.
  std::string unit() const;
  // The unit text in the language of `bundle`.
  std::string unit(const LanguageBundle& bundle) const;
  // What the value counts and where it comes from, in the interface language.
  std::string details() const;
  // The name of the symbol drawn for the metric ("figure.walk"); not localized.
  std::string_view symbol() const;
  // The unit shown beside a value: empty for the minute and count metrics
  // whose habits show their own words (exercise, mindfulness, daylight,
  // toothbrushing, workouts), `unit` for the others.
  std::string shownUnit() const;
  // Which kind of habit the metric feeds.
  HealthHabitKind habitKind() const;
  // The daily target a habit fed by the metric starts with, in thousandths
  // (7 000 000 = 7 000 steps; 0 for alcohol).
  std::int64_t defaultTarget() const;

  // The amount settings of a habit fed by `metric`: at most for limit
  // metrics, at least otherwise; `target`, or the metric's default; unit
  // "мин" for time metrics (which are timed), none for toothbrushing and
  // workout counts, the metric's unit otherwise; step 0.
  static HabitQuantity habitQuantity(std::optional<std::int64_t> target, HealthMetric metric);

 private:
  Value value_ = steps;
};

}  // namespace quelto

template <>
struct std::hash<quelto::HealthMetric> {
  std::size_t operator()(quelto::HealthMetric m) const noexcept { return std::hash<int>()(static_cast<int>(m)); }
};

template <>
struct std::hash<quelto::HealthHabitKind> {
  std::size_t operator()(quelto::HealthHabitKind k) const noexcept { return std::hash<int>()(static_cast<int>(k)); }
};
