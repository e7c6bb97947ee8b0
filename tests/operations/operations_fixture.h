#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/day_range.h"
#include "domain/habit_measure.h"
#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/domain_printers.h"
#include "support/files.h"
#include "support/recording_services.h"

namespace quelto::test {

// A real store in a temporary folder with fresh services around it: a
// manual clock and scheduler, in-memory settings, recording fakes, and
// counts of the save path's notices.
class OperationsTest : public ::testing::Test {
 protected:
  OperationsTest();

  // Reopens the store from its file (what was saved, nothing else).
  std::unique_ptr<ModelContext> reopen() const;
  // Makes every following write statement fail (true) or pass again.
  void failWrites(bool fail);

  // A saved habit with one rule in force from 2025-01-01 (its start day).
  std::shared_ptr<Habit> addHabit(HabitMeasure measure, std::optional<std::int64_t> dayTarget = std::nullopt,
                                  Cadence cadence = Cadence::daily, std::optional<std::int64_t> weeklyTarget = std::nullopt,
                                  std::vector<std::int64_t> weekdays = {});
  // An unsaved-then-saved row of `habit` on `day`.
  std::shared_ptr<Completion> addRow(const Habit& habit, LocalDate day, bool isDone, std::int64_t amount,
                                     Instant createdAt = Instant(0));
  // The habit's rows on `day` as (isDone, amount) pairs.
  std::vector<std::pair<bool, std::int64_t>> rowsOf(const Habit& habit, LocalDate day) const;
  std::optional<Instant> stampOf(const Habit& habit, LocalDate day) const;

  int dataSaved() const { return dataSaved_; }
  int saveFailed() const { return saveFailed_; }

  static LocalDate day(std::int64_t key) { return *LocalDate::fromDayKey(key); }

  TempFolder folder;
  ManualClock clock{Instant(760'000'000)};
  ManualScheduler scheduler{&clock};
  InMemorySettings settings;
  NotificationCenter notifications;
  RecordingMascot mascot;
  InMemoryLocalNotifications localNotifications;
  RecordingRefreshes refreshes;
  DataServices services{notifications, settings, clock, scheduler};
  std::unique_ptr<ModelContext> context;

 private:
  int dataSaved_ = 0;
  int saveFailed_ = 0;
  Subscription onSaved_;
  Subscription onFailed_;
};

}  // namespace quelto::test
