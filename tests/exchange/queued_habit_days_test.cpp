/*
 * Queued operations on a habit's day are applied, and the tests compare the day's rows, its stamp
 * and the count of failed saves. An operation takes effect when its stamp, by moment and then by
 * device, is newer than the one stored for that habit and day; the rows are then replaced and the
 * stamp is taken over. A false result has two meanings that only the count tells apart: unchanged,
 * the operation is finished with; raised, it stays queued for another attempt.
 */
#include "exchange/queued_habit_days.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "operations/mark_stamps.h"
#include "operations/operations_fixture.h"
#include "store/mark_clock.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "exchange/sync_operation.h"

namespace quelto::test {
namespace {

using Rows = std::vector<std::pair<bool, std::int64_t>>;

// The current day is fixed at 20 March 2025 and operations fall on the 18th unless a test says
// otherwise, so by default their day has already begun.
class QueuedHabitDaysTest : public OperationsTest {
 protected:
  const LocalDate today = day(20250320);

  SyncOperation operation(const Habit& habit, MarkState state, MarkVersion version,
                          std::optional<std::int64_t> amount = std::nullopt, LocalDate on = day(20250318)) const {
    return SyncOperation{Uuid::generate(), habit.id(), on, state, std::move(version), amount};
  }
  bool apply(const SyncOperation& op) { return applySyncOperation(op, today, *context, stores, services); }

