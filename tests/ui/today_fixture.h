#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/cadence.h"
#include "domain/habit_measure.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "operations/data_services.h"
#include "operations/undo_center.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/files.h"
#include "ui/today/today_hooks.h"

namespace quelto::test {

// A real store in a temporary folder with fresh services, an undo centre,
// and an engine rebuilt from the store the way the window publishes it.
class TodayTest : public ::testing::Test {
 protected:
  TodayTest();

  static LocalDate day(std::int64_t key) { return *LocalDate::fromDayKey(key); }

  // A saved habit starting 2025-01-01 with one rule from that day.
  std::shared_ptr<Habit> addHabit(std::string title, HabitMeasure measure = HabitMeasure::check,
                                  Cadence cadence = Cadence::daily, std::vector<std::int64_t> weekdays = {},
                                  std::optional<std::int64_t> dayTarget = std::nullopt,
                                  std::optional<std::int64_t> weeklyTarget = std::nullopt);
  // A saved mark of `habit` on `on`.
  void addMark(const Habit& habit, LocalDate on, bool isDone, std::int64_t amount = 0);
  // Every habit sorted by sort order.
  std::vector<std::shared_ptr<Habit>> allHabits() const;
  // The engine of everything in the store for `today` (health-fed habits
  // left out of the latest mark).
  StatsEngine engine() const;
  // Makes every following write statement fail (true) or pass again.
  void failWrites(bool fail);

  TempFolder folder;
  ManualClock clock{Instant(760'000'000)};
  ManualScheduler scheduler{&clock};
  InMemorySettings settings;
  NotificationCenter notifications;
  DataServices services{notifications, settings, clock, scheduler};
  std::unique_ptr<ModelContext> context;
  UndoCenter undo{services};
  TodayHooks hooks;
  PeriodCalendar calendar{1};
  LocalDate today = day(20250312);  // a Wednesday
};

}  // namespace quelto::test
