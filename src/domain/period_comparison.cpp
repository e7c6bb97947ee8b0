/*
 * Compares habit completion in two periods over aligned windows. The windows are settled first,
 * then the engine reports on each, and the sets of active habits are taken from those first
 * reports. The result is a plain value from which rate and per-habit changes are later read
 * without new reports. Percentages come from one function throughout, and a tally with nothing
 * counted gives none, which is passed on or skipped rather than treated as zero.
 */
#include "domain/period_comparison.h"

#include <algorithm>

#include "domain/decimal.h"
#include "domain/stats_engine.h"
#include "domain/whole_percent.h"

namespace quelto {

namespace {

// The reference points into `tally`, so it is valid only as long as that tally lives.
const Tally& group(const GroupedTally& tally, PeriodKind unit) {
  switch (unit) {
    case PeriodKind::day: return tally.daily;
    case PeriodKind::week: return tally.weekly;
    case PeriodKind::month: return tally.monthly;
  }
  return tally.daily;
}

// Days of the period that lie before today, between 0 and its length.
Int128 elapsedDays(const DayRange& range, const LocalDate& today) {
  // Both differences are taken in 128 bits, so distant day numbers cannot overflow. For the 1st to
  // the 31st with today the 10th, 9 days have elapsed; today itself is not counted.
  const Int128 length = static_cast<Int128>(range.end().dayNumber()) - range.start().dayNumber() + 1;
  const Int128 elapsed = static_cast<Int128>(today.dayNumber()) - range.start().dayNumber();
  return std::clamp<Int128>(elapsed, 0, length);
}

std::unordered_set<Uuid> activeHabits(const WindowReport& report) {
  std::unordered_set<Uuid> active;
  for (const auto& [id, tally] : report.perHabit) {
    if (tally.hasActivity()) active.insert(id);
  }
  return active;
}

std::unordered_set<Uuid> minus(const std::unordered_set<Uuid>& a, const std::unordered_set<Uuid>& b) {
  std::unordered_set<Uuid> result;
  for (const Uuid& id : a) {
    if (!b.contains(id)) result.insert(id);
  }
  return result;
}

}  // namespace

std::optional<std::int64_t> completionPercent(const Tally& tally) {
  // Widening the first term makes every addition run in 128 bits. With 3 done and 1 missed the
  // fraction is 3/4.
  const Int128 counted = static_cast<Int128>(tally.done) + tally.missed + tally.pending + tally.skipped;
  if (counted == 0) return std::nullopt;
  return wholePercent(static_cast<double>(tally.done) / static_cast<double>(counted));
}

std::optional<PeriodComparison::AlignedWindows> PeriodComparison::alignedWindows(const StatsEngine& engine,
                                                                                 const Period& current,
                                                                                 const Period& other) {
  const LocalDate today = engine.today();
  const DayRange& c = current.range();
  const DayRange& o = other.range();
  if (c.end() < today && o.end() < today) return AlignedWindows{c, o, false};
  // On 31 March 30 days have elapsed, but a February of 28 days offers no more than 28, so both
  // windows become 28 days long and count as partial, although February is then whole.
  const Int128 n = std::min(elapsedDays(c, today), elapsedDays(o, today));
  if (n == 0) return std::nullopt;
  // n is at most a period's length, so it fits.
  const auto days = static_cast<std::int64_t>(n);
  const auto currentWindow = c.prefix(days);
  const auto otherWindow = o.prefix(days);
  if (!currentWindow || !otherWindow) return std::nullopt;
  return AlignedWindows{*currentWindow, *otherWindow, true};
}

std::optional<PeriodComparison> PeriodComparison::make(const Period& period, bool commonOnly,
                                                       const std::optional<std::unordered_set<Uuid>>& habitIDs,
                                                       const StatsEngine& engine,
                                                       const std::optional<Period>& target) {
  const Period previous = target ? *target : period.shifted(-1, engine.calendar());
  const auto windows = alignedWindows(engine, period, previous);
  if (!windows) return std::nullopt;
  WindowReport r1 = engine.windowReport(period, windows->current, habitIDs);
  WindowReport r2 = engine.windowReport(previous, windows->other, habitIDs);
  const std::unordered_set<Uuid> a1 = activeHabits(r1);
  const std::unordered_set<Uuid> a2 = activeHabits(r2);
  // The second pass replaces only the reports. The common set comes from reports already limited
  // to `habitIDs`, and when empty it is still passed as a set rather than as no restriction. `a1`
  // and `a2` keep the first pass, so added and removed habits do not depend on `commonOnly`.
  if (commonOnly) {
    std::unordered_set<Uuid> common;
    for (const Uuid& id : a1) {
      if (a2.contains(id)) common.insert(id);
    }
    r1 = engine.windowReport(period, windows->current, common);
    r2 = engine.windowReport(previous, windows->other, common);
  }
  return PeriodComparison{std::move(r1), std::move(r2), windows->isPartial, minus(a1, a2), minus(a2, a1)};
}

std::optional<std::int64_t> PeriodComparison::rateDelta(const PeriodComparison& comparison, PeriodKind unit) {
  const auto now = completionPercent(group(comparison.current.groups, unit));
  const auto before = completionPercent(group(comparison.previous.groups, unit));
  if (!now || !before) return std::nullopt;
  return saturatingSub(*now, *before);
}

std::vector<HabitChange> PeriodComparison::habitChanges(const PeriodComparison& comparison, PeriodKind unit,
                                                        const StatsEngine* engine) {
  std::vector<HabitChange> changes;
  const auto add = [&](const Uuid& id, const GroupedTally& tally) {
    // A habit absent from the previous report has nothing to be measured against and is dropped.
    const auto before = comparison.previous.perHabit.find(id);
    if (before == comparison.previous.perHabit.end()) return;
    const Tally& now = group(tally, unit);
    const Tally& then = group(before->second, unit);
    const auto nowPercent = completionPercent(now);
    const auto thenPercent = completionPercent(then);
    if (!nowPercent || !thenPercent) return;
    changes.push_back({id, now, then, saturatingSub(*nowPercent, *thenPercent)});
  };
  const auto& current = comparison.current.perHabit;
  if (engine == nullptr) {
    for (const auto& [id, tally] : current) add(id, tally);
  } else {
    // Walk the plans for their order, then any habit the engine has no plan for.
    std::unordered_set<Uuid> seen;
    for (const HabitPlan& plan : engine->habits()) {
      const auto found = current.find(plan.id());
      // An id enters `seen` only once it is found in the current report, so a second plan with the
      // same id is skipped and the loop below adds exactly what the plans left out.
      if (found == current.end() || !seen.insert(plan.id()).second) continue;
      add(found->first, found->second);
    }
    for (const auto& [id, tally] : current) {
      if (!seen.contains(id)) add(id, tally);
    }
  }
  std::stable_sort(changes.begin(), changes.end(),
                   [](const HabitChange& a, const HabitChange& b) { return a.points > b.points; });
  return changes;
}

}  // namespace quelto
