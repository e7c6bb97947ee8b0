#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/period_comparison.h"
#include "domain/period_kind.h"
#include "domain/tally.h"
#include "domain/uuid.h"

namespace quelto {

class Habit;
class StatsEngine;

// The three per-habit blocks drawn from one comparison: every habit with due
// actions per cadence group, the five most stable habit tallies, and the
// habits whose percent rose or fell. Only the reports' per-habit tallies are
// read; habits are looked up in `habits` by id, and an id without a habit
// draws no row.
class HabitsBreakdownModel {
 public:
  // One habit of a unit card.
  struct HabitRow {
    std::shared_ptr<Habit> habit;
    Tally current;
    std::optional<Tally> previous;
    std::string caption;                 // "3 из 4 · 75% · было 50%"
    std::optional<std::int64_t> points;  // the badge; none without a comparable previous tally
  };
  struct UnitCard {
    PeriodKind unit;
    std::string title;  // "Ежедневные привычки", …
    std::vector<HabitRow> rows;
  };
  // One entry of the stable ranking.
  struct StableEntry {
    Uuid id;
    Tally tally;
    friend bool operator==(const StableEntry&, const StableEntry&) = default;
  };
  // A shown stable row: its number keeps counting entries whose habit is missing.
  struct StableRow {
    std::int64_t number;  // 1-based place in the ranking
    std::shared_ptr<Habit> habit;
    std::string percent;
  };
  struct ChangeRow {
    PeriodKind unit;
    std::shared_ptr<Habit> habit;
    std::string rates;  // "50% → 75%"
    std::int64_t points;
  };

  // `engine` orders habits of equal change by its plans; it may be null.
  // `comparison`, `habits` and `engine` must outlive the model.
  HabitsBreakdownModel(const PeriodComparison& comparison, std::vector<PeriodKind> units,
                       const std::vector<std::shared_ptr<Habit>>& habits, const StatsEngine* engine = nullptr);

  // The first habit with this id, in list order; null when none.
  std::shared_ptr<Habit> habitWithID(const Uuid& id) const;

  // The cards of the units that have rows, in the order of `units`.
  std::vector<UnitCard> unitCards() const;
  // The row of a habit with its current and optional previous tally.
  static HabitRow habitRow(std::shared_ptr<Habit> habit, const Tally& current, const std::optional<Tally>& previous);
  // Every (habit, unit tally) with something due, ranked by `moreStable`.
  std::vector<StableEntry> stableEntries() const;
  // At most five rows of the top entries, numbered by place.
  std::vector<StableRow> stableRows() const;
  // A higher rate first; at an equal rate more done first.
  static bool moreStable(const StableEntry& a, const StableEntry& b);
  // Ascending sort order.
  static bool bySortOrder(const HabitRow& a, const HabitRow& b);
  // Rises, largest first, and falls, largest first; zero changes in neither.
  std::vector<ChangeRow> improved() const;
  std::vector<ChangeRow> declined() const;

  // "Ежедневные привычки", "Еженедельные привычки", "Ежемесячные привычки".
  static std::string unitTitle(PeriodKind unit);

 private:
  std::vector<ChangeRow> changes(bool rising) const;

  const PeriodComparison& comparison_;
  std::vector<PeriodKind> units_;
  const std::vector<std::shared_ptr<Habit>>& habits_;
  const StatsEngine* engine_;
};

}  // namespace quelto
