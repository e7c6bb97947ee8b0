#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/cadence.h"
#include "domain/habit_measure.h"
#include "domain/habit_quantity.h"

namespace quelto {

// One category of the habit idea catalogue. Stored nowhere: an idea carries
// the category's title as its habit category text.
class HabitIdeaCategory {
 public:
  enum Value : std::uint8_t { health, sport, sleep, food, mind, work, home, finance, relations, calm, quit };

  constexpr HabitIdeaCategory() = default;
  constexpr HabitIdeaCategory(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }          // NOLINT(google-explicit-constructor)

  // Every case in catalogue order, health first, quit last.
  static constexpr std::array<HabitIdeaCategory, 11> allCases() {
    return {health, sport, sleep, food, mind, work, home, finance, relations, calm, quit};
  }
  // The case whose raw value (its case name) equals `raw` exactly; none otherwise.
  static std::optional<HabitIdeaCategory> fromRawValue(std::string_view raw);

  std::string_view rawValue() const;
  // "Здоровье", "Спорт", … in the interface language, looked up at each call.
  std::string title() const;
  // The symbol name shown beside the title ("heart.fill"); never translated.
  std::string_view symbol() const;

 private:
  Value value_ = health;
};

// One habit idea: everything a new habit made from it starts with. Built
// anew, in the interface language of the moment, by the category builders.
struct HabitPreset {
  std::string id;  // unique in the catalogue, "steps-8000"; never shown or stored
  std::string title;
  std::string icon;
  std::string colorName;
  std::string category;
  HabitMeasure measure = HabitMeasure::check;
  bool timed = false;
  std::int64_t target = 0;  // thousandths of the unit (of a minute when timed)
  std::string unit;
  Cadence cadence = Cadence::daily;
  std::vector<std::int64_t> weekdays;  // 1 = Monday … 7 = Sunday, for `weekdays`
  std::int64_t weeklyTarget = 1;
  std::optional<std::int64_t> reminderMinutes;
  std::string healthMetric;  // describes the idea only; a habit never takes it

  // The amount settings the browser shows as the idea's norm: a tick has no
  // target and no unit; a timed at-least idea has the unit "мин" (interface
  // language) and is timed; an at-most idea is never timed. Step 0 (automatic).
  HabitQuantity quantity() const;

  friend bool operator==(const HabitPreset&, const HabitPreset&) = default;
};

// One category with its ideas, in the builder's order.
struct HabitIdeaGroup {
  HabitIdeaCategory category;
  std::vector<HabitPreset> ideas;

  std::string_view id() const { return category.rawValue(); }
};

// The catalogue: eleven groups in category order, built anew at each call.
std::vector<HabitIdeaGroup> habitIdeaGroups();

// The ten ids of the popular ideas, in the order they are shown.
const std::array<std::string_view, 10>& popularHabitIdeaIDs();

// For each popular id in order, the first idea of `ideas` with that id; ids
// missing from `ideas` are skipped.
std::vector<HabitPreset> popularHabitIdeas(const std::vector<HabitPreset>& ideas);

// The ideas whose folded title holds every word of the folded query (title
// matches, in input order), followed by those whose folded title and
// category together hold every word (category matches, in input order).
// A query without words gives `ideas` unchanged. Folding ignores case,
// marks ("й" matches "и", "ё" "е") and width.
std::vector<HabitPreset> searchHabitIdeas(std::string_view query, const std::vector<HabitPreset>& ideas);

}  // namespace quelto

template <>
struct std::hash<quelto::HabitPreset> {
  std::size_t operator()(const quelto::HabitPreset& preset) const noexcept;
};
