/*
 * Watch commands are applied to a goal with one tracker and one step, and the tests look at what
 * is left in the store. The result tells whether a command changed anything, a stamp included; a
 * refusal leaves the count of failed saves alone, while a failed write raises it. Stamps, kept as
 * MarkClock rows, settle the order: the one a removal leaves bars a later addition of the same
 * entry, and a step's stamp decides between a mark made here and one that arrives. Restoring an
 * entry takes its stamp away again.
 */
#include "exchange/queued_goal_commands.h"

#include <gtest/gtest.h>

#include "operations/goal_step_marking.h"
#include "operations/goal_trackers.h"
#include "operations/log_restore.h"
#include "operations/log_snapshot.h"
#include "domain/mark_rules.h"
#include "operations/mark_stamps.h"
#include "operations/operations_fixture.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/mark_clock.h"
#include "store/tracker_log.h"
#include "exchange/watch_command.h"

namespace quelto::test {
namespace {

// The builders fill in just the fields their kind of command needs, so a test can clear one and
// expect a refusal.
class QueuedGoalCommandsTest : public OperationsTest {
 protected:
  // The tracker points to its goal by identifier, while the step is tied to it through addStep.
  // Both are in place before the save, so each test begins with nothing pending.
  QueuedGoalCommandsTest() {
    goal = std::make_shared<Goal>(Uuid::generate(), "Марафон", clock.now());
    tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Пробежка", "км", 0, clock.now());
    step = std::make_shared<GoalStep>(Uuid::generate(), "Купить кроссовки", false, 0);
    context->insert(goal);
    context->insert(tracker);
    context->insert(step);
    goal->addStep(step);
    context->save();
  }

  // Every call makes a new command identifier. Two additions with the same logID are therefore
  // different commands, and a repeat can be recognised only by the entry it names.
  WatchCommand logAdd(const Uuid& logID, std::int64_t value = 2500) const {
    WatchCommand command{.id = Uuid::generate(), .kind = WatchCommand::Kind::logAdd};
    command.logID = logID;
    command.trackerID = tracker->id();
    command.date = day(20250318);
    command.value = value;
    command.createdAt = Instant(759'000'000);
    return command;
  }
  // Its moment lies 100 after that of logAdd, so an addition built here is older than a removal
  // built here, in whatever order the two are applied.
  WatchCommand logRemove(const Uuid& logID) const {
    WatchCommand command{.id = Uuid::generate(), .kind = WatchCommand::Kind::logRemove};
    command.logID = logID;
    command.createdAt = Instant(759'000'100);
    return command;
  }
  WatchCommand stepSet(bool done, Instant createdAt, std::optional<LocalDate> on = std::nullopt) const {
    WatchCommand command{.id = Uuid::generate(), .kind = WatchCommand::Kind::stepSet};
    command.stepID = step->id();
    command.isDone = done;
    command.date = on;
    command.createdAt = createdAt;
    return command;
  }
  bool apply(const WatchCommand& command) { return applyWatchCommand(command, *context, services); }
  // Counts in a reopened store, so entries that are only pending in the context do not hide a
  // missing save.
  std::size_t savedLogs() const { return reopen()->count<TrackerLog>(); }

  std::shared_ptr<Goal> goal;
  std::shared_ptr<GoalTracker> tracker;
  std::shared_ptr<GoalStep> step;
};

TEST_F(QueuedGoalCommandsTest, AnEntryIsAddedOnceAndNeverAfterItsRemoval) {
  const Uuid logID = Uuid::generate();
  EXPECT_TRUE(apply(logAdd(logID)));
  EXPECT_FALSE(apply(logAdd(logID)));
  const auto saved = fetchTrackerLog(logID, *reopen());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->valueMilli(), 2500);
  EXPECT_EQ(saved->dateKey(), 20250318);
  EXPECT_EQ(saved->createdAt(), Instant(759'000'000));
  // One action for two additions: the refused repeat is not reported.
  EXPECT_EQ(mascot.actions.size(), 1u);

  EXPECT_TRUE(apply(logRemove(logID)));
  EXPECT_EQ(savedLogs(), 0u);
  // The older addition arrives again: the removal stamp refuses it.
  EXPECT_FALSE(apply(logAdd(logID)));
  EXPECT_EQ(savedLogs(), 0u);

