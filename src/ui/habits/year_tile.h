#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"

namespace quelto {

class HabitPlan;
class StatsEngine;

// How one day went for a habit, as a tile of its year grid and of its
// share picture.
struct YearTile {
  enum class Kind {
    partial,  // a past missed day holding an amount towards the norm
    started,  // today, not closed, with an amount recorded
    done,
    failed,   // refused, or a relapse of a limit habit
    missed,   // a past scheduled day without a mark
    pending,  // today, scheduled and not marked
    off,      // a day that does not count
  };
  Kind kind = Kind::off;
  double fraction = 0;  // partial and started only: above 0, at most 1

  static YearTile of(Kind kind, double fraction = 0) { return {kind, fraction}; }
  friend bool operator==(const YearTile&, const YearTile&) = default;

  // Which of the caller's colours fills a tile, and how opaque.
  struct Fill {
    enum class Source { habit, muted, failure };
    Source source = Source::muted;
    double opacity = 1;
    friend bool operator==(const Fill&, const Fill&) = default;
  };

  // The last `count` weeks (at least one), oldest first, the last one
  // holding `day`; weeks are cut by `calendar`.
  static std::vector<DayRange> weeks(LocalDate day, std::int64_t count, PeriodCalendar calendar);
  // The tile of one day of `plan`.
  static YearTile tile(const HabitPlan& plan, LocalDate day, const StatsEngine& engine);
  // The tiles of the last `count` weeks up to the engine's today, seven a week.
  static std::vector<std::vector<YearTile>> tiles(const HabitPlan& plan, const StatsEngine& engine,
                                                  std::int64_t count);
  // Done tiles, and the tiles that count (done, partial, failed, missed).
  struct Tally {
    std::int64_t done = 0;
    std::int64_t counted = 0;
    friend bool operator==(const Tally&, const Tally&) = default;
  };
  static Tally tally(const std::vector<std::vector<YearTile>>& grid);
  Fill fill() const;
};

// "Отметок за год: 12" (by period) or "За год: 12 из 40".
std::string yearSummaryText(std::int64_t done, std::int64_t counted, bool byPeriod);
// Whether a plan's year text counts marks rather than days: no rule on
// today, or a weekly or monthly one.
bool yearTextByPeriod(const HabitPlan& plan, LocalDate today);

}  // namespace quelto
