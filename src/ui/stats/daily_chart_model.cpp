/*
 * Turns two periods into the point series, axis marks and labels of a day-by-day percent chart.
 * make runs the same per-day pass over the selected period and the target, each with its own day
 * filter, and the label methods later answer from the stored period alone. Both series count days
 * from the start of their own period, so the fourth day of one shares index 3 with the fourth day
 * of the other, whatever the dates.
 */
#include "ui/stats/daily_chart_model.h"

#include <utility>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "ui/stats/group_comparison_model.h"

namespace quelto {

namespace {

// The percent points of the days of `period` that pass `counts`.
template <typename Counts>
std::vector<DailyChartModel::Point> pointsOf(const StatsEngine& engine, const Period& period, LocalDate today,
                                             Counts counts) {
  std::vector<DailyChartModel::Point> points;
  const WindowReport report = engine.windowReport(period, period.range());
  for (const auto& [day, tally] : report.perDay) {
    const std::int64_t at = day.dayNumber() - period.range().start().dayNumber();
    const std::int64_t due = dueCount(tally);
    // Dropping days with nothing due also keeps the division below away from zero. A day with 3
    // done of 4 due becomes 75.0.
    if (!counts(day) || due < 1) continue;
    points.push_back({at, static_cast<double>(tally.done) / static_cast<double>(due) * 100.0, day == today});
  }
  return points;
}

}  // namespace

DailyChartModel DailyChartModel::make(const StatsEngine& engine, LocalDate today, const Period& period,
                                      const Period& target, std::string currentLabel, std::string targetLabel) {
  DailyChartModel chart{period, std::move(currentLabel), std::move(targetLabel), {}, {}};
  chart.current = pointsOf(engine, period, today, [&](LocalDate day) { return day <= today; });
  // Strictly before today, unlike the bars: the target line never includes the unfinished day.
  chart.target = pointsOf(engine, target, today, [&](LocalDate day) { return day < today; });
  for (Point& point : chart.target) point.preliminary = false;
  return chart;
}

std::int64_t DailyChartModel::dayCount() const { return period.range().dayCount(); }

std::vector<std::int64_t> DailyChartModel::xAxisValues() const {
  const std::int64_t step = period.kind() == PeriodKind::week ? 1 : 5;
  std::vector<std::int64_t> values;
  // A week gives 0 to 6; a 31-day month gives 0, 5, 10, 15, 20, 25 and 30.
  for (std::int64_t i = 0; i < dayCount(); i += step) values.push_back(i);
  return values;
}

std::string DailyChartModel::dayLabel(std::int64_t index) const {
  if (index < 0 || index >= dayCount()) return {};
  const LocalDate day = LocalDate::fromDayNumber(period.range().start().dayNumber() + index);
  if (period.kind() == PeriodKind::week) return weekdayLabel(day.weekday());
  return std::to_string(day.day());
}

std::string DailyChartModel::percentAxisLabel(std::int64_t value) { return localizedFormat("%lld%", {value}); }

}  // namespace quelto
