// One reminder refresh's plan, as it runs on the main thread 0.3 s after
// every save: 200 habits with reminders and ten years of marks each, 50
// goals with maintenance checks and 20,000 goal logs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "domain/zoned_time.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "reminders/reminder_preferences.h"
#include "reminders/reminder_service.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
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

// The records live in memory only: fetches see unsaved inserts.
std::unique_ptr<ModelContext> makeStore() {
  const auto path = std::filesystem::temp_directory_path() / ("quelto-reminder-bench-" + std::to_string(::getpid()));
  auto context = ModelContext::open({{path, StoreProvider::allModels()}});
  std::filesystem::remove(path);
  const LocalDate first = LocalDate::fromDayNumber(kToday.dayNumber() - kDaysPerHabit + 1);
  for (std::int64_t h = 0; h < kHabits; ++h) {
    const Uuid id = Uuid::generate();
    ScheduleRule rule;
    rule.effectiveFrom = first;
    if (h % 4 == 1) {
      rule.cadence = Cadence::weekly;
      rule.weeklyTarget = 3;
    }
    auto habit = std::make_shared<Habit>(id, "Привычка " + std::to_string(h), first, rule, h, Instant(1e8));
    habit->setReminderEnabled(true);
    habit->setReminderTimes({480 + h % 10 * 60, 1200});
    context->insert(habit);
    for (std::int64_t d = 0; d < kDaysPerHabit - 1; ++d) {
      if (d % 3 == 2) continue;
      context->insert(
          std::make_shared<Completion>(Uuid::generate(), id, LocalDate::fromDayNumber(first.dayNumber() + d), Instant(1e8)));
    }
  }
  for (std::int64_t g = 0; g < kGoals; ++g) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель " + std::to_string(g), Instant(1e8));
    goal->setMaintenanceOn(true);
    goal->setMaintReminder(true);
    goal->setMaintStartKey(LocalDate::fromDayNumber(kToday.dayNumber() - g).dayKey());
    context->insert(goal);
    for (std::int64_t l = 0; l < kGoalLogs / kGoals; ++l) {
      context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(),
                                                LocalDate::fromDayNumber(first.dayNumber() + l * 9), 1000 + l, "",
                                                Instant(1e8 + l)));
    }
  }
  return context;
}

void BM_ReminderPlan(benchmark::State& state) {
  static const std::unique_ptr<ModelContext> context = makeStore();
  InMemorySettings settings;
  settings.set(SettingKey<std::string>{"timeZoneID", ""}, "Europe/Moscow");
  settings.set(kEveningEnabled, true);
  NotificationCenter notifications;
  ManualClock clock(*instantAtMinute(kToday, 720, "Europe/Moscow"));
  ManualScheduler scheduler(&clock);
  DataServices services(notifications, settings, clock, scheduler);
  ReminderService reminders(services, *context);
  std::size_t planned = 0;
  for (auto _ : state) {
    planned = reminders.plan(clock.now()).size();
    benchmark::DoNotOptimize(planned);
  }
  state.counters["requests"] = static_cast<double>(planned);
}
BENCHMARK(BM_ReminderPlan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
