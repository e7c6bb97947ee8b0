#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "domain/day_range.h"
#include "domain/period.h"
#include "domain/period_kind.h"
#include "domain/tally.h"
#include "domain/uuid.h"
#include "domain/window_report.h"

namespace quelto {

class StatsEngine;

// The completion percent of a tally: done ÷ (done + missed + pending +
// skipped) as a whole percentage (future counts take no part); none when
// that denominator is 0. Never overflows.
std::optional<std::int64_t> completionPercent(const Tally& tally);

// How one habit's completion changed between the two windows of a comparison.
struct HabitChange {
  Uuid id;
  Tally current;   // the habit's cadence-group tally in the current window
  Tally previous;  // the same group in the previous window
  std::int64_t points = 0;  // current percent − previous percent

  friend bool operator==(const HabitChange&, const HabitChange&) = default;
};

// One period's report beside the previous period's, over windows of equal
// length: while a period runs, only its days before today count and the
// other period is cut to as many days.
struct PeriodComparison {
  // The two windows to compare and whether they are first parts of the
  // periods rather than the whole periods.
  struct AlignedWindows {
    DayRange current;
    DayRange other;
    bool isPartial = false;
    friend bool operator==(const AlignedWindows&, const AlignedWindows&) = default;
  };

  WindowReport current;
  WindowReport previous;
  bool isPartial = false;
  std::unordered_set<Uuid> addedHabits;    // active now, not before
  std::unordered_set<Uuid> removedHabits;  // active before, not now

  // Whole ranges when both periods ended before the engine's today;
  // otherwise the first n days of each, n being the smaller number of days
  // of either that lie before today. None when n is 0 (a period not begun,
  // or beginning today). The kinds of the periods are not examined.
  static std::optional<AlignedWindows> alignedWindows(const StatsEngine& engine, const Period& current,
                                                      const Period& other);

  // Compares `period` with `target`, or without one with the previous
  // period of its kind (the day before; the week holding the day 7 days
  // before its start; the month before), restricted to `habitIDs` when
  // given. With `commonOnly`, both reports keep only the habits active in
  // both windows; added and removed habits are the same either way. None
  // when the windows cannot be aligned. The kinds are not compared: callers
  // that offer a target of any kind check them first.
  static std::optional<PeriodComparison> make(const Period& period, bool commonOnly,
                                              const std::optional<std::unordered_set<Uuid>>& habitIDs,
                                              const StatsEngine& engine,
                                              const std::optional<Period>& target = std::nullopt);

  // The change of the completion percent of the cadence group of `unit`
  // (day: daily, week: weekly, month: monthly), in whole points; none when
  // either window has no percent for it.
  static std::optional<std::int64_t> rateDelta(const PeriodComparison& comparison, PeriodKind unit);

  // The change of each habit present in both reports with a percent in
  // both, largest rise first. The sort is stable: with `engine` given, equal
  // changes keep the order of its plans (habits without a plan there come
  // last); without it they keep the current report's map order.
  static std::vector<HabitChange> habitChanges(const PeriodComparison& comparison, PeriodKind unit,
                                               const StatsEngine* engine = nullptr);
};

}  // namespace quelto
