// One goal's weekly review texts and one plan action's history, for a goal
// with 20,000 records and five daily plan actions kept for ten years (about
// 18,000 entries), beside the engine of 200 habits over ten years (five of
// them linked to the goal).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/habit_history.h"
#include "domain/stats_engine.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/tracker_log.h"
#include "ui/goals/plan/tracker_history_model.h"
#include "ui/goals/review/weekly_review_model.h"

namespace quelto {
namespace {

// The span is 365 * kYears = 3,650 days, without leap days, the same rule makeHistory uses, so
// records, entries and marks start on the same day.
constexpr int kGoalLogs = 20000;
constexpr int kTrackers = 5;
constexpr int kYears = 10;

// Fills the store and, alongside it, the plain inputs of the weekly review, so both benchmarks
// work on the same data. Members are constructed in the order they are declared: the clock must
// come before the scheduler that takes its address, and the services come last because they are
// given the four objects above them.
struct ReviewFixture {
  ReviewFixture() : history(bench::makeHistory(200, kYears)), context(ModelContext::inMemory(StoreProvider::allModels())) {
    engine = StatsEngine(history.plans, history.marks, bench::kCalendar, bench::kToday);
    goal = std::make_shared<Goal>(Uuid::generate(), "Вес", Instant(0));
    goal->setKindRaw("change");
    goal->setUnit("кг");
    goal->setStartMilli(90'000);
    goal->setGoalMilli(10'000);
    goal->setDirectionRaw("down");
    context->insert(goal);
    const std::int64_t today = bench::kToday.dayNumber();
    const std::int64_t first = today - 365 * kYears;
    for (int i = 0; i < kGoalLogs; ++i) {
      // Spreads the records evenly, five or six to a day, with days that never go back as i grows.
      // The product stays within int: the last record gives 19,999 * 3,650 = 72,996,350, and
      // dividing by 20,000 puts it on day 3,649, the day before today.
      const LocalDate day = LocalDate::fromDayNumber(first + (i * 365 * kYears) / kGoalLogs);
      // Values fall by one per record, from 90,000 to 70,001, so the goal moves in its "down"
      // direction but stays short of 10,000.
      auto log = std::make_shared<GoalLog>(Uuid::generate(), goal->id(), day, 90'000 - i, "", Instant(i));
      context->insert(log);
      inputs.logItems.push_back(log->item());
    }
    for (int t = 0; t < kTrackers; ++t) {
      auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Действие " + std::to_string(t),
                                                   "мин", t, Instant(0));
      TrackerSpec spec;
      spec.style = TrackerStyle::number;
      // Actions 0, 2 and 4 are set to a day period, 1 and 3 to a week, though all five get an
      // entry for each day.
      spec.period = t % 2 == 0 ? PeriodKind::day : PeriodKind::week;
      spec.threshold = TrackerThreshold::min;
      spec.low = 30'000;
      spec.unit = "мин";
      tracker->setSpec(spec);
      context->insert(tracker);
      WeeklyReviewInputs::Action action{tracker->title(), spec, {}};
      // Today is included, which makes 3,651 entries per action and 18,255 for the five.
      for (std::int64_t n = first; n <= today; ++n) {
        // Values vary with the day so that entries fall on both sides of the low threshold of
        // 30,000: a remainder of 45 gives 45,000, a remainder of 15 gives 15,000.
        auto entry = std::make_shared<TrackerLog>(Uuid::generate(), tracker->id(), LocalDate::fromDayNumber(n),
                                                  (n % 60) * 1000, "", Instant(static_cast<double>(n)));
        context->insert(entry);
        action.entries.push_back({entry->id(), LocalDate::fromDayNumber(n), entry->valueMilli(), entry->createdAt()});
      }
      inputs.trackers.push_back(std::move(action));
      trackers.push_back(tracker);
    }
    // Steps of 7 pick plans 0, 7, 14, 21 and 28. makeHistory chooses the kind by index modulo 6,
    // so these are five different kinds: a daily check, at least, at most, weekly and weekdays.
    for (int h = 0; h < 5; ++h) inputs.habits.push_back({history.plans[static_cast<std::size_t>(h * 7)].id(), "Привычка"});
    context->save();
    inputs.engine = engine;
    inputs.today = bench::kToday;
    inputs.calendar = bench::kCalendar;
  }

  bench::History history;
  StatsEngine engine;
  std::unique_ptr<ModelContext> context;
  std::shared_ptr<Goal> goal;
  std::vector<std::shared_ptr<GoalTracker>> trackers;
  WeeklyReviewInputs inputs;
  InMemorySettings settings;
  NotificationCenter notifications;
  ManualClock clock{Instant(0)};
  ManualScheduler scheduler{&clock};
  DataServices services{notifications, settings, clock, scheduler};
};

// Built on the first call, which both benchmarks make before their timed loop.
ReviewFixture& fixture() {
  static ReviewFixture instance;
  return instance;
}

void BM_WeeklyReviewTexts(benchmark::State& state) {
  ReviewFixture& f = fixture();
  WeeklyReviewModel review(f.goal, f.inputs);
  const auto part = state.range(0);
  // Parts 1 to 3 never set inputs inside the loop, so they time one text each from a model whose
  // inputs stay the same.
  for (auto _ : state) {
    // A page refresh hands the block new inputs: part 0 pays for that too.
    if (part == 0) review.setInputs(f.inputs);
    if (part == 0 || part == 1) benchmark::DoNotOptimize(review.weekResult());
    if (part == 0 || part == 2) benchmark::DoNotOptimize(review.actionsText());
    if (part == 0 || part == 3) benchmark::DoNotOptimize(review.weekFactText());
  }
}
// 0: new inputs and every text of the block; 1: the result; 2: the plan; 3: the fact.
BENCHMARK(BM_WeeklyReviewTexts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// 0: a model that stays open between evaluations (a refresh after a save);
// 1: a new model each time (opening the history).
void BM_ActionHistory(benchmark::State& state) {
  ReviewFixture& f = fixture();
  auto history = std::make_unique<TrackerHistoryModel>(f.trackers.front(), *f.context, f.services);
  for (auto _ : state) {
    // The assignment builds the new model and then destroys the old one, so argument 1 times both.
    if (state.range(0) == 1) history = std::make_unique<TrackerHistoryModel>(f.trackers.front(), *f.context, f.services);
    history->setToday(bench::kToday);
    history->setCalendar(bench::kCalendar);
    // The day and calendar are set before the reload, so the rows read below come from a model
    // that has both.
    history->reload();
    benchmark::DoNotOptimize(history->periodRows());
    benchmark::DoNotOptimize(history->planFooter());
    benchmark::DoNotOptimize(history->logRows());
  }
  // Read after the loop, so it reports the logs of the last model used.
  state.counters["entries"] = static_cast<double>(history->logs().size());
}
BENCHMARK(BM_ActionHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
