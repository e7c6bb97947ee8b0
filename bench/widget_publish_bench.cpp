// One widget publish run (activity, seven day lists, goal entries with their
// streak checks and flipped states, encoding and writing), as it runs on the
// main thread 0.4 s after every change: 200 habits with ten years of marks,
// 50 goals linked to them with steps, and 20,000 goal logs.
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

// The records live in memory only: fetches see unsaved inserts.
std::unique_ptr<ModelContext> makeStore() {
  std::filesystem::create_directories(benchFolder());
  const auto path = benchFolder() / "main.store";
  auto context = ModelContext::open({{path, StoreProvider::allModels()}});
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
  for (std::int64_t h = 0; h < kHabits; ++h) {
    const Uuid id = Uuid::generate();
    ScheduleRule rule;
    rule.effectiveFrom = first;
    auto habit = std::make_shared<Habit>(id, "Привычка " + std::to_string(h), first, rule, h, Instant(1e8));
    if (h % 4 == 0) habit->setGoalID(goals[static_cast<std::size_t>(h / 4 % kGoals)]->id());
    context->insert(habit);
    for (std::int64_t d = 0; d < kDaysPerHabit; ++d) {
      if (d % 5 == 4) continue;
      context->insert(std::make_shared<Completion>(Uuid::generate(), id, LocalDate::fromDayNumber(first.dayNumber() + d),
                                                   Instant(1e8)));
    }
  }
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
  for (auto _ : state) {
    benchmark::DoNotOptimize(publisher.publish(*context, shared, kToday, false));
  }
  std::error_code ignored;
  std::filesystem::remove_all(benchFolder(), ignored);
}
BENCHMARK(BM_WidgetPublish)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
