// One widget publish run (activity, seven day lists, goal entries with their
// streak checks and flipped states, encoding and writing), as it runs on the
// main thread 0.4 s after every change, here after one saved mark: 200
// habits with ten years of marks saved day by day across the habits, 50
// goals linked to them with steps, and 20,000 goal logs. The engine the
// save updated is followed as the window does, and counted in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "exchange/widget_publisher.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"

namespace quelto {
namespace {

constexpr std::int64_t kHabits = 200;
constexpr std::int64_t kDaysPerHabit = 3650;
constexpr std::int64_t kGoals = 50;
constexpr std::int64_t kGoalLogs = 20000;
const LocalDate kToday(2025, 1, 15);

const std::filesystem::path& benchFolder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quelto-publish-bench-" + std::to_string(::getpid()));
  return folder;
}

std::unique_ptr<ModelContext> makeStore() {
  std::filesystem::create_directories(benchFolder());
  auto context = ModelContext::inMemory(StoreProvider::allModels());
  const LocalDate first = LocalDate::fromDayNumber(kToday.dayNumber() - kDaysPerHabit + 1);
  std::vector<std::shared_ptr<Goal>> goals;
  for (std::int64_t g = 0; g < kGoals; ++g) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель " + std::to_string(g), Instant(1e8));
    goal->setKindRaw(g % 3 == 0 ? "steps" : g % 3 == 1 ? "savings" : "manual");
    context->insert(goal);
    for (std::int64_t s = 0; s < 10; ++s) {
      auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг " + std::to_string(s), s < 3, s);
      context->insert(step);
      goal->addStep(step);
    }
    for (std::int64_t l = 0; l < kGoalLogs / kGoals; ++l) {
      context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(),
                                                LocalDate::fromDayNumber(first.dayNumber() + l * 9), 1000 + l, "",
                                                Instant(1e8 + l)));
    }
    goals.push_back(goal);
  }
  std::vector<Uuid> ids;
  for (std::int64_t h = 0; h < kHabits; ++h) {
    ScheduleRule rule;
    rule.effectiveFrom = first;
    auto habit = std::make_shared<Habit>(Uuid::generate(), "Привычка " + std::to_string(h), first, rule, h, Instant(1e8));
    if (h % 4 == 0) habit->setGoalID(goals[static_cast<std::size_t>(h / 4 % kGoals)]->id());
    context->insert(habit);
    ids.push_back(habit->id());
  }
  // Day by day across the habits, as a person saves them; today stays open.
  for (std::int64_t d = 0; d < kDaysPerHabit - 1; ++d) {
    for (std::int64_t h = 0; h < kHabits; ++h) {
      if ((d + h) % 5 == 4) continue;
      context->insert(std::make_shared<Completion>(Uuid::generate(), ids[static_cast<std::size_t>(h)],
                                                   LocalDate::fromDayNumber(first.dayNumber() + d), Instant(1e8)));
    }
  }
  context->save();
  return context;
}

void BM_WidgetPublish(benchmark::State& state) {
  static const std::unique_ptr<ModelContext> context = makeStore();
  InMemorySettings settings;
  settings.set(SettingKey<std::string>{"timeZoneID", ""}, "Europe/Moscow");
  NotificationCenter notifications;
  ManualClock clock(kToday.date("Europe/Moscow") + 43200.0);
  ManualScheduler scheduler(&clock);
  DataServices services(notifications, settings, clock, scheduler);
  StoreProvider stores(benchFolder() / "provider");
  const auto shared = benchFolder() / "shared";
  WidgetPublisher publisher(services, stores, [shared] { return std::optional(shared); });
  (void)publisher.publish(*context, shared, kToday, false);  // the engine's first build
  const Uuid ticked = context->fetchAll<Habit>().front()->id();
  std::shared_ptr<Completion> mark;
  for (auto _ : state) {
    state.PauseTiming();
    // Alternately add and remove today's mark of one habit, saved.
    if (mark) {
      context->remove(mark);
      mark.reset();
    } else {
      mark = std::make_shared<Completion>(Uuid::generate(), ticked, kToday, clock.now());
      context->insert(mark);
    }
    context->save();
    state.ResumeTiming();
    benchmark::DoNotOptimize(publisher.publish(*context, shared, kToday, false));
  }
  std::error_code ignored;
  std::filesystem::remove_all(benchFolder(), ignored);
}
BENCHMARK(BM_WidgetPublish)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
