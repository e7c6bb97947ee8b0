/*
 * Times the models behind two habit screens: the history page of a single habit and the list of
 * all habits. Both build a generated history of the size given by their arguments, habits first
 * and years second, and turn its plans into stored habits before the loop starts. The page
 * benchmark also builds the statistics engine up front, so its loop covers only the work of one
 * redraw. The list benchmark uses no engine and reads only the habits.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/habit_history.h"
#include "domain/stats_engine.h"
#include "store/habit.h"
#include "ui/habits/habit_history_figures.h"
#include "ui/habits/habit_history_model.h"
#include "ui/habits/habit_month_grid_model.h"
#include "ui/habits/habit_obligation_rows.h"
#include "ui/habits/habits_list_model.h"
#include "ui/habits/year_tile.h"

namespace quelto {
namespace {

using bench::History;
using bench::kCalendar;
using bench::kToday;
using bench::makeHistory;

// Each habit keeps its plan's id and sits at its plan's index, so an index into the plans can be
// used for the habits too.
std::vector<std::shared_ptr<Habit>> habitsOf(const History& h) {
  std::vector<std::shared_ptr<Habit>> habits;
  for (const HabitPlan& plan : h.plans) {
    auto habit = std::make_shared<Habit>(plan.id(), "h", plan.startDate(), plan.rules().front(),
                                         static_cast<std::int64_t>(habits.size()), Instant{});
    habit->setMeasureRaw(std::string(rawValue(plan.measure())));
    habit->setCategory("Здоровье");
    habits.push_back(std::move(habit));
  }
  return habits;
}

// What a habit's history page computes on one redraw (after every grid
// click): the figures, the shown month's cells, the obligation rows and 53
// weeks of tiles, for the habit with the most marks.
void BM_HabitHistoryPage(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const auto habits = habitsOf(h);
  const StatsEngine engine(h.plans, h.marks, kCalendar, kToday);
  std::size_t longest = 0;
  std::unordered_map<Uuid, std::size_t> index;
  for (std::size_t i = 0; i < h.plans.size(); ++i) index.emplace(h.plans[i].id(), i);
  std::vector<std::size_t> counts(h.plans.size());
  // at() throws if a mark belongs to no plan, so a broken history stops the run instead of being
  // miscounted.
  for (const CompletionMark& mark : h.marks) ++counts[index.at(mark.habitID)];
  // max_element returns the first of equal maxima. makeHistory gives all habits the same number of
  // marks, so this picks habit 0, a daily check, with 3,651 marks at ten years.
  longest = static_cast<std::size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  const auto& habit = habits[longest];
  for (auto _ : state) {
    // The sizes are added into one sum that is handed to DoNotOptimize, so that none of the
    // results goes unused.
    std::size_t drawn = historyHeader(*habit, {}, engine, kToday).lines.size();
    drawn += historyIndicators(*habit, kToday, engine).lines.size();
    const HabitMonthGridModel grid(habit, monthRange(kToday), engine, kToday);
    drawn += grid.cells().size();
    drawn += obligationRows(*habit, kToday, engine, kToday).size();
    drawn += historyYear(*habit, engine, 53).tiles.size();
    benchmark::DoNotOptimize(drawn);
  }
  // Counts only the chosen habit's marks, so the time per mark relates to one habit and not to the
  // whole history.
  bench::countMarks(state, counts[longest]);
}
BENCHMARK(BM_HabitHistoryPage)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMicrosecond);

// The rows of the list of all habits; their cost does not grow with marks.
void BM_HabitsListRows(benchmark::State& state) {
  const History h = makeHistory(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const auto habits = habitsOf(h);
  for (auto _ : state) {
    const auto active = habitsListRows(habits, HabitsListSection::active, kToday);
    const auto archived = habitsListRows(habits, HabitsListSection::archived, kToday);
    benchmark::DoNotOptimize(active.size() + archived.size());
  }
  state.counters["habits"] = static_cast<double>(habits.size());
}
BENCHMARK(BM_HabitsListRows)->Args({30, 3})->Args({200, 10})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quelto
