#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/completion_mark.h"
#include "domain/day_cell_state.h"
#include "domain/day_range.h"
#include "domain/habit_plan.h"
#include "domain/local_date.h"
#include "domain/obligation.h"
#include "domain/period.h"
#include "domain/period_calendar.h"
#include "domain/uuid.h"
#include "domain/window_report.h"

namespace quelto {

// The sum of a habit's recorded amounts and the number of days they came from.
struct AmountTotal {
  std::int64_t total = 0;     // thousandths, clamped to the 64-bit range
  std::int64_t dayCount = 0;  // habit-days with an amount of 1 or more

  friend bool operator==(const AmountTotal&, const AmountTotal&) = default;
};

// One habit-day whose marks changed, with every mark it holds now in store
// order (none when its last mark went).
struct HabitDayMarks {
  Uuid habitID;
  LocalDate date;
  std::vector<CompletionMark> marks;
};

// An immutable snapshot of every habit's plan and every habit-day mark for
// one today and one week rule. It answers day states, done and lapse
// questions, amounts, period obligations and window reports.
//
// Construction indexes the marks once, linear in plans and marks; each
// per-day question is then two hash look-ups plus, for limit habits, the
// plan's own checks. Copies share the snapshot and are cheap; answers of an
// engine never change.
class StatsEngine {
 public:
  // The engine before any data: no plans, no marks, Monday weeks, today
  // 1970-01-01.
  StatsEngine();
  // Indexes `plans` (kept in the given order; of two plans with one id the
  // first wins) and `marks` (marks of ids without a plan count too).
  // `excludedFromLatestMark` names the habits whose done marks do not count
  // for `latestMark` (the health-fed habits).
  StatsEngine(std::vector<HabitPlan> plans, const std::vector<CompletionMark>& marks, PeriodCalendar calendar,
              LocalDate today, const std::unordered_set<Uuid>& excludedFromLatestMark = {});
  // The same from marks that are not held in one list: `forEachMark(visit)`
  // calls `visit` for every mark in store order, and is called twice.
  using MarkSource = std::function<void(const std::function<void(const CompletionMark&)>& visit)>;
  static StatsEngine fromMarkSource(std::vector<HabitPlan> plans, const MarkSource& forEachMark,
                                    PeriodCalendar calendar, LocalDate today,
                                    const std::unordered_set<Uuid>& excludedFromLatestMark = {});

  // This engine with the marks of `days` replaced: answers exactly as a
  // fresh build over the changed marks would. Costs the changed habits' day
  // tables, not every mark; this engine is left as it was.
  StatsEngine withChangedDays(const std::vector<HabitDayMarks>& days) const;
  // This engine's marks with new plans, calendar, today and exclusions.
  StatsEngine withInputs(std::vector<HabitPlan> plans, PeriodCalendar calendar, LocalDate today,
                         const std::unordered_set<Uuid>& excludedFromLatestMark = {}) const;

  const PeriodCalendar& calendar() const;
  // The day treated as today; later days are future.
  LocalDate today() const;
  // The plans as received, in order.
  const std::vector<HabitPlan>& habits() const;
  // The plan of a habit, or null; the pointer lives as long as any copy of
  // this engine.
  const HabitPlan* plan(const Uuid& habitID) const;
  // The latest day with a done mark of a habit not excluded; none when there is none.
  std::optional<LocalDate> latestMark() const;

  // ----- Day questions -----

  // Whether the day is done: marked done, or for a limit (atMost) habit an
  // active day up to today that its rule schedules and that is no lapse.
  bool isDoneByPlan(const HabitPlan& plan, LocalDate day) const;
  // `isDoneByPlan` with the habit's plan; without one, whether it is marked done.
  bool isDone(const Uuid& habitID, LocalDate day) const;
  // A refusal (not done, amount below 1), or for a limit habit also a
  // relapse (not done with an amount).
  bool isLapse(const HabitPlan& plan, LocalDate day) const;
  // `isLapse` with the habit's plan; without one, whether it was refused.
  bool isLapseForHabit(const Uuid& habitID, LocalDate day) const;
  // The recorded non-zero amount in thousandths; 0 when none.
  std::int64_t amount(const Uuid& habitID, LocalDate day) const;
  // For an atLeast plan with an amount above 0 on the day: amount ÷ the
  // day's target (a target below 2 divides by 1), at most 1. None otherwise.
  std::optional<double> fraction(const HabitPlan& plan, LocalDate day) const;
  // The sum of the habit's amounts of 1 or more (within `range` when given)
  // and the number of such days. Exact, then clamped to 64 bits.
  AmountTotal amountTotal(const Uuid& habitID, const std::optional<DayRange>& range = std::nullopt) const;
  // The day's state without the weekly-target rule: notScheduled unless the
  // plan is active and its rule schedules the day; then future, done,
  // skipped, pending (today) or missed.
  DayCellState baseDayState(const HabitPlan& plan, LocalDate day) const;
  // The day's state: inactive outside the plan's active days; under a
  // weekly rule with a target of 2 or more every active day is future, done
  // or pending; otherwise `baseDayState`.
  DayCellState dayState(const HabitPlan& plan, LocalDate day) const;

  // ----- Periods -----

  // What the plan owed in the week or month `range` (none for a day unit,
  // when the plan is inactive on every day of the range, when the rule in
  // force on its first active day is of another unit, or when it stopped
  // within the range with nothing done). `asOf` is the last day a report
  // looks at: a period cut short by it stays pending.
  std::optional<Obligation> obligation(const HabitPlan& plan, PeriodKind unit, const DayRange& range,
                                       const std::optional<LocalDate>& asOf = std::nullopt) const;
  // Counts the days of `window` (precondition: within the period) and the
  // weeks and month of `period` for every plan, or for the plans in
  // `habitIDs` when given, in the engine's order.
  WindowReport windowReport(const Period& period, const DayRange& window,
                            const std::optional<std::unordered_set<Uuid>>& habitIDs = std::nullopt) const;
  // The report of the period's days before today (all of them when the
  // period is over); none when the period begins today or later.
  std::optional<WindowReport> elapsedWindowReport(
      const Period& period, const std::optional<std::unordered_set<Uuid>>& habitIDs = std::nullopt) const;
  // The days on which the habit has any mark, in no order (none without marks).
  std::vector<LocalDate> markedDays(const Uuid& habitID) const;
  // Done days of the plan: its done marks for check and atLeast habits,
  // whatever their dates; for limit habits the done days from the start
  // through today.
  std::int64_t doneDayCount(const HabitPlan& plan) const;

 private:
  struct Snapshot;
  struct DayFacts;
  struct HabitFacts;

  explicit StatsEngine(std::shared_ptr<const Snapshot> snapshot) : snapshot_(std::move(snapshot)) {}

  const DayFacts* facts(const Uuid& habitID, std::int64_t dayNumber) const;
  const HabitFacts* habitFacts(const Uuid& habitID) const;
  bool isDoneByPlan(const HabitPlan& plan, LocalDate day, const DayFacts* facts) const;
  bool isLapse(const HabitPlan& plan, const DayFacts* facts) const;
  // The status of a day the plan's rule schedules (the report's day section).
  ObligationStatus scheduledDayStatus(const HabitPlan& plan, LocalDate day) const;

  std::shared_ptr<const Snapshot> snapshot_;
};

// How a calendar cell shows an obligation with this status.
DayCellState dayCellState(ObligationStatus status);

}  // namespace quelto
