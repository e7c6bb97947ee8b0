/*
 * Gathers what a share picture shows into plain values, so drawing it needs neither the habit nor
 * the engine. One plan taken from the habit feeds the streak report, the year tally and the tiles,
 * and the length of the current run then chooses between two ways of wording the headline and
 * detail.
 */
#include "ui/habits/habit_share_data.h"

#include "domain/habit_plan.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "domain/streaks.h"
#include "store/habit.h"

namespace quelto {

HabitShareData HabitShareData::make(const Habit& habit, const StatsEngine& engine, bool hideTitle,
                                    std::int64_t weeks) {
  const HabitPlan plan = habit.plan();
  const StreakReport report = Streaks::report(plan, engine);
  const YearTile::Tally year = YearTile::tally(YearTile::tiles(plan, engine, 53));
  const std::string yearText =
      year.counted == 0 ? std::string() : yearSummaryText(year.done, year.counted, yearTextByPeriod(plan, engine.today()));

  HabitShareData data;
  // Hiding replaces the title and icon only; colour, figures and tiles remain the habit's own.
  data.title = hideTitle ? localized("Моя привычка") : habit.title();
  data.icon = hideTitle ? "sparkles" : habit.iconName();
  data.color = habitColorOrGold(habit.colorName());
  if (report.current.current < 1) {
    data.headline = yearText.empty() ? localized("Начало положено") : yearText;
    data.detail = localizedFormat(habit.measureRaw() == "atMost" ? "Чистых дней: %lld" : "Всего отметок: %lld",
                                  {engine.doneDayCount(plan)});
  } else {
    data.headline = StreakHit::title(report.current.current, report.current.unit);
    const StreakSummary* record = nullptr;
    for (const StreakSummary& summary : report.byUnit) {
      // Bests are compared as bare numbers whatever their unit, and the strict comparison keeps
      // the first of equal ones.
      if (record == nullptr || summary.best > record->best) record = &summary;
    }
    std::string detail;
    // A run of 5 against a best of 9 shows the record; a run of 9 leaves it out.
    if (record != nullptr && report.current.current < record->best) {
      detail = localized("Рекорд: ") + StreakHit::title(record->best, record->unit);
    }
    if (!yearText.empty()) detail += (detail.empty() ? "" : " · ") + yearText;
    data.detail = detail;
  }
  data.tiles = YearTile::tiles(plan, engine, weeks);
  return data;
}

}  // namespace quelto
