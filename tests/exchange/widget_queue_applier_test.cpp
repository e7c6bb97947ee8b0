/*
 * Checks how entries queued by the widgets are applied to a store through
 * WidgetPublisher::applyQueue. A test writes a queue file into the shared folder, applies it, and
 * looks at the rows, the saved notices, the moments told to the mascot and the list of processed
 * ids. That list in the settings is what keeps an entry from being applied twice, so it may be
 * written only after the entry's data is saved. The returned number counts the entries dealt with
 * in the run.
 */
#include "exchange/widget_publisher.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "exchange/processed_widget_entries.h"
#include "exchange/widget_queue.h"
#include "operations/operations_fixture.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/mark_clock.h"
#include "store/model_container.h"
#include "store/store_provider.h"

namespace quelto::test {
namespace {

class WidgetQueueApplierTest : public OperationsTest {
 protected:
  WidgetQueueApplierTest() { std::filesystem::create_directories(shared()); }

  std::filesystem::path shared() const { return folder.path() / "group.com.quelto.app"; }

  void writeQueue(const WidgetQueue& queue) const {
    writeText(shared() / kWidgetQueueFileName, widgetQueueToJson(queue).dump());
  }

  // Builds an entry for one fixed day with a fresh id, so it is never taken for one that was
  // already processed.
  static SyncOperation operation(const Habit& habit, MarkState state, double stamp) {
    return {Uuid::generate(), habit.id(), LocalDate(2025, 1, 20), state, MarkVersion{Instant(stamp), "widget"}, {}};
  }

  std::int64_t apply(ModelContext& into) { return publisher.applyQueue(into, shared()); }
  std::int64_t apply() { return apply(*context); }

