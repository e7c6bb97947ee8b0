/*
 * Builds the common ground for the operation tests: it connects fakes to the services, counts save
 * notifications, and offers helpers that add habits and marks and read them back. Tests act
 * through the services and then compare rows, stamps or counters.
 */
#include "operations/operations_fixture.h"

#include <string>
#include <utility>

#include "domain/mark_rules.h"
#include "operations/mark_stamps.h"
#include "operations/save_path.h"
#include "store/mark_clock.h"

namespace quelto::test {

OperationsTest::OperationsTest() {
  services.setMascot(mascot);
  services.setLocalNotifications(localNotifications);
  services.setReminderRefresher(refreshes);
  services.setWidgetDataPublisher(refreshes);
  // One recorder stands in for reminders, widget data and habit timers alike; a test that needs a
  // real one registers it over this.
  services.setHabitTimers(refreshes);
  onSaved_ = notifications.subscribe(std::string(kProgressDataSaved), [this](const Notification&) { ++dataSaved_; });
  // Counts failed saves, so a test can demand that a failure was announced exactly once.
  onFailed_ = notifications.subscribe(std::string(kProgressSaveFailed), [this](const Notification&) { ++saveFailed_; });
}

std::shared_ptr<Habit> OperationsTest::addHabit(HabitMeasure measure, std::optional<std::int64_t> dayTarget,
                                                Cadence cadence, std::optional<std::int64_t> weeklyTarget,
                                                std::vector<std::int64_t> weekdays) {
  return saveHabit("Зарядка", 0, measure, cadence, std::move(weekdays), dayTarget, weeklyTarget);
}

std::shared_ptr<Completion> OperationsTest::addRow(const Habit& habit, LocalDate on, bool isDone, std::int64_t amount,
                                                   Instant createdAt) {
  return saveMark(habit, on, isDone, amount, createdAt);
}

std::vector<std::pair<bool, std::int64_t>> OperationsTest::rowsOf(const Habit& habit, LocalDate on) const {
  std::vector<std::pair<bool, std::int64_t>> result;
  for (const auto& row : context->fetchAll<Completion>()) {
    // Rows come in fetch order and duplicates of a day are kept, so an unexpected second row makes
    // a comparison fail.
    if (row->habitID() == habit.id() && row->dateKey() == on.dayKey()) result.emplace_back(row->isDone(), row->amountMilli());
  }
  return result;
}

std::optional<Instant> OperationsTest::stampOf(const Habit& habit, LocalDate on) const {
  const auto row = fetchMarkClock(markClockKey(habit.id(), on), *context);
  // An empty result means that the habit's day has no stamp row at all.
  if (!row) return std::nullopt;
  return row->updatedAt();
}

}  // namespace quelto::test
