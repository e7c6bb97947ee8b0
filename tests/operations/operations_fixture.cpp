#include "operations/operations_fixture.h"

#include <string_view>

#include "operations/mark_rules.h"
#include "operations/mark_stamps.h"
#include "operations/save_path.h"
#include "store/mark_clock.h"
#include "store/store_provider.h"

namespace quelto::test {
namespace {

std::vector<ModelContext::StoreFile> storeFiles(const TempFolder& folder) {
  return {{folder.path() / "main.store", StoreProvider::allModels()}};
}

}  // namespace

OperationsTest::OperationsTest() : context(ModelContext::open(storeFiles(folder))) {
  services.setMascot(mascot);
  services.setLocalNotifications(localNotifications);
  services.setReminderRefresher(refreshes);
  services.setWidgetDataPublisher(refreshes);
  services.setHabitTimers(refreshes);
  onSaved_ = notifications.subscribe(std::string(kProgressDataSaved), [this](const Notification&) { ++dataSaved_; });
  onFailed_ = notifications.subscribe(std::string(kProgressSaveFailed), [this](const Notification&) { ++saveFailed_; });
}

std::unique_ptr<ModelContext> OperationsTest::reopen() const { return ModelContext::open(storeFiles(folder)); }

void OperationsTest::failWrites(bool fail) {
  if (!fail) {
    context->setStatementHook({});
    return;
  }
  context->setStatementHook([](std::string_view sql) {
    return !(sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE"));
  });
}

std::shared_ptr<Habit> OperationsTest::addHabit(HabitMeasure measure, std::optional<std::int64_t> dayTarget,
                                                Cadence cadence, std::optional<std::int64_t> weeklyTarget,
                                                std::vector<std::int64_t> weekdays) {
  ScheduleRule rule;
  rule.cadence = cadence;
  rule.weekdays = std::move(weekdays);
  rule.effectiveFrom = day(20250101);
  rule.weeklyTarget = weeklyTarget;
  rule.dayTarget = dayTarget;
  auto habit = std::make_shared<Habit>(Uuid::generate(), "Зарядка", day(20250101), rule, 0, clock.now());
  habit->setMeasureRaw(std::string(rawValue(measure)));
  context->insert(habit);
  context->save();
  return habit;
}

std::shared_ptr<Completion> OperationsTest::addRow(const Habit& habit, LocalDate on, bool isDone, std::int64_t amount,
                                                   Instant createdAt) {
  auto row = std::make_shared<Completion>(Uuid::generate(), habit.id(), on, createdAt);
  row->setIsDone(isDone);
  row->setAmountMilli(amount);
  context->insert(row);
  context->save();
  return row;
}

std::vector<std::pair<bool, std::int64_t>> OperationsTest::rowsOf(const Habit& habit, LocalDate on) const {
  std::vector<std::pair<bool, std::int64_t>> result;
  for (const auto& row : context->fetchAll<Completion>()) {
    if (row->habitID() == habit.id() && row->dateKey() == on.dayKey()) result.emplace_back(row->isDone(), row->amountMilli());
  }
  return result;
}

std::optional<Instant> OperationsTest::stampOf(const Habit& habit, LocalDate on) const {
  const auto row = fetchMarkClock(markClockKey(habit.id(), on), *context);
  if (!row) return std::nullopt;
  return row->updatedAt();
}

}  // namespace quelto::test
