#pragma once

#include <cstdint>
#include <optional>

#include "domain/obligation.h"
#include "domain/period_kind.h"

namespace quelto {

// Counts of obligations by status.
struct Tally {
  std::int64_t done = 0;
  std::int64_t missed = 0;
  std::int64_t pending = 0;
  std::int64_t future = 0;
  std::int64_t skipped = 0;

  // Adds `count` to the counter of `status`.
  void count(ObligationStatus status, std::int64_t count = 1);
  // Counts an obligation in: a target below 2 counts once under its status;
  // otherwise min(target, completed) count as done and the rest of the
  // target under its status (a done status's rest as pending). So a weekly
  // target of 3 with 1 done day in a past week counts 1 done and 2 missed.
  void add(const Obligation& obligation);
  // Counter by counter.
  Tally& operator+=(const Tally& other);

  friend bool operator==(const Tally&, const Tally&) = default;
};

// Tallies for the three kinds of rules: days under daily and weekdays rules,
// weeks under weekly rules, months under monthly rules.
struct GroupedTally {
  Tally daily;
  Tally weekly;
  Tally monthly;

  // Whether anything besides future periods was counted.
  bool hasActivity() const;

  friend bool operator==(const GroupedTally&, const GroupedTally&) = default;
};

// The group of a cadence in a grouped tally: daily, weekly or monthly.
const Tally& unitTally(const GroupedTally& tally, PeriodKind unit);
// done + missed + pending + skipped (future is never due), saturating.
std::int64_t dueCount(const Tally& tally);
// done ÷ due; none when nothing is due.
std::optional<double> doneRate(const Tally& tally);

}  // namespace quelto
