/*
 * Turns obligations into counters by status and derives a due total and a done share from them. An
 * obligation enters through add, which hands whole units or the unfinished rest to count; tallies
 * then merge with += and are read by dueCount and doneRate. Sums saturate instead of wrapping.
 */
#include "domain/tally.h"

#include <algorithm>

#include "domain/decimal.h"

namespace quelto {

void Tally::count(ObligationStatus status, std::int64_t n) {
  // A status value outside the enumerators matches no case and lands in pending.
  std::int64_t* counter = &pending;
  switch (status) {
    case ObligationStatus::done:
      counter = &done;
      break;
    case ObligationStatus::missed:
      counter = &missed;
      break;
    case ObligationStatus::skipped:
      counter = &skipped;
      break;
    case ObligationStatus::pending:
      counter = &pending;
      break;
    case ObligationStatus::future:
      counter = &future;
      break;
  }
  *counter = saturatingAdd(*counter, n);
}

void Tally::add(const Obligation& obligation) {
  if (obligation.target < 2) {
    count(obligation.status);
    return;
  }
  // Completions beyond the target are dropped: target 3 with 5 completed adds 3 done, and the rest
  // of -2 ends the call below.
  done = saturatingAdd(done, std::min(obligation.target, obligation.completed));
  const std::int64_t rest = saturatingSub(obligation.target, obligation.completed);
  if (rest <= 0) return;
  count(obligation.status == ObligationStatus::done ? ObligationStatus::pending : obligation.status, rest);
}

Tally& Tally::operator+=(const Tally& other) {
  done = saturatingAdd(done, other.done);
  missed = saturatingAdd(missed, other.missed);
  pending = saturatingAdd(pending, other.pending);
  future = saturatingAdd(future, other.future);
  skipped = saturatingAdd(skipped, other.skipped);
  return *this;
}

bool GroupedTally::hasActivity() const {
  std::int64_t sum = 0;
  for (const Tally* t : {&daily, &weekly, &monthly}) {
    // Saturation keeps huge counters from wrapping to a negative sum, which would read as no
    // activity.
    for (std::int64_t n : {t->done, t->missed, t->pending, t->skipped}) sum = saturatingAdd(sum, n);
  }
  return sum > 0;
}

const Tally& unitTally(const GroupedTally& tally, PeriodKind unit) {
  switch (unit) {
    case PeriodKind::day:
      return tally.daily;
    case PeriodKind::week:
      return tally.weekly;
    case PeriodKind::month:
      return tally.monthly;
  }
  return tally.daily;
}

std::int64_t dueCount(const Tally& t) {
  return saturatingAdd(saturatingAdd(t.done, t.missed), saturatingAdd(t.pending, t.skipped));
}

std::optional<double> doneRate(const Tally& tally) {
  const std::int64_t due = dueCount(tally);
  if (due < 1) return std::nullopt;
  // Converted before dividing, as integer division would truncate: 3 done and 1 missed give 0.75,
  // not 0.
  return static_cast<double>(tally.done) / static_cast<double>(due);
}

}  // namespace quelto
