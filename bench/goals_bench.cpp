// The goals tab's model (every row's progress summary and the summary card)
// and one goal page's lookups, for 50 goals with 20,000 logs, 5,000
// plan-action entries and 200 habits.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>

#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/tracker_log.h"
#include "ui/components/app_router.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/goals_screen_model.h"
#include "ui/goals/goals_summary_model.h"
#include "ui/goals/history_block.h"
#include "ui/goals/history_block_model.h"
#include "ui/goals/pace_block_model.h"
#include "operations/undo_center.h"
#include "bench/habit_history.h"
#include "domain/stats_engine.h"
#include "ui/goals/plan_block_model.h"

namespace quelto {
namespace {

// These totals work out to 400 logs per goal and, with 100 trackers, 50 entries per tracker.
constexpr int kGoals = 50;
constexpr int kGoalLogs = 20000;
constexpr int kTrackersPerGoal = 2;
constexpr int kTrackerLogs = 5000;
constexpr int kHabits = 200;

// The fixture indexes these two lists with g % 5 and g % 6, so a change in their length needs the
// same change there. As 5 and 6 share no factor, the first 30 goals get 30 different pairs of kind
// and sphere.
const char* const kKinds[] = {"steps", "savings", "change", "target", "manual"};
const char* const kSpheres[] = {"health", "finance", "career", "growth", "relationships", "custom"};

// One store shared by several benchmarks in this program. The clock is declared before the
// scheduler that takes its address, and the settings before the services and the router that are
// given them, because members are constructed in that order.
struct GoalsFixture {
  GoalsFixture() : context(ModelContext::inMemory(StoreProvider::allModels())) {
    const LocalDate first = *LocalDate::fromDayKey(20200101);
    for (int g = 0; g < kGoals; ++g) {
      auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель " + std::to_string(g), Instant(0));
      goal->setKindRaw(kKinds[g % 5]);
      goal->setSphereRaw(kSpheres[g % 6]);
      goal->setSortOrder(g);
      // The target, goal and start values are set on all goals whatever their kind, so no kind is
      // left without numbers.
      goal->setTargetMinor(10'000'000);
      goal->setGoalMilli(5'000);
      goal->setStartMilli(80'000);
      context->insert(goal);
      for (int s = 0; s < 10; ++s) {
        auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг", s % 2 == 0, s);
        context->insert(step);
        goal->addStep(step);
      }
      for (int t = 0; t < kTrackersPerGoal; ++t) {
        auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Действие", "", t, Instant(0));
        context->insert(tracker);
        trackers.push_back(tracker);
      }
      goals.push_back(goal);
    }
    for (int i = 0; i < kGoalLogs; ++i) {
      // Deals the logs out in turn: logs 0 to 49 give each goal one on the first day, 50 to 99 one
      // on the second, and log 19,999 goes to goal 49 on day 399.
      const auto& goal = goals[static_cast<std::size_t>(i % kGoals)];
      context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), LocalDate::fromDayNumber(first.dayNumber() + i / kGoals), 1000 + i,
                                                "", Instant(i)));
    }
    for (int i = 0; i < kTrackerLogs; ++i) {
      // The same dealing over 100 trackers. The 100 in the day below is kGoals * kTrackersPerGoal,
      // so it has to follow those constants to keep one entry per tracker and day; the last entry
      // falls on day 49.
      const auto& tracker = trackers[static_cast<std::size_t>(i) % trackers.size()];
      context->insert(std::make_shared<TrackerLog>(Uuid::generate(), tracker->id(), LocalDate::fromDayNumber(first.dayNumber() + i / 100), 1000,
                                                   "", Instant(i)));
    }
    ScheduleRule rule;
    rule.effectiveFrom = first;
    for (int h = 0; h < kHabits; ++h) {
      auto habit = std::make_shared<Habit>(Uuid::generate(), "Привычка", first, rule, h, Instant(0));
      // Habits 0, 20, 40 up to 180 are linked to goals 0 to 9, one each. The other 190 stay
      // without a goal.
      if (h % 20 == 0) habit->setGoalID(goals[static_cast<std::size_t>(h / 20)]->id());
      context->insert(habit);
    }
    // A single save after the inserts, so the fixture does not pay for one per object.
    context->save();
  }

