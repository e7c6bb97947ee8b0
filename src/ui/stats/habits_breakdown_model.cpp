/*
 * Derives per-habit cards, a stability ranking and lists of rises and falls from one comparison.
 * Each public list is computed afresh on every call: tallies are picked per unit, filtered, stably
 * sorted, and joined with their habits by id. Unit cards look habits up before sorting, while the
 * ranking and the change lists do so afterwards, which matters for place numbers. The order of the
 * units given at construction decides the order of the cards and takes part in breaking ties.
 */
#include "ui/stats/habits_breakdown_model.h"

#include <algorithm>
#include <utility>

#include "domain/date_texts.h"
#include "domain/decimal.h"
#include "domain/localization.h"
#include "domain/whole_percent.h"
#include "store/habit.h"
#include "ui/stats/group_comparison_model.h"

namespace quelto {

namespace {

// The rate compared by the ranking: 0 when nothing is due.
double rankRate(const Tally& tally) { return doneRate(tally).value_or(0); }

}  // namespace

HabitsBreakdownModel::HabitsBreakdownModel(const PeriodComparison& comparison, std::vector<PeriodKind> units,
                                           const std::vector<std::shared_ptr<Habit>>& habits,
                                           const StatsEngine* engine)
    : comparison_(comparison), units_(std::move(units)), habits_(habits), engine_(engine) {}

// A linear scan, repeated for each row that is built. Callers must handle null, since a report may
// hold an id that the list lacks.
std::shared_ptr<Habit> HabitsBreakdownModel::habitWithID(const Uuid& id) const {
  for (const auto& habit : habits_) {
    if (habit->id() == id) return habit;
  }
  return nullptr;
}

std::string HabitsBreakdownModel::unitTitle(PeriodKind unit) {
  switch (unit) {
    case PeriodKind::day:
      return localized("Ежедневные привычки");
    case PeriodKind::week:
      return localized("Еженедельные привычки");
    case PeriodKind::month:
      return localized("Ежемесячные привычки");
  }
  return localized("Ежедневные привычки");
}

// With 3 of 4 now and 1 of 2 before, the caption is "3 из 4 · 75% · было 50%" and the badge is 75
// − 50 = 25. If nothing is due now, the earlier percent is still shown but there is no badge. Each
// rate becomes a whole percent before the subtraction, not after it.
HabitsBreakdownModel::HabitRow HabitsBreakdownModel::habitRow(std::shared_ptr<Habit> habit, const Tally& current,
                                                              const std::optional<Tally>& previous) {
  HabitRow row{std::move(habit), current, previous, {}, std::nullopt};
  row.caption = localizedFormat("%lld из %lld · %@", {current.done, dueCount(current), percentText(doneRate(current))});
  if (previous && dueCount(*previous) >= 1) {
    row.caption += localizedFormat(" · было %@", {percentText(doneRate(*previous))});
    if (dueCount(current) > 0) {
      row.points = saturatingSub(wholePercent(rankRate(current)), wholePercent(rankRate(*previous)));
    }
  }
  return row;
}

// Both rows must hold a habit, as there is no null check; unitCards drops ids without one before
// it sorts.
bool HabitsBreakdownModel::bySortOrder(const HabitRow& a, const HabitRow& b) {
  return a.habit->sortOrder() < b.habit->sortOrder();
}

std::vector<HabitsBreakdownModel::UnitCard> HabitsBreakdownModel::unitCards() const {
  std::vector<UnitCard> cards;
  for (PeriodKind unit : units_) {
    UnitCard card{unit, unitTitle(unit), {}};
    for (const auto& [id, grouped] : comparison_.current.perHabit) {
      const Tally& tally = unitTally(grouped, unit);
      // The current window decides who gets a row: a habit due only in the previous window is left
      // out.
      if (dueCount(tally) <= 0) continue;
      auto habit = habitWithID(id);
      if (!habit) continue;
      std::optional<Tally> previous;
      const auto before = comparison_.previous.perHabit.find(id);
      // Stays none when the id is absent from the previous report. An entry with nothing due is
      // passed on, and habitRow leaves it out of the caption.
      if (before != comparison_.previous.perHabit.end()) previous = unitTally(before->second, unit);
      card.rows.push_back(habitRow(std::move(habit), tally, previous));
    }
    std::stable_sort(card.rows.begin(), card.rows.end(), bySortOrder);
    if (!card.rows.empty()) cards.push_back(std::move(card));
  }
  return cards;
}

// Orders 4 of 4 before 1 of 1, as both rates are 1 and more was done. Entries equal in both are
// equivalent, which keeps this the strict ordering the sort requires.
bool HabitsBreakdownModel::moreStable(const StableEntry& a, const StableEntry& b) {
  const double rateA = rankRate(a.tally);
  const double rateB = rankRate(b.tally);
  if (rateA != rateB) return rateA > rateB;
  return a.tally.done > b.tally.done;
}

std::vector<HabitsBreakdownModel::StableEntry> HabitsBreakdownModel::stableEntries() const {
  std::vector<StableEntry> entries;
  for (PeriodKind unit : units_) {
    for (const auto& [id, grouped] : comparison_.current.perHabit) {
      const Tally& tally = unitTally(grouped, unit);
      // A habit with due actions in two of the units gets two entries, each ranked on its own.
      if (dueCount(tally) > 0) entries.push_back({id, tally});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), moreStable);
  return entries;
}

std::vector<HabitsBreakdownModel::StableRow> HabitsBreakdownModel::stableRows() const {
  constexpr std::size_t kShown = 5;
  const std::vector<StableEntry> entries = stableEntries();
  std::vector<StableRow> rows;
  // The limit applies to entries, not to rows. If the second of six entries has no habit, the rows
  // are numbered 1, 3, 4 and 5, and the sixth does not move up.
  for (std::size_t i = 0; i < std::min(kShown, entries.size()); ++i) {
    auto habit = habitWithID(entries[i].id);
    if (!habit) continue;
    rows.push_back({static_cast<std::int64_t>(i + 1), std::move(habit), percentText(doneRate(entries[i].tally))});
  }
  return rows;
}

std::vector<HabitsBreakdownModel::ChangeRow> HabitsBreakdownModel::changes(bool rising) const {
  std::vector<std::pair<PeriodKind, HabitChange>> picked;
  for (PeriodKind unit : units_) {
    for (const HabitChange& change : PeriodComparison::habitChanges(comparison_, unit, engine_)) {
      if (rising ? change.points > 0 : change.points < 0) picked.emplace_back(unit, change);
    }
  }
  // Falls are negative, so ascending order puts −30 before −10. The sort is stable: equal changes
  // keep the order of the units and, within a unit, the order habitChanges returned, so a plain
  // sort would lose it.
  std::stable_sort(picked.begin(), picked.end(), [rising](const auto& a, const auto& b) {
    return rising ? a.second.points > b.second.points : a.second.points < b.second.points;
  });
  std::vector<ChangeRow> rows;
  for (const auto& [unit, change] : picked) {
    auto habit = habitWithID(change.id);
    if (!habit) continue;
    rows.push_back({unit, std::move(habit),
                    localizedFormat("%@ → %@", {percentText(doneRate(change.previous)), percentText(doneRate(change.current))}),
                    change.points});
  }
  return rows;
}

std::vector<HabitsBreakdownModel::ChangeRow> HabitsBreakdownModel::improved() const { return changes(true); }

std::vector<HabitsBreakdownModel::ChangeRow> HabitsBreakdownModel::declined() const { return changes(false); }

}  // namespace quelto
