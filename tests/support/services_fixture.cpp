/*
 * Opens a store in the fixture's temporary folder and fills it with habits and marks for tests.
 * Opening and reopening share one list of store files, so a second context reads the very file the
 * first one wrote. The save helpers write at once, so rows a test needs must be saved before
 * failWrites(true).
 */
#include "support/services_fixture.h"

#include <string_view>
#include <utility>

#include "domain/schedule_rule.h"
#include "domain/uuid.h"
#include "store/store_provider.h"

namespace quelto::test {
namespace {

std::vector<ModelContext::StoreFile> storeFiles(const TempFolder& folder) {
  return {{folder.path() / "main.store", StoreProvider::allModels()}};
}

}  // namespace

// Bases are built before members, so the temporary folder exists by the time context opens a file
// in it.
StoreTest::StoreTest() : ServicesFixture(Instant(760'000'000)), context(ModelContext::open(storeFiles(folder))) {}

std::unique_ptr<ModelContext> StoreTest::reopen() const { return ModelContext::open(storeFiles(folder)); }

void StoreTest::failWrites(bool fail) {
  if (!fail) {
    context->setStatementHook({});
    return;
  }
  // The hook passes a statement by returning true. Reads and anything else not starting with these
  // three words, in capitals, still run.
  context->setStatementHook([](std::string_view sql) {
    return !(sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE"));
  });
}

std::shared_ptr<Habit> StoreTest::saveHabit(std::string title, std::int64_t sortOrder, HabitMeasure measure,
                                            Cadence cadence, std::vector<std::int64_t> weekdays,
                                            std::optional<std::int64_t> dayTarget,
                                            std::optional<std::int64_t> weeklyTarget) {
  ScheduleRule rule;
  rule.cadence = cadence;
  rule.weekdays = std::move(weekdays);
  // The rule begins on the habit's own first day, so no day of the habit comes before its rule.
  rule.effectiveFrom = day(20250101);
  rule.dayTarget = dayTarget;
  rule.weeklyTarget = weeklyTarget;
  auto habit = std::make_shared<Habit>(Uuid::generate(), std::move(title), day(20250101), rule, sortOrder, clock.now());
  habit->setMeasureRaw(std::string(rawValue(measure)));
  context->insert(habit);
  context->save();
  return habit;
}

std::shared_ptr<Completion> StoreTest::saveMark(const Habit& habit, LocalDate on, bool isDone, std::int64_t amount,
                                                Instant createdAt) {
  auto row = std::make_shared<Completion>(Uuid::generate(), habit.id(), on, createdAt);
  row->setIsDone(isDone);
  row->setAmountMilli(amount);
  context->insert(row);
  context->save();
  return row;
}

}  // namespace quelto::test