  std::unique_ptr<ModelContext> context;
  std::vector<std::shared_ptr<Goal>> goals;
  std::vector<std::shared_ptr<GoalTracker>> trackers;
  InMemorySettings settings;
  NotificationCenter notifications;
  ManualClock clock{Instant(800'000'000)};
  ManualScheduler scheduler{&clock};
  DataServices services{notifications, settings, clock, scheduler};
  AppRouter router{settings};
};

// The returned fixture can be changed, and what one benchmark stores is seen by those that run
// after it.
GoalsFixture& fixture() {
  static GoalsFixture shared;
  return shared;
}

// The model is made once and reloaded on each pass, so the time is that of a refresh, not of
// opening the tab.
void BM_GoalsTabModel(benchmark::State& state) {
  GoalsFixture& f = fixture();
  GoalsScreenModel model(*f.context, f.router, f.scheduler);
  for (auto _ : state) {
    model.reload();
    benchmark::DoNotOptimize(model.rows());
    benchmark::DoNotOptimize(goalsSummary(model.goals()));
  }
}
BENCHMARK(BM_GoalsTabModel)->Unit(benchmark::kMillisecond);

void BM_GoalPageLookups(benchmark::State& state) {
  GoalsFixture& f = fixture();
  // Goal 2 is of kind "change" and has 400 logs, ten steps, two trackers and one linked habit,
  // number 40.
  GoalDetailModel page(f.goals[2], *f.context, f.services, f.router);
  for (auto _ : state) {
    page.reload();
    benchmark::DoNotOptimize(page.goalLogs());
    benchmark::DoNotOptimize(page.linkedHabits());
    benchmark::DoNotOptimize(page.linkableHabits());
    for (const auto& tracker : page.goalTrackers()) benchmark::DoNotOptimize(page.trackerEntries(*tracker));
    benchmark::DoNotOptimize(page.visibleBlocks());
    benchmark::DoNotOptimize(page.resultText());
  }
}
BENCHMARK(BM_GoalPageLookups)->Unit(benchmark::kMillisecond);

// One savings goal with 5,000 records, its page's history and pace blocks.
void BM_GoalPageBlocks(benchmark::State& state) {
  GoalsFixture& f = fixture();
  // The library may call this function several times while it settles on a number of passes. The
  // static makes the goal and its records only once, and they then stay in the shared store.
  static const std::shared_ptr<Goal> goal = [&f] {
    auto made = std::make_shared<Goal>(Uuid::generate(), "Копилка", Instant(0));
    made->setKindRaw("savings");
    made->setTargetMinor(1'000'000'000);
    made->setDeadlineKey(20301231);
    f.context->insert(made);
    const LocalDate first = *LocalDate::fromDayKey(20200101);
    // Three records a day over 1,667 days, from 2020-01-01 to 2024-07-24, all before the page's
    // today. One in seven is negative, starting with the first: 715 of -500 and 4,285 of 2000 add
    // up to 8,212,500.
    for (int i = 0; i < 5000; ++i) {
      f.context->insert(std::make_shared<GoalLog>(Uuid::generate(), made->id(),
                                                  LocalDate::fromDayNumber(first.dayNumber() + i / 3),
                                                  i % 7 == 0 ? -500 : 2000, "", Instant(i)));
    }
    f.context->save();
    return made;
  }();
  GoalDetailModel page(goal, *f.context, f.services, f.router);
  page.setToday(*LocalDate::fromDayKey(20250312));
  UndoCenter undo(f.services);
  HistoryBlockModel history(page, undo);
  for (auto _ : state) {
    // Both blocks read from the page, so it is reloaded before them on each pass.
    page.reload();
    benchmark::DoNotOptimize(history.content());
    benchmark::DoNotOptimize(paceContent(page));
  }
}
BENCHMARK(BM_GoalPageBlocks)->Unit(benchmark::kMillisecond);

// One savings goal with 5,000 records and 10 linked habits among 200 habits
// with 10 years of marks: every block the page draws for it (history, pace,
// plan with the linked habits' rows).
void BM_GoalPageBlocksWithHabits(benchmark::State& state) {
  // Has a store of its own, so these habits and records do not enlarge the one the other
  // benchmarks share.
  struct Page {
    std::unique_ptr<ModelContext> context = ModelContext::inMemory(StoreProvider::allModels());
    InMemorySettings settings;
    NotificationCenter notifications;
    ManualClock clock{Instant(800'000'000)};
    ManualScheduler scheduler{&clock};
    DataServices services{notifications, settings, clock, scheduler};
    AppRouter router{settings};
    std::shared_ptr<Goal> goal;
    StatsEngine engine;
  };
  // Created once and never deleted, so it outlives repeated calls of this function and no
  // destructors run for it at exit.
  static Page* const shared = [] {
    auto* made = new Page;
    made->goal = std::make_shared<Goal>(Uuid::generate(), "Копилка", Instant(0));
    made->goal->setKindRaw("savings");
    made->goal->setTargetMinor(1'000'000'000);
    made->goal->setDeadlineKey(20301231);
    made->context->insert(made->goal);
    // One record a day from here puts the last, number 4,999, on 2023-09-09, before kToday.
    const LocalDate first = *LocalDate::fromDayKey(20100101);
    for (int i = 0; i < 5000; ++i) {
      made->context->insert(std::make_shared<GoalLog>(Uuid::generate(), made->goal->id(),
                                                      LocalDate::fromDayNumber(first.dayNumber() + i),
                                                      i % 7 == 0 ? -500 : 2000, "", Instant(i)));
    }
    const bench::History history = bench::makeHistory(200, 10);
    for (std::size_t h = 0; h < history.plans.size(); ++h) {
      const HabitPlan& plan = history.plans[h];
      // The habit takes the plan's id, the one the marks and the engine built below also carry, so
      // its row can be matched with its figures.
      auto habit = std::make_shared<Habit>(plan.id(), "Привычка", plan.startDate(), plan.rules().front(),
                                           static_cast<std::int64_t>(h), Instant(0));
      habit->setMeasureRaw(std::string(rawValue(plan.measure())));
      // Links habits 0, 20 up to 180. By makeHistory's index modulo 6 they are four daily checks,
      // three "at most" habits and three with fixed weekdays.
      if (h % 20 == 0) habit->setGoalID(made->goal->id());
      made->context->insert(habit);
    }
    made->context->save();
    made->engine = StatsEngine(history.plans, history.marks, bench::kCalendar, bench::kToday);
    return made;
  }();
  GoalDetailModel page(shared->goal, *shared->context, shared->services, shared->router);
  page.setToday(bench::kToday);
  // The engine and today are given to the page before its first reload in the loop.
  page.setEngine(shared->engine);
  UndoCenter undo(shared->services);
  HistoryBlockModel history(page, undo);
  PlanBlockModel plan(page);
  for (auto _ : state) {
    page.reload();
    benchmark::DoNotOptimize(history.content());
    benchmark::DoNotOptimize(paceContent(page));
    benchmark::DoNotOptimize(plan.rows());
  }
}
BENCHMARK(BM_GoalPageBlocksWithHabits)->Unit(benchmark::kMillisecond);

// The history block's widget refreshed after a save, for a savings goal
// with 5,000 records: the rows that stay keep their widgets.
void BM_GoalHistoryBlockRefresh(benchmark::State& state) {
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so both are
  // static and not locals of one call.
  static int argc = 1;
  static char name[] = "quelto-bench";
  static char* argv[] = {name, nullptr};
  static QApplication* const app = [] {
    // Qt picks its platform plugin while the application object is constructed, so this must be
    // set first. The offscreen plugin lets the widgets work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  benchmark::DoNotOptimize(app);
  GoalsFixture& f = fixture();
  // Unlike the goal in BM_GoalPageBlocks, this one is new on each call, which is why the end of
  // the function removes it.
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Копилка", Instant(0));
  goal->setKindRaw("savings");
  f.context->insert(goal);
  const LocalDate first = *LocalDate::fromDayKey(20100101);
  for (int i = 0; i < 5000; ++i) {
    f.context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), LocalDate::fromDayNumber(first.dayNumber() + i),
                                                2000, "", Instant(i)));
  }
  f.context->save();
  GoalDetailModel page(goal, *f.context, f.services, f.router);
  page.setToday(*LocalDate::fromDayKey(20250312));
  page.reload();
  UndoCenter undo(f.services);
  HistoryBlockModel model(page, undo);
  HistoryBlock block(model);
  // Fills the block before timing starts, so the loop measures a refresh of a block that already
  // has its rows.
  block.refresh();
  for (auto _ : state) {
    page.reload();
    block.refresh();
  }
  // Takes the goal and its 5,000 records out again; otherwise each further call would leave
  // another set in the shared store. The local pointer keeps the goal alive, so its id can still
  // be compared in the search for its logs.
  f.context->remove(goal);
  for (const auto& log : f.context->fetch<GoalLog>([&goal](const GoalLog& l) { return l.goalID() == goal->id(); })) {
    f.context->remove(log);
  }
  f.context->save();
}
BENCHMARK(BM_GoalHistoryBlockRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
