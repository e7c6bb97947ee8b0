/*
 * Prepares the texts and figures of a habit's history page as plain values, without drawing
 * anything. The header gathers the habit's facts, totals and streaks; the indicators compare a
 * month with an earlier window; the year lays out day tiles in week columns. The three functions
 * are independent of each other: each reads the habit and the stats engine and returns a new
 * value. Ratios are formed only after a check that something was due.
 */
#include "ui/habits/habit_history_model.h"

#include <algorithm>

#include "domain/cadence.h"
#include "domain/date_texts.h"
#include "domain/decimal.h"
#include "domain/habit_plan.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/period_comparison.h"
#include "domain/stats_engine.h"
#include "domain/streaks.h"
#include "domain/tracker_spec.h"
#include "store/goal.h"
#include "store/habit.h"
#include "ui/habits/habit_history_figures.h"
#include "ui/habits/habit_month_grid_model.h"

namespace quelto {
namespace {

std::string tallyText(const Tally& tally) {
  // The count must be at least 1, which callers check first, because it is the divisor. The casts
  // keep the fraction: 3 done of 4 gives 0.75, where whole-number division would give 0.
  const std::int64_t count = dueCount(tally);
  return localizedFormat("%lld из %lld", {tally.done, count}) + " · " +
         percentText(static_cast<double>(tally.done) / static_cast<double>(count));
}

}  // namespace

HistoryHeader historyHeader(const Habit& habit, const std::vector<std::shared_ptr<Goal>>& goals,
                            const StatsEngine& engine, LocalDate today) {
  HistoryHeader header;
  header.icon = habit.iconName();
  header.color = habitColorOrGold(habit.colorName());
  header.title = habit.title();
  header.subtitle = historySubtitle(habit, today);
  header.details = habit.details();
  const HabitPlan plan = habit.plan();
  auto& lines = header.lines;
  // An unreadable start key is shown as 1 January 1970, so this line is present for every habit.
  const LocalDate start = LocalDate::fromDayKey(habit.startKey()).value_or(LocalDate(1970, 1, 1));
  lines.push_back({localized("Начало"), dayText(start)});
  if (!habit.category().empty()) lines.push_back({localized("Категория"), habit.category()});
  if (habit.archivedFromKey()) {
    // An archive key that does not read as a day adds no line.
    if (const std::optional<LocalDate> archived = LocalDate::fromDayKey(*habit.archivedFromKey())) {
      lines.push_back({localized("В архиве"), localized("с ") + dayText(*archived)});
    }
  }
  if (habit.goalID()) {
    // Null entries are passed over, and a goal id that matches nothing in `goals` adds no line.
    const auto goal = std::find_if(goals.begin(), goals.end(),
                                   [&](const std::shared_ptr<Goal>& g) { return g && g->id() == *habit.goalID(); });
    if (goal != goals.end()) lines.push_back({localized("Цель"), (*goal)->title()});
  }
  // The number is the count of done days in both cases; only its label changes for an at-most
  // habit.
  lines.push_back({localized(habit.measureRaw() == "atMost" ? "Чистых дней" : "Всего отметок"),
                   localizedFormat("%lld", {engine.doneDayCount(plan)})});
  if (const std::optional<AmountFigures> amounts = amountFigures(habit, engine, today)) {
    // Uses today's quantity, the same one amountFigures used for its amounts, so the unit text
    // fits the numbers.
    const TrackerSpec spec = habit.quantity(today).trackerSpec();
    lines.push_back({localized("Всего набрано"), spec.valueText(amounts->total)});
    lines.push_back({localized("В среднем за день с записью"), spec.valueText(amounts->average)});
  }
  const StreakReport report = Streaks::report(plan, engine);
  lines.push_back({localized("Серия"), report.current.current > 0
                                           ? StreakHit::title(report.current.current, report.current.unit)
                                           : localized("нет")});
  std::string best;
  // Streaks of different units are not added up: each unit with a best above zero gets its own
  // part, and a dash stands in when there is none.
  for (const StreakSummary& summary : report.byUnit) {
    if (summary.best > 0) best += (best.empty() ? "" : " · ") + StreakHit::title(summary.best, summary.unit);
  }
  lines.push_back({localized("Рекорд"), best.empty() ? "—" : best});
  return header;
}

HistoryIndicators historyIndicators(const Habit& habit, LocalDate month, const StatsEngine& engine) {
  HistoryIndicators indicators;
  // Any day of the month may be passed in; the result holds the first.
  indicators.month = LocalDate::firstOfMonth(month.year(), month.month());
  indicators.monthTitle = monthTitle(indicators.month);
  // The set holds this habit's id alone, so the comparison covers no other habit.
  const std::optional<PeriodComparison> comparison =
      PeriodComparison::make(Period(PeriodKind::month, monthRange(month)), false,
                             std::unordered_set<Uuid>{habit.id()}, engine);
  // Without a comparison only the month, its title and the note are filled; `lines` and `delta`
  // keep their defaults.
  if (!comparison) {
    indicators.note = localized("Сравнивать пока не с чем: в периоде ещё нет завершённых дней.");
    return indicators;
  }
  // The latest rule's cadence picks the unit for both windows and the delta, so all three figures
  // count the same thing, even if the habit had another cadence earlier.
  const PeriodKind unit = cadenceUnit(habit.latestRule().cadence);
  const auto tallyOf = [&](const WindowReport& report) {
    const auto found = report.perHabit.find(habit.id());
    // A habit absent from a window's report yields an empty tally instead of reading past the end
    // of the map.
    return found == report.perHabit.end() ? Tally{} : unitTally(found->second, unit);
  };
  const Tally current = tallyOf(comparison->current);
  const Tally previous = tallyOf(comparison->previous);
  indicators.lines.push_back(
      {comparison->isPartial ? localized("Завершённые дни: ") + dayRangeText(comparison->current.window)
                             : localized("Весь месяц"),
       dueCount(current) < 1 ? localized("Нет запланированных действий") : tallyText(current)});
  indicators.lines.push_back({localized("Для сравнения: ") + dayRangeText(comparison->previous.window),
                              dueCount(previous) < 1 ? "—" : tallyText(previous)});
  indicators.delta = PeriodComparison::rateDelta(*comparison, unit);
  return indicators;
}

HistoryYear historyYear(const Habit& habit, const StatsEngine& engine, std::int64_t weeks) {
  const HabitPlan plan = habit.plan();
  HistoryYear year;
  const std::vector<DayRange> ranges = YearTile::weeks(engine.today(), weeks, engine.calendar());
  year.tiles.reserve(ranges.size());
  bool failed = false;
  for (std::size_t w = 0; w < ranges.size(); ++w) {
    std::vector<YearTile> column;
    // A week without the first of a month keeps this single space, so `monthLabels` has one entry
    // per column of `tiles`. A week from 29 June to 5 July gets July's short name, because it
    // contains 1 July.
    std::string label = " ";
    std::int64_t d = 0;
    for (const LocalDate day : ranges[w].days()) {
      column.push_back(YearTile::tile(plan, day, engine));
      // Once set it stays set, so one failed day anywhere in the year is enough for the legend
      // below.
      failed = failed || column.back().kind == YearTile::Kind::failed;
      if (day.day() == 1) label = shortMonthName(day.month());
      if (day == engine.today()) {
        // Records today's column and its place in that column, both from zero. If no week holds
        // today, the two fields keep their defaults.
        year.todayWeek = static_cast<std::int64_t>(w);
        year.todayDay = d;
      }
      ++d;
    }
    year.tiles.push_back(std::move(column));
    year.monthLabels.push_back(std::move(label));
  }
  // Needs all columns in place, so it follows the loop.
  const YearTile::Tally tally = YearTile::tally(year.tiles);
  year.summary = tally.counted >= 1
                     ? yearSummaryText(tally.done, tally.counted, yearTextByPeriod(plan, engine.today()))
                     : localized("Нет запланированных действий");
  const bool amounts = habit.measureRaw() == "atLeast" || habit.measureRaw() == "atMost";
  year.legend = {{YearTile::of(YearTile::Kind::missed), localized("Нет отметки")},
                 {YearTile::of(YearTile::Kind::partial, 0.5), localized("Частично")},
                 {YearTile::of(YearTile::Kind::done), localized("Выполнено")}};
  // An amount habit gets the failure entry even when no tile shows one; another habit gets it only
  // when a tile did fail.
  if (amounts || failed) {
    year.legend.push_back({YearTile::of(YearTile::Kind::failed),
                           localized(habit.measureRaw() == "atMost" ? "Срыв" : "Не выполнено")});
  }
  return year;
}

}  // namespace quelto