  // A removal that comes before its addition is remembered too.
  const Uuid early = Uuid::generate();
  // True although there is no entry to delete: the change is the stamp, and it is what turns the
  // addition below away.
  EXPECT_TRUE(apply(logRemove(early)));
  EXPECT_EQ(mascot.actions.size(), 2u);  // told of the real removal only
  EXPECT_FALSE(apply(logAdd(early)));
  EXPECT_EQ(savedLogs(), 0u);
  EXPECT_EQ(services.savePath().saveFailureCount(), 0);
}

// Deleting leaves a stamp that refuses the addition, and restoring removes it. The last step shows
// that nothing else still bars the entry.
TEST_F(QueuedGoalCommandsTest, UndoingARemovalOnThisDeviceLetsTheAdditionIn) {
  auto log = std::make_shared<TrackerLog>(Uuid::generate(), tracker->id(), day(20250318), 2500, "", clock.now());
  context->insert(log);
  context->save();
  const auto snapshot = LogSnapshot::fromTrackerLog(*log);
  ASSERT_TRUE(deleteTrackerLog(log, *context, services));
  EXPECT_FALSE(apply(logAdd(log->id())));

  ASSERT_TRUE(restoreTrackerLog(snapshot, *context, services));
  EXPECT_FALSE(fetchMarkClock(trackerLogMarkKey(log->id()), *reopen()));
  // With the entry still there the addition would be refused as a repeat, and the test could not
  // tell whether the stamp is gone.
  context->remove(fetchTrackerLog(log->id(), *context));  // gone again, without a stamp
  context->save();
  EXPECT_TRUE(apply(logAdd(log->id())));
}

// Values from -kHabitAmountCap to kHabitAmountCap are accepted, and one step beyond either end is
// not. The lowest integer has its own row because its positive counterpart does not fit in 64
// bits, so a check that first drops the sign would overflow. A field out of bounds refuses the
// command even where its kind has no use for it, as with the value of a removal.
TEST_F(QueuedGoalCommandsTest, UnsoundOrIncompleteCommandsAreRefusedWhole) {
  WatchCommand noValue = logAdd(Uuid::generate());
  noValue.value.reset();
  WatchCommand noTracker = logAdd(Uuid::generate());
  noTracker.trackerID = Uuid::generate();
  WatchCommand badDay = logAdd(Uuid::generate());
  badDay.date = LocalDate(12000, 1, 1);
  WatchCommand infinite = logAdd(Uuid::generate());
  infinite.createdAt = Instant(std::numeric_limits<double>::infinity());
  WatchCommand noLog = logRemove(Uuid::generate());
  noLog.logID.reset();
  WatchCommand noState = stepSet(true, Instant(1));
  noState.isDone.reset();
  WatchCommand oversizedRemoval = logRemove(Uuid::generate());
  oversizedRemoval.value = kHabitAmountCap + 1;
  const struct {
    const char* name;
    WatchCommand command;
  } kCases[] = {
      {"missing value", noValue},
      {"plan action gone", noTracker},
      {"value above the bound", logAdd(Uuid::generate(), kHabitAmountCap + 1)},
      {"value below the bound", logAdd(Uuid::generate(), -kHabitAmountCap - 1)},
      {"lowest integer", logAdd(Uuid::generate(), std::numeric_limits<std::int64_t>::min())},
      {"day outside the calendar", badDay},
      {"endless moment", infinite},
      {"removal without entry", noLog},
      {"step without state", noState},
      {"any field out of bounds", oversizedRemoval},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(apply(c.command));
  }
  EXPECT_EQ(savedLogs(), 0u);
  // A stamp left by a refused command could bar a sound one that comes later.
  EXPECT_EQ(reopen()->count<MarkClock>(), 0u);
  EXPECT_EQ(services.savePath().saveFailureCount(), 0);
  EXPECT_EQ(dataSaved(), 0);
  EXPECT_TRUE(apply(logAdd(Uuid::generate(), -kHabitAmountCap)));  // the bound itself is kept
}

// The mark made here has the moment 760'000'000. A command half a unit older is refused, one with
// the same moment applies, and from then on the command's own stamp is the one to beat.
TEST_F(QueuedGoalCommandsTest, AStepChangedLaterOnThisDeviceWins) {
  clock.set(Instant(760'000'000));
  ASSERT_TRUE(setGoalStepDone(*step, true, day(20250317), *context, services));

  EXPECT_FALSE(apply(stepSet(false, Instant(759'999'999.5))));
  EXPECT_TRUE(step->isDone());
  // An equal moment is not later: the command applies.
  EXPECT_TRUE(apply(stepSet(false, Instant(760'000'000))));
  EXPECT_FALSE(step->isDone());
  EXPECT_EQ(step->doneDayKey(), std::nullopt);

  clock.advance(500);
  EXPECT_TRUE(apply(stepSet(true, Instant(760'000'010))));
  EXPECT_EQ(step->doneDayKey(), LocalDate::fromDate(clock.now(), "").dayKey());
  // The stamp takes the command's moment, not the later time of the clock; otherwise the command
  // of 760'000'020 below could lose to it. The device named in it is this one, although the
  // command came from the watch.
  const auto stamp = fetchMarkClock(goalStepMarkKey(step->id()), *reopen());
  EXPECT_EQ(stamp->updatedAt(), Instant(760'000'010));
  EXPECT_EQ(stamp->deviceID(), loadOrCreateDeviceID(settings));
  // A set step leaves the goal's status alone.
  EXPECT_EQ(goal->statusRaw(), "inProgress");  // moved by the step marked here
  // Set back by hand, so that a status moved by the next command would show.
  goal->setStatusRaw("notStarted");
  context->save();
  EXPECT_TRUE(apply(stepSet(true, Instant(760'000'020), day(20250301))));
  EXPECT_EQ(step->doneDayKey(), 20250301);
  EXPECT_EQ(goal->statusRaw(), "notStarted");
}

// Stamp and step are checked in the working context, not in a reopened store: a change left
// pending there would go out with the next save that succeeds. Each of the two commands counts as
// one failed save.
TEST_F(QueuedGoalCommandsTest, AFailedSaveLeavesNoStampBehind) {
  failWrites(true);
  EXPECT_FALSE(apply(logRemove(Uuid::generate())));
  EXPECT_FALSE(apply(stepSet(true, Instant(1))));
  failWrites(false);
  EXPECT_EQ(context->count<MarkClock>(), 0u);
  EXPECT_FALSE(step->isDone());
  EXPECT_EQ(services.savePath().saveFailureCount(), 2);
  EXPECT_TRUE(mascot.actions.empty());
}

}  // namespace
}  // namespace quelto::test
