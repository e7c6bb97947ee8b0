#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/cadence.h"
#include "domain/habit_measure.h"
#include "domain/instant.h"
#include "domain/local_date.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/files.h"

namespace quelto::test {

// Fresh services over in-memory settings and a clock and scheduler that move
// only when told, beside an empty temporary folder.
struct ServicesFixture {
  explicit ServicesFixture(Instant now) : clock(now) {}

  TempFolder folder;
  InMemorySettings settings;
  NotificationCenter notifications;
  ManualClock clock;
  ManualScheduler scheduler{&clock};
  DataServices services{notifications, settings, clock, scheduler};
};

// The services with a real store of every model in the temporary folder.
class StoreTest : public ::testing::Test, public ServicesFixture {
 protected:
  StoreTest();

  static LocalDate day(std::int64_t key) { return *LocalDate::fromDayKey(key); }

  // Reopens the store from its file (what was saved, nothing else).
  std::unique_ptr<ModelContext> reopen() const;
  // Makes every following write statement fail (true) or pass again.
  void failWrites(bool fail);

  // Saves a habit starting 2025-01-01 with one rule in force from that day.
  std::shared_ptr<Habit> saveHabit(std::string title, std::int64_t sortOrder, HabitMeasure measure, Cadence cadence,
                                   std::vector<std::int64_t> weekdays, std::optional<std::int64_t> dayTarget,
                                   std::optional<std::int64_t> weeklyTarget);
  // Saves a row of `habit` on `on`.
  std::shared_ptr<Completion> saveMark(const Habit& habit, LocalDate on, bool isDone, std::int64_t amount,
                                       Instant createdAt);

  std::unique_ptr<ModelContext> context;
};

}  // namespace quelto::test
