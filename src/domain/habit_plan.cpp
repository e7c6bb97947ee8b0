/*
 * Answers on which days a habit runs, which rule governs a day and what target follows from it.
 * The constructor sorts the rules by `effectiveFrom`, and `rule` and `currentDayTarget` rely on
 * that order; pauses stay as given and may overlap. Running and being asked for by a rule are
 * separate questions, so a caller who needs both must call `isActive` and `isScheduledByRule`.
 */
#include "domain/habit_plan.h"

#include <algorithm>
#include <string_view>

#include "domain/decimal.h"
#include "domain/hash_combine.h"

namespace quelto {

HabitPlan::HabitPlan(Uuid id, LocalDate startDate, std::vector<ScheduleRule> rules, std::vector<DayRange> pauses,
                     std::optional<LocalDate> archivedFrom, HabitMeasure measure)
    : id_(id),
      startDate_(startDate),
      rules_(std::move(rules)),
      pauses_(std::move(pauses)),
      archivedFrom_(archivedFrom),
      measure_(measure) {
  std::stable_sort(rules_.begin(), rules_.end(),
                   [](const ScheduleRule& a, const ScheduleRule& b) { return a.effectiveFrom < b.effectiveFrom; });
}

bool HabitPlan::isActive(LocalDate day) const {
  if (day < startDate_) return false;
  if (archivedFrom_ && !(day < *archivedFrom_)) return false;
  return std::none_of(pauses_.begin(), pauses_.end(), [&](const DayRange& pause) { return pause.contains(day); });
}

std::optional<LocalDate> HabitPlan::firstActiveDay(const DayRange& range) const {
  LocalDate day = range.start() < startDate_ ? startDate_ : range.start();
  // Each pass returns or moves `day` past a pause that contains it, so the pauses need no sorting.
  // With pauses on days 1 to 5 and 4 to 8, a search from day 3 goes to 6 and then to 9.
  while (!(range.end() < day)) {
    if (archivedFrom_ && !(day < *archivedFrom_)) return std::nullopt;
    const auto pause =
        std::find_if(pauses_.begin(), pauses_.end(), [&](const DayRange& p) { return p.contains(day); });
    if (pause == pauses_.end()) return day;
    const std::int64_t after = saturatingAdd(pause->end().dayNumber(), 1);
    // At the top of the number range the saturating addition returns the same day. No later day
    // exists then, and without this exit the loop would repeat forever.
    if (after == pause->end().dayNumber()) return std::nullopt;
    day = LocalDate::fromDayNumber(after);
  }
  return std::nullopt;
}

bool HabitPlan::isScheduledByRule(LocalDate day) const {
  const ScheduleRule* inForce = rule(day);
  return inForce != nullptr && inForce->isScheduled(day);
}

const ScheduleRule* HabitPlan::rule(LocalDate day) const {
  if (rules_.empty()) return nullptr;
  // Searching from the back finds the latest rule first, and among rules of one day the last in
  // the list.
  for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
    if (!(day < it->effectiveFrom)) return &*it;
  }
  return &rules_.front();
}

std::int64_t HabitPlan::dayTarget(LocalDate day) const {
  const ScheduleRule* inForce = rule(day);
  const std::optional<std::int64_t> target = inForce ? inForce->dayTarget : std::nullopt;
  switch (measure_) {
    case HabitMeasure::check:
      return 0;
    case HabitMeasure::atLeast:
      return target ? std::max<std::int64_t>(*target, 1) : 1000;
    case HabitMeasure::atMost:
      return target && *target >= 1 ? *target : 0;
  }
  return 0;
}

std::int64_t HabitPlan::currentDayTarget() const {
  LocalDate day = startDate_;
  // The chosen day is never before the last rule's first day, so `rule` finds that last rule even
  // when it starts after the habit does.
  if (!rules_.empty() && day < rules_.back().effectiveFrom) day = rules_.back().effectiveFrom;
  return dayTarget(day);
}

}  // namespace quelto

std::size_t std::hash<quelto::HabitPlan>::operator()(const quelto::HabitPlan& plan) const noexcept {
  std::size_t seed = std::hash<quelto::Uuid>()(plan.id());
  quelto::hashCombine(seed, plan.startDate());
  quelto::hashCombine(seed, plan.rules().size());
  for (const auto& rule : plan.rules()) quelto::hashCombine(seed, rule);
  quelto::hashCombine(seed, plan.pauses().size());
  for (const auto& pause : plan.pauses()) quelto::hashCombine(seed, pause);
  quelto::hashCombine(seed, plan.archivedFrom().has_value());
  if (plan.archivedFrom()) quelto::hashCombine(seed, *plan.archivedFrom());
  quelto::hashCombine(seed, quelto::rawValue(plan.measure()));
  return seed;
}
