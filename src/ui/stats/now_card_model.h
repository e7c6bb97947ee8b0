#pragma once

#include <optional>
#include <string>

#include "domain/local_date.h"
#include "domain/period.h"
#include "domain/tally.h"
#include "domain/window_report.h"

namespace quelto {

class StatsEngine;

// The lines of the "Сейчас" card for the running week or month: today's
// fixed-day habits so far, the period's weekly and monthly tasks with how
// many can still be done, and the progress against the period's full plan,
// future days included.
struct NowCardModel {
  // A title with its value; the weekly and monthly lines may be absent.
  struct Line {
    std::string title;
    std::string value;
    friend bool operator==(const Line&, const Line&) = default;
  };

  Line today;
  std::optional<Line> weekly;
  std::optional<Line> monthly;
  Line period;
  std::string note;

  // The card of `period` (a week or month containing `today`).
  static NowCardModel make(const StatsEngine& engine, LocalDate today, const Period& period);
  // Today's habits scheduled on a fixed day, each in exactly one count.
  static Tally todayTally(const StatsEngine& engine, LocalDate today);
  // The three group tallies of the report added counter by counter.
  static Tally periodTally(const WindowReport& report);
};

}  // namespace quelto
