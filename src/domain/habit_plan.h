#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "domain/day_range.h"
#include "domain/habit_measure.h"
#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "domain/uuid.h"

namespace quelto {

// A habit's schedule as the statistics see it: start day, schedule rules,
// pauses, archive day and kind of measure. Identified by the habit's id.
class HabitPlan {
 public:
  // Sorts `rules` by `effectiveFrom`, keeping the given order among rules
  // of the same day (so the later one in the list wins from that day).
  HabitPlan(Uuid id, LocalDate startDate, std::vector<ScheduleRule> rules, std::vector<DayRange> pauses,
            std::optional<LocalDate> archivedFrom, HabitMeasure measure);

  const Uuid& id() const { return id_; }
  LocalDate startDate() const { return startDate_; }
  const std::vector<ScheduleRule>& rules() const { return rules_; }
  const std::vector<DayRange>& pauses() const { return pauses_; }
  const std::optional<LocalDate>& archivedFrom() const { return archivedFrom_; }
  HabitMeasure measure() const { return measure_; }

  // Whether the habit runs on `day`: not before the start, before the
  // archive day (the archive day itself is inactive) and in no pause.
  bool isActive(LocalDate day) const;
  // The first day of `range` on which the habit runs; none when it runs on
  // none of them. Jumps over pauses rather than testing day by day, so any
  // range is cheap.
  std::optional<LocalDate> firstActiveDay(const DayRange& range) const;
  // Whether the rule in force on `day` asks for the habit on that very day
  // (see `ScheduleRule::isScheduled`); false without rules. Whether the
  // habit runs that day is `isActive`'s question, not this one's.
  bool isScheduledByRule(LocalDate day) const;

  // The rule in force on `day`: the last rule whose `effectiveFrom` is on or
  // before it, else the first rule (the earliest rule also governs the days
  // before it). Null for a plan without rules. The pointer lives as long as
  // this plan.
  const ScheduleRule* rule(LocalDate day) const;

  // The day's target in thousandths: 0 for check; for atLeast the rule's
  // `dayTarget` raised to at least 1, 1000 when absent or without a rule;
  // for atMost the rule's `dayTarget`, 0 when absent or below 1.
  std::int64_t dayTarget(LocalDate day) const;
  // `dayTarget` on the later of the start day and the last rule's first day.
  std::int64_t currentDayTarget() const;

  friend bool operator==(const HabitPlan&, const HabitPlan&) = default;

 private:
  Uuid id_;
  LocalDate startDate_;
  std::vector<ScheduleRule> rules_;
  std::vector<DayRange> pauses_;
  std::optional<LocalDate> archivedFrom_;
  HabitMeasure measure_;
};

}  // namespace quelto

template <>
struct std::hash<quelto::HabitPlan> {
  std::size_t operator()(const quelto::HabitPlan& plan) const noexcept;
};