  StoreProvider stores{folder.path()};
  WidgetPublisher publisher{services, stores};
};

TEST_F(WidgetQueueApplierTest, OrderOfEntries) {
  auto habit = addHabit(HabitMeasure::check);
  // In the first case done and cleared share stamp 5: done is applied first, and cleared is not
  // newer, so the row stays and the mascot hears 5 once. In the second the file holds cleared 9
  // before done 7; sorting by stamp applies 7, then 9, which leaves no row. Both entries count as
  // processed either way, hence 2.
  const struct {
    const char* name;
    std::vector<std::pair<MarkState, double>> operations;
    bool done;
    std::vector<double> mascot;
  } kCases[] = {
      {"equal stamps keep file order", {{MarkState::done, 5}, {MarkState::cleared, 5}}, true, {5}},
      {"an older stamp goes first", {{MarkState::cleared, 9}, {MarkState::done, 7}}, false, {7, 9}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The stamps have to go along with the rows, since a leftover stamp could decide against the
    // entries of the next case.
    for (const auto& row : context->fetchAll<Completion>()) context->remove(row);
    for (const auto& stamp : context->fetchAll<MarkClock>()) context->remove(stamp);
    context->save();
    mascot.actions.clear();
    WidgetQueue queue;
    for (const auto& [state, stamp] : c.operations) queue.operations.push_back(operation(*habit, state, stamp));
    writeQueue(queue);
    EXPECT_EQ(apply(), 2);
    EXPECT_EQ(!rowsOf(*habit, LocalDate(2025, 1, 20)).empty(), c.done);
    std::vector<double> told;
    for (const Instant at : mascot.actions) told.push_back(at.seconds);
    EXPECT_EQ(told, c.mascot);
  }
}

TEST_F(WidgetQueueApplierTest, CommandsAfterOperationsOnceEachWithOneNotice) {
  auto habit = addHabit(HabitMeasure::check);
  // The count starts before the direct save below, and the total is still expected to be 1, so
  // that save must not send a notice of its own.
  const int savedBefore = dataSaved();
  WidgetQueue queue;
  for (int i = 0; i < 9; ++i) queue.operations.push_back(operation(*habit, i % 2 ? MarkState::cleared : MarkState::done, 10 + i));
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Марафон", clock.now());
  auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Пробежка", "км", 0, clock.now());
  context->insert(goal);
  context->insert(tracker);
  context->save();
  WatchCommand early;
  early.id = Uuid::generate();
  early.kind = WatchCommand::Kind::logAdd;
  early.logID = Uuid::generate();
  early.trackerID = tracker->id();
  early.date = LocalDate(2025, 1, 20);
  early.value = 1000;
  // Earlier than the operations' stamps 10 to 18, so the command would run first if the two kinds
  // were sorted together.
  early.createdAt = Instant(1);
  queue.commands.push_back(early);
  writeQueue(queue);

  EXPECT_EQ(apply(), 10);
  EXPECT_EQ(dataSaved() - savedBefore, 1) << "one notice for the batch";
  ASSERT_FALSE(mascot.actions.empty());
  EXPECT_EQ(mascot.actions.back(), Instant(1)) << "the command runs after every operation, told its own moment";
  EXPECT_EQ(loadProcessedIDs(settings).size(), 10u);
  // The publish is only requested by the run and waits for the scheduler, so the counter moves
  // after 0.4 s and not at once.
  EXPECT_EQ(refreshes.widgetPublishes, 0);
  scheduler.advance(0.4);
  EXPECT_EQ(refreshes.widgetPublishes, 1);

  // The queue file still holds the ten entries; their ids in the settings are what makes this run
  // skip them.
  EXPECT_EQ(apply(), 0) << "a second pass changes nothing";
  EXPECT_EQ(dataSaved() - savedBefore, 1);
}

TEST_F(WidgetQueueApplierTest, AFailedSaveIsRetriedNextRun) {
  auto habit = addHabit(HabitMeasure::check);
  WidgetQueue queue;
  queue.operations.push_back(operation(*habit, MarkState::done, 5));
  writeQueue(queue);
  failWrites(true);
  // A failed save must leave the id unlisted. If it were listed here, the next run would skip the
  // entry and the mark would be lost.
  EXPECT_EQ(apply(), 0);
  EXPECT_TRUE(loadProcessedIDs(settings).empty());
  failWrites(false);
  EXPECT_EQ(apply(), 1);
  EXPECT_EQ(loadProcessedIDs(settings), std::vector<Uuid>{queue.operations[0].id});
}

TEST_F(WidgetQueueApplierTest, DemoStoreLeavesThePersonsEntriesQueued) {
  auto habit = addHabit(HabitMeasure::check);
  ModelContext& demo = stores.container(true).mainContext();
  auto demoHabit = std::make_shared<Habit>(Uuid::generate(), "Демо", LocalDate(2025, 1, 1),
                                           ScheduleRule{Cadence::daily, {}, LocalDate(2025, 1, 1), {}, {}}, 0,
                                           Instant(0));
  demo.insert(demoHabit);
  demo.save();
  settings.set(kDemoMode, true);
  WidgetQueue queue;
  // The two entries belong to habits in different stores. An entry whose habit the open demo store
  // does not know stays unlisted, so it is still due when the main store is applied.
  queue.operations = {operation(*habit, MarkState::done, 5), operation(*demoHabit, MarkState::done, 6)};
  writeQueue(queue);

  EXPECT_EQ(apply(demo), 1) << "only the demo habit's entry";
  EXPECT_EQ(loadProcessedIDs(settings), std::vector<Uuid>{queue.operations[1].id});

  settings.set(kDemoMode, false);
  EXPECT_EQ(apply(), 1) << "the person's entry waited for the main store";
  EXPECT_FALSE(rowsOf(*habit, LocalDate(2025, 1, 20)).empty());
}

TEST_F(WidgetQueueApplierTest, NoFileNoWrites) {
  EXPECT_EQ(apply(), 0);
  EXPECT_EQ(publisher.applyQueue(*context, std::nullopt), 0);
  // This text lacks the presses list, so decodeWidgetQueue does not read it as a queue, and the
  // run has to end without touching the settings.
  writeText(shared() / kWidgetQueueFileName, R"({"operations":[],"commands":[]})");
  EXPECT_EQ(apply(), 0);
  EXPECT_FALSE(settings.contains(kWidgetProcessedActions.name));
}

// The processed list reaches the disk as soon as it is written; a save may
// wait in the log for a checkpoint. The store file alone, as the disk holds
// it when the list is written, must already have the entry's mark, or a
// power cut in between would lose the entry for good.
TEST_F(WidgetQueueApplierTest, TheProcessedListFollowsSavesOnTheDisk) {
  auto habit = addHabit(HabitMeasure::check);
  writeQueue(WidgetQueue{{operation(*habit, MarkState::done, 5)}, {}, {}});
  const std::filesystem::path onDisk = folder.path() / "when-listed.store";
  // The observer runs while the list is being written and copies the store file at that moment.
  // The subscription has to stay alive until apply() returns.
  const Subscription listed = settings.observe(kWidgetProcessedActions.name, [&] {
    std::filesystem::copy_file(folder.path() / "main.store", onDisk,
                               std::filesystem::copy_options::overwrite_existing);
  });
  ASSERT_EQ(apply(), 1);
  ASSERT_EQ(loadProcessedIDs(settings).size(), 1u);
  // The copy has no log beside it, so a completion is found only if it had already reached the
  // store file itself.
  const auto disk = ModelContext::open({{onDisk, StoreProvider::allModels()}});
  EXPECT_EQ(disk->count<Completion>(), 1u);
}

}  // namespace
}  // namespace quelto::test
