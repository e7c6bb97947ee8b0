/*
 * Turns a habit's plan and the stats engine's answers into the coloured tiles of a year grid and
 * the numbers of its summary line. tiles() cuts the weeks with weeks() and asks tile() for each
 * day; tally() then counts over the finished grid, and fill() gives a single tile its colour
 * source and opacity. Nothing is cached, so a grid shows the plan and engine as they were when it
 * was built.
 */
#include "ui/habits/year_tile.h"

#include <algorithm>

#include "domain/habit_plan.h"
#include "domain/localization.h"
#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"

namespace quelto {

std::vector<DayRange> YearTile::weeks(LocalDate day, std::int64_t count, PeriodCalendar calendar) {
  // A count of 0 or less still gives the week of `day`. With a count of 3, k runs 2, 1, 0 and
  // shifts that week back by 14, 7 and 0 days, which puts the oldest first.
  const std::int64_t n = std::max<std::int64_t>(count, 1);
  const DayRange anchor = calendar.weekRange(day);
  std::vector<DayRange> result;
  result.reserve(static_cast<std::size_t>(n));
  for (std::int64_t k = n - 1; k >= 0; --k) {
    result.emplace_back(LocalDate::fromDayNumber(anchor.start().dayNumber() - 7 * k),
                        LocalDate::fromDayNumber(anchor.end().dayNumber() - 7 * k));
  }
  return result;
}

YearTile YearTile::tile(const HabitPlan& plan, LocalDate day, const StatsEngine& engine) {
  // The start date itself counts, while the day of archiving is already off. These exits come
  // before the engine is asked, so a mark on such a day does not show.
  if (day > engine.today() || day < plan.startDate()) return of(Kind::off);
  if (plan.archivedFrom() && day >= *plan.archivedFrom()) return of(Kind::off);
  for (const DayRange& pause : plan.pauses()) {
    if (pause.contains(day)) return of(Kind::off);
  }
  const ScheduleRule* rule = plan.rule(day);
  if (rule != nullptr && (rule->cadence == Cadence::daily || rule->cadence == Cadence::weekdays)) {
    const std::optional<double> fraction = engine.fraction(plan, day);
    switch (engine.dayState(plan, day)) {
      case DayCellState::done: return of(Kind::done);
      // The day state picks the case and an amount only refines it: a missed day with a fraction
      // becomes partial, and a pending one becomes started.
      case DayCellState::missed: return fraction ? of(Kind::partial, *fraction) : of(Kind::missed);
      case DayCellState::skipped: return of(Kind::failed);
      case DayCellState::pending: return fraction ? of(Kind::started, *fraction) : of(Kind::pending);
      case DayCellState::future:
      case DayCellState::notScheduled:
      case DayCellState::inactive: return of(Kind::off);
    }
  }
  // Weekly and monthly habits show only the days that carry a mark or an amount.
  if (engine.isDoneByPlan(plan, day)) return of(Kind::done);
  if (const std::optional<double> fraction = engine.fraction(plan, day)) return of(Kind::partial, *fraction);
  return of(Kind::off);
}

std::vector<std::vector<YearTile>> YearTile::tiles(const HabitPlan& plan, const StatsEngine& engine,
                                                   std::int64_t count) {
  std::vector<std::vector<YearTile>> grid;
  for (const DayRange& week : weeks(engine.today(), count, engine.calendar())) {
    std::vector<YearTile> row;
    row.reserve(7);
    for (std::int64_t n = week.start().dayNumber(); n <= week.end().dayNumber(); ++n) {
      row.push_back(tile(plan, LocalDate::fromDayNumber(n), engine));
    }
    grid.push_back(std::move(row));
  }
  return grid;
}

YearTile::Tally YearTile::tally(const std::vector<std::vector<YearTile>>& grid) {
  Tally result;
  for (const std::vector<YearTile>& week : grid) {
    for (const YearTile& tile : week) {
      // Started, pending and off tiles stay out of both numbers, so a day still open does not
      // lower the share. A week of two done, one missed, one partial, one started and two off
      // gives 2 of 4.
      if (tile.kind == Kind::done) ++result.done;
      if (tile.kind == Kind::done || tile.kind == Kind::partial || tile.kind == Kind::failed ||
          tile.kind == Kind::missed) {
        ++result.counted;
      }
    }
  }
  return result;
}

YearTile::Fill YearTile::fill() const {
  using Source = Fill::Source;
  switch (kind) {
    case Kind::done: return {Source::habit, 1};
    case Kind::partial:
    // A fraction of 0.5 gives 0.25 + 0.4 * 0.5 = 0.45. The cap at 1 holds the result to 0.65, so
    // an unfinished day stays paler than a done one.
    case Kind::started: return {Source::habit, fraction >= 0 ? 0.25 + 0.4 * std::min(fraction, 1.0) : 0.25};
    case Kind::failed: return {Source::failure, 0.7};
    case Kind::missed: return {Source::muted, 0.32};
    case Kind::pending: return {Source::muted, 0.12};
    case Kind::off: return {Source::muted, 0.1};
  }
  return {Source::muted, 0.1};
}

std::string yearSummaryText(std::int64_t done, std::int64_t counted, bool byPeriod) {
  if (byPeriod) return localizedFormat("Отметок за год: %lld", {done});
  return localizedFormat("За год: %lld из %lld", {done, counted});
}

bool yearTextByPeriod(const HabitPlan& plan, LocalDate today) {
  const ScheduleRule* rule = plan.rule(today);
  // The null test has to come first, since the cadence is read through the pointer.
  return rule == nullptr || rule->cadence == Cadence::weekly || rule->cadence == Cadence::monthly;
}

}  // namespace quelto
