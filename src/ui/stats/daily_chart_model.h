#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/period.h"

namespace quelto {

class StatsEngine;

// The day-by-day chart of the daily habits: the selected period as bars and
// the comparison target as a dashed line, both by the index of the day in
// its own period, in percent of the due actions done. It always looks at
// both periods whole and at every habit; days with nothing due get no point.
struct DailyChartModel {
  struct Point {
    std::int64_t index = 0;  // 0 = the period's first day
    double value = 0;        // 0…100, not rounded
    bool preliminary = false;  // today's bar of the selected period
    friend bool operator==(const Point&, const Point&) = default;
  };

  Period period;
  std::string currentLabel;
  std::string targetLabel;
  std::vector<Point> current;  // bars: days up to today with something due
  std::vector<Point> target;   // line: days before today with something due

  static DailyChartModel make(const StatsEngine& engine, LocalDate today, const Period& period, const Period& target,
                              std::string currentLabel, std::string targetLabel);

  bool isEmpty() const { return current.empty() && target.empty(); }
  // Days of the selected period: the x scale runs from −0.5 to this − 0.5.
  std::int64_t dayCount() const;
  // Where x labels stand: every day of a week, every fifth day otherwise.
  std::vector<std::int64_t> xAxisValues() const;
  // The weekday label of a week's day or the day of the month in digits;
  // empty outside the period.
  std::string dayLabel(std::int64_t index) const;
  // "50%".
  static std::string percentAxisLabel(std::int64_t value);
  // The y marks with grid lines.
  static constexpr std::int64_t kYMarks[] = {0, 50, 100};
};

}  // namespace quelto
