/*
 * Times the model work behind one redraw of the month statistics over a generated history. The
 * history, habits, engine and screen model are built once before the loop, so their cost stays out
 * of the result. Each pass asks the screen model for its comparison, period and labels, then hands
 * these to the card, chart, group, breakdown and picker models. The sizes of their results are
 * summed so that the work has a visible use.
 */
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/habit_history.h"
#include "domain/stats_engine.h"
#include "platform/in_memory_settings.h"
#include "store/habit.h"
#include "ui/stats/daily_chart_model.h"
#include "ui/stats/group_comparison_model.h"
#include "ui/stats/habits_breakdown_model.h"
#include "ui/stats/now_card_model.h"
#include "ui/stats/period_picker_model.h"
#include "ui/stats/stats_screen_model.h"

namespace quelto {
namespace {

using bench::History;
using bench::kCalendar;
using bench::kToday;
using bench::makeHistory;

// Everything the statistics tab computes on one redraw of a month: the
// comparison (the third argument turns "Только общие привычки" on), the six
// blocks and the picker's candidates. The screen redraws after every tick
// and save; compare the time with a 16 ms frame.
void BM_StatsScreenMonth(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<std::shared_ptr<Habit>> habits;
  for (const HabitPlan& plan : h.plans) {
    // The size is read before the push, so the habits get 0, 1, 2 and so on; each keeps its plan's
    // id, which ties it to the engine's plans.
    habits.push_back(std::make_shared<Habit>(plan.id(), "h", plan.startDate(), plan.rules().front(),
                                             static_cast<std::int64_t>(habits.size()), Instant{}));
  }
  InMemorySettings settings;
  StatsScreenModel model(settings);
  model.setInputs(kToday, StatsEngine(h.plans, h.marks, kCalendar, kToday), kCalendar);
  model.setHabits(habits);
  model.setKind(PeriodKind::month);
  model.setCommonOnly(state.range(2) != 0);
  for (auto _ : state) {
    std::size_t drawn = 0;
    {
      const auto comparison = model.comparison();
      const Period selected = model.selectedPeriod();
      const std::string current = model.currentLabel();
      const std::string target = model.targetLabel();
      drawn += NowCardModel::make(model.engine(), model.today(), selected).note.size();
      drawn += DailyChartModel::make(model.engine(), model.today(), selected, model.comparisonTarget(), current, target)
                   .current.size();
      // Without a comparison the group and breakdown work is skipped, and the measured time covers
      // less.
      if (comparison) {
        for (PeriodKind unit : model.groupUnits()) {
          drawn += GroupComparisonModel::make(unit, *comparison, current, target).has_value();
        }
        // The breakdown is given a pointer to the screen model's own engine, so the model must
        // outlive it.
        const HabitsBreakdownModel breakdown(*comparison, model.groupUnits(), model.habits(), &model.engine());
        drawn += breakdown.unitCards().size() + breakdown.stableRows().size() + breakdown.improved().size() +
                 breakdown.declined().size();
      }
      drawn += PeriodPickerModel{selected, std::nullopt, model.today(), model.calendar()}.candidates().size();
    }
    benchmark::DoNotOptimize(drawn);
  }
}
// Each set needs three values, since range(2) is read; neighbouring pairs differ only in that
// switch, so their times show its cost.
BENCHMARK(BM_StatsScreenMonth)->Args({30, 3, 0})->Args({30, 3, 1})->Args({200, 10, 0})->Args({200, 10, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
