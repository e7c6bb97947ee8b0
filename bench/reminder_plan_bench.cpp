// One reminder refresh's plan, as it runs on the main thread 0.3 s after
// every save, here after one saved mark: 200 habits with reminders and ten
// years of marks saved day by day across the habits, 50 goals with
// maintenance checks and 20,000 goal logs. The engine the save updated is
// followed as the window does, and counted in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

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

std::unique_ptr<ModelContext> makeStore() {
  auto context = ModelContext::inMemory(StoreProvider::allModels());
  const LocalDate first = LocalDate::fromDayNumber(kToday.dayNumber() - kDaysPerHabit + 1);
  std::vector<Uuid> ids;
  for (std::int64_t h = 0; h < kHabits; ++h) {
    ScheduleRule rule;
    rule.effectiveFrom = first;
    if (h % 4 == 1) {
      rule.cadence = Cadence::weekly;
      rule.weeklyTarget = 3;
    }
    auto habit = std::make_shared<Habit>(Uuid::generate(), "Привычка " + std::to_string(h), first, rule, h, Instant(1e8));
    habit->setReminderEnabled(true);
    habit->setReminderTimes({480 + h % 10 * 60, 1200});
    context->insert(habit);
    ids.push_back(habit->id());
  }
  // Day by day across the habits, as a person saves them; today stays open.
  for (std::int64_t d = 0; d < kDaysPerHabit - 1; ++d) {
    for (std::int64_t h = 0; h < kHabits; ++h) {
      if ((d + h) % 3 == 2) continue;
      context->insert(std::make_shared<Completion>(Uuid::generate(), ids[static_cast<std::size_t>(h)],
                                                   LocalDate::fromDayNumber(first.dayNumber() + d), Instant(1e8)));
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
  context->save();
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
  std::size_t planned = reminders.plan(clock.now()).size();  // the engine's first build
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
    planned = reminders.plan(clock.now()).size();
    benchmark::DoNotOptimize(planned);
  }
  state.counters["requests"] = static_cast<double>(planned);
}
BENCHMARK(BM_ReminderPlan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelto
