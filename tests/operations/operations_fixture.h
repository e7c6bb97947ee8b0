#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/day_range.h"
#include "domain/habit_measure.h"
#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/domain_printers.h"
#include "support/recording_services.h"
#include "support/services_fixture.h"

namespace quelto::test {

// A real store in a temporary folder with fresh services around it: a
// manual clock and scheduler, in-memory settings, recording fakes, and
// counts of the save path's notices.
class OperationsTest : public StoreTest {
 protected:
  OperationsTest();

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

  RecordingMascot mascot;
  InMemoryLocalNotifications localNotifications;
  RecordingRefreshes refreshes;

 private:
  int dataSaved_ = 0;
  int saveFailed_ = 0;
  Subscription onSaved_;
  Subscription onFailed_;
};

}  // namespace quelto::test