  // Lives in a folder of its own. The rows and stamps under test are in the context; the provider
  // is passed along because a store that failed to open has to stop an operation.
  StoreProvider stores{folder.path() / "provider"};
};

// Each row: a stored stamp, then an operation's stamp; whether it is applied.
TEST_F(QueuedHabitDaysTest, OnlyAStampNewerThanTheStoredOneIsApplied) {
  // At equal moments the device names are compared as text: "mac-A" sorts after "A", since "m"
  // comes after "A", and therefore wins. Fully equal stamps are not newer, so a repeat is refused.
  const struct {
    const char* name;
    MarkVersion stored;
    MarkVersion incoming;
    bool applied;
  } kCases[] = {
      {"later time", {Instant(100), "mac-B"}, {Instant(101), "A"}, true},
      {"earlier time", {Instant(100), "A"}, {Instant(99), "mac-B"}, false},
      {"equal time, device sorts later", {Instant(100), "A"}, {Instant(100), "mac-A"}, true},
      {"equal time, device sorts first", {Instant(100), "mac-A"}, {Instant(100), "A"}, false},
      {"equal stamps", {Instant(100), "mac-A"}, {Instant(100), "mac-A"}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new habit for each row gives each its own stamp key, so no row sees the stamp of the one
    // before.
    const auto habit = addHabit(HabitMeasure::check);
    writeMarkVersion(markClockKey(habit->id(), day(20250318)), c.stored, *context);
    context->save();

    EXPECT_EQ(apply(operation(*habit, MarkState::done, c.incoming)), c.applied);

    EXPECT_EQ(rowsOf(*habit, day(20250318)), c.applied ? (Rows{{true, 0}}) : Rows{});
    const auto stamp = fetchMarkClock(markClockKey(habit->id(), day(20250318)), *reopen());
    EXPECT_EQ(stamp->version(), c.applied ? c.incoming : c.stored);
    // Equal counts show that no stamp is left pending in the context.
    EXPECT_EQ(reopen()->count<MarkClock>(), context->count<MarkClock>());
  }
}

TEST_F(QueuedHabitDaysTest, OperationsInStampOrderBothTakeEffectAndTheLastWins) {
  const auto habit = addHabit(HabitMeasure::atLeast, 2000);
  const auto first = operation(*habit, MarkState::done, {Instant(10), "A"});
  const auto second = operation(*habit, MarkState::notDone, {Instant(20), "A"});
  const auto sameStampLater = operation(*habit, MarkState::cleared, {Instant(20), "A"});

  EXPECT_TRUE(apply(first));
  // Done without an amount stores the target, 2000, as the amount of an atLeast habit.
  EXPECT_EQ(rowsOf(*habit, day(20250318)), (Rows{{true, 2000}}));
  EXPECT_TRUE(apply(second));
  // Equal stamps keep the order they came in: the first of them stays.
  EXPECT_FALSE(apply(sameStampLater));
  EXPECT_FALSE(apply(second));  // a repeat changes nothing
  EXPECT_FALSE(apply(first));   // older than what the day holds now

  EXPECT_EQ(rowsOf(*habit, day(20250318)), (Rows{{false, 0}}));
  // Five calls, two actions: only what was applied is reported, and with the moment of its stamp,
  // not the time of applying.
  EXPECT_EQ(mascot.actions, (std::vector<Instant>{Instant(10), Instant(20)}));
  EXPECT_EQ(services.savePath().saveFailureCount(), 0);
}

// An amount outranks the state for an atLeast habit: 500 against a target of 1000 is stored as not
// done although the operation says done. An amount cut to the cap still reaches 1000 and stays
// done. A cleared day ignores its 5000, and for an atMost habit done without an amount leaves no
// row.
TEST_F(QueuedHabitDaysTest, TheDayKeepsWhatStateAndAmountGive) {
  const struct {
    const char* name;
    HabitMeasure measure;
    std::optional<std::int64_t> target;
    MarkState state;
    std::optional<std::int64_t> amount;
    Rows after;
  } kCases[] = {
      {"cleared empties the day", HabitMeasure::check, std::nullopt, MarkState::cleared, 5000, {}},
      {"atMost done keeps a clean day", HabitMeasure::atMost, 2000, MarkState::done, std::nullopt, {}},
      {"atLeast amount decides over state", HabitMeasure::atLeast, 1000, MarkState::done, 500, {{false, 500}}},
      {"huge amount is cut to the cap", HabitMeasure::atLeast, 1000, MarkState::done, 5'000'000'000'000,
       {{true, kHabitAmountCap}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto habit = addHabit(c.measure, c.target);
    // Two rows on the same day, so that the operation has to replace them all and not merely
    // change the first.
    addRow(*habit, day(20250318), true, 700);
    addRow(*habit, day(20250318), false, 0);
    EXPECT_TRUE(apply(operation(*habit, c.state, {Instant(50), "A"}, c.amount)));
    EXPECT_EQ(rowsOf(*habit, day(20250318)), c.after);
    // The stamp is needed even where the day ends up empty: without it an older operation could
    // fill the day again.
    ASSERT_TRUE(fetchMarkClock(markClockKey(habit->id(), day(20250318)), *reopen()));
  }
}

TEST_F(QueuedHabitDaysTest, RefusedOperationsChangeNothingAndCountAsProcessed) {
  const auto habit = addHabit(HabitMeasure::check);
  const auto fed = addHabit(HabitMeasure::atLeast, 1000);
  // A habit fed by a health metric refuses queued marks, even one whose stamp would be new.
  fed->setHealthMetricRaw("steps");
  context->save();
  const struct {
    const char* name;
    SyncOperation op;
  } kCases[] = {
      {"no such habit", SyncOperation{Uuid::generate(), Uuid::generate(), day(20250318), MarkState::done,
                                      {Instant(1), "A"}, std::nullopt}},
      {"health-fed habit", operation(*fed, MarkState::done, {Instant(1), "A"})},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(apply(c.op));
  }
  EXPECT_EQ(reopen()->count<Completion>(), 0u);
  EXPECT_EQ(reopen()->count<MarkClock>(), 0u);
  // Zero marks these as finished with. The day still to come in the next test is refused as well,
  // but raises the count to 1.
  EXPECT_EQ(services.savePath().saveFailureCount(), 0);
  EXPECT_EQ(dataSaved(), 0);
}

TEST_F(QueuedHabitDaysTest, ADayThatHasNotBegunStaysQueuedUntilItBegins) {
  const auto habit = addHabit(HabitMeasure::check);
  const auto tomorrow = operation(*habit, MarkState::done, {Instant(1), "A"}, std::nullopt, day(20250321));
  EXPECT_FALSE(apply(tomorrow));
  EXPECT_EQ(services.savePath().saveFailureCount(), 1);  // not processed: stays queued
  EXPECT_EQ(reopen()->count<Completion>(), 0u);
  // A stamp saved now would equal that of the operation on its next attempt, which would then be
  // refused.
  EXPECT_EQ(reopen()->count<MarkClock>(), 0u);
  EXPECT_EQ(saveFailed(), 0);  // no failure notice for a day still to come
  // The same operation with the current day moved on by one, from the 20th to the 21st.
  EXPECT_TRUE(applySyncOperation(tomorrow, day(20250321), *context, stores, services));
  EXPECT_EQ(rowsOf(*habit, day(20250321)).size(), 1u);
  // Today itself is no future day.
  EXPECT_TRUE(apply(operation(*habit, MarkState::done, {Instant(2), "A"}, std::nullopt, today)));
}

TEST_F(QueuedHabitDaysTest, FailuresLeaveTheOperationQueued) {
  const auto habit = addHabit(HabitMeasure::check);
  const auto op = operation(*habit, MarkState::done, {Instant(5), "A"});
  failWrites(true);
  EXPECT_FALSE(apply(op));
  failWrites(false);
  EXPECT_EQ(services.savePath().saveFailureCount(), 1);
  EXPECT_EQ(saveFailed(), 1);
  EXPECT_TRUE(rowsOf(*habit, day(20250318)).empty());
  // Read from the working context, where a stamp left pending would make the next attempt look
  // like a repeat.
  EXPECT_FALSE(fetchMarkClock(markClockKey(habit->id(), day(20250318)), *context));
  EXPECT_TRUE(mascot.actions.empty());

  // A store that failed to open: counted on every attempt, nothing touched.
  const auto data = folder.path() / "broken";
  std::filesystem::create_directories(data / "Stores");
  // 4096 bytes of "x" are no readable store, so the provider cannot open its main one and hands
  // out a fallback.
  std::ofstream(data / "Stores" / "main.store") << std::string(4096, 'x');
  StoreProvider broken(data);
  ModelContext& fallback = broken.container(false).mainContext();
  // The operation's habit is not in the fallback store. Taken for "no such habit", it would leave
  // the count alone and the mark would be lost; instead each attempt counts, from 1 to 3, while
  // the number of notices stays at 1.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(applySyncOperation(op, today, fallback, broken, services));
  }
  EXPECT_EQ(services.savePath().saveFailureCount(), 3);
  EXPECT_EQ(saveFailed(), 1);
  EXPECT_EQ(fallback.count<MarkClock>(), 0u);
}

}  // namespace
}  // namespace quelto::test
