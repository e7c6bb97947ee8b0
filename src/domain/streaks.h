#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "domain/habit_plan.h"
#include "domain/local_date.h"
#include "domain/period_kind.h"
#include "domain/uuid.h"

namespace quelto {

class StatsEngine;

// One period of a streak scan: it counts (done, dated by `day`), neither
// extends nor breaks a run (neutral), or ends the run (broken).
struct StreakStep {
  enum Kind : std::uint8_t { done, neutral, broken };

  Kind kind = neutral;
  LocalDate day;  // meaningful for done only

  static StreakStep doneOn(LocalDate day) { return {done, day}; }
  static StreakStep neutralStep() { return {neutral, LocalDate()}; }
  static StreakStep brokenStep() { return {broken, LocalDate()}; }

  // Same case and, for done, the same day.
  friend bool operator==(const StreakStep& a, const StreakStep& b) {
    return a.kind == b.kind && (a.kind != done || a.day == b.day);
  }
};

// A milestone reached by a run of periods.
struct StreakHit {
  std::int64_t milestone = 0;  // 3, 7, 10, 30, 60 or 100
  LocalDate date;              // the day of the step that reached it
  LocalDate runStart;          // the day of the run's first done step
  PeriodKind unit = PeriodKind::day;

  // "%lld дней подряд" (weeks: "недель", months: "месяцев") with the
  // milestone, in the interface language.
  static std::string title(std::int64_t milestone, PeriodKind unit);
  // "Хет-трик" for ten days; otherwise `title`.
  static std::string displayTitle(std::int64_t milestone, PeriodKind unit);

  friend bool operator==(const StreakHit&, const StreakHit&) = default;
};

// The streak of one period unit: the run still open at the end of the scan,
// the longest run, and every milestone reached, in order.
struct StreakSummary {
  PeriodKind unit = PeriodKind::day;
  std::int64_t current = 0;
  std::int64_t best = 0;
  std::vector<StreakHit> hits;

  friend bool operator==(const StreakSummary&, const StreakSummary&) = default;
};

// A habit's streaks: the summary of the unit it is scheduled in today, and
// one summary per unit its rules use (day, week, month order).
struct StreakReport {
  StreakSummary current;
  std::vector<StreakSummary> byUnit;

  // The hits of every summary of `byUnit`, in its order.
  std::vector<StreakHit> allHits() const;

  friend bool operator==(const StreakReport&, const StreakReport&) = default;
};

// Streak computations and the awards made from their milestones.
class Streaks {
 public:
  Streaks() = delete;

  // The run lengths that give a hit; runs longer than 100 give no more.
  static constexpr std::array<std::int64_t, 6> kMilestones{3, 7, 10, 30, 60, 100};
  // The counts at which a habit's running total of marks is marked.
  static constexpr std::array<std::int64_t, 6> kTotalMilestones{10, 25, 50, 100, 250, 500};
  // The day milestones whose events are rare: {10, 30, 60, 100}. Every week
  // or month hit is rare too.
  static const std::set<std::int64_t>& rareMilestones();

  // The habit's streaks as of the engine's today: for every unit its rules
  // use (also rules no longer in force), the steps of that unit scanned into
  // a summary; `current` is the summary of the unit of the rule in force
  // today (day for a plan without rules). A plan starting after today gives
  // zero summaries. `countFrom` matters only for limit (atMost) habits: their
  // days before it count only where an amount was recorded.
  //
  // Costs one pass over the days from the plan's start to today (and over
  // the weeks or months it uses), each a constant-time engine question.
  static StreakReport report(const HabitPlan& plan, const StatsEngine& engine,
                             std::optional<LocalDate> countFrom = std::nullopt);

  // One step per day (unit day) from the plan's start through today, or one
  // per week or month from the period holding the start through the one
  // holding today, oldest first. Empty when the plan (or its first period)
  // starts after today. Inactive days and periods without an active day are
  // neutral; days or periods whose rule is of another unit are broken; today,
  // and periods not yet decided, are neutral.
  static std::vector<StreakStep> steps(const HabitPlan& plan, PeriodKind unit, const StatsEngine& engine,
                                       std::optional<LocalDate> countFrom = std::nullopt);

  // Runs through `steps` (oldest first): a done step extends the run (and
  // starts it when there is none), a broken step ends it, a neutral one
  // changes nothing. Every run reaching a milestone adds its own hit.
  static StreakSummary scan(const std::vector<StreakStep>& steps, PeriodKind unit);

  // Those of the total milestones not above `count`, ascending.
  static std::vector<std::int64_t> totalMilestonesUpTo(std::int64_t count);

  // A streak milestone awarded to a habit, as the mascot remembers it.
  struct Award {
    Uuid habitID;
    std::optional<PeriodKind> unit;  // none for keys of the older four-piece form
    std::int64_t milestone = 0;
    LocalDate runStart;
    LocalDate hitDate;

    // What a key names (its hit date is not part of it).
    struct KeyParts {
      Uuid habitID;
      std::optional<PeriodKind> unit;
      std::int64_t milestone = 0;
      LocalDate runStart;
      friend bool operator==(const KeyParts&, const KeyParts&) = default;
    };

    // "streak|<ID>|<unit>|<milestone>|<run start day key>", for example
    // "streak|8E1F…|day|10|20240301".
    static std::string key(const Uuid& habitID, const StreakHit& hit);
    // Reads a key of the five-piece form or of the older four-piece form
    // without a unit ("streak|<ID>|<milestone>|<run start>"), also behind the
    // shown-marker prefix "_shown|". Empty pieces are skipped. None for any
    // other text, or when a piece does not parse (an identifier, a unit
    // "day"/"week"/"month", a decimal integer, a valid day key).
    static std::optional<KeyParts> fromKey(std::string_view key);

    friend bool operator==(const Award&, const Award&) = default;
  };
};

}  // namespace quelto

template <>
struct std::hash<quelto::StreakHit> {
  std::size_t operator()(const quelto::StreakHit& hit) const noexcept;
};

template <>
struct std::hash<quelto::Streaks::Award> {
  std::size_t operator()(const quelto::Streaks::Award& award) const noexcept;
};
