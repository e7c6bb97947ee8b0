/*
 * Checks the operations on goals: marking steps, pinning, deleting goals and trackers, toggling
 * tracker days and maintaining an achieved goal. The operations take the context and the services
 * and save for themselves, so tests look at the live context and at a reopened store to see what
 * was really written. Failed writes are forced to check that an operation takes back its changes.
 * Save counts and recorded mascot actions show whether an operation announced itself.
 */
#include <gtest/gtest.h>

#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "operations/goal_deletion.h"
#include "operations/goal_maintenance.h"
#include "operations/goal_step_marking.h"
#include "operations/goal_trackers.h"
#include "operations/health_links.h"
#include "operations/log_restore.h"
#include "operations/mark_stamps.h"
#include "operations/operations_fixture.h"
#include "operations/pinned_goals.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/mark_clock.h"
#include "store/tracker_log.h"

namespace quelto::test {
namespace {

class GoalOperationsTest : public OperationsTest {
 protected:
  // The status is raw text so that a test can store a value the program does not know. Steps get
  // orders 0, 1 and so on, all open.
  std::shared_ptr<Goal> addGoal(std::string status = "notStarted", int steps = 0) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Марафон", clock.now());
    goal->setStatusRaw(std::move(status));
    context->insert(goal);
    for (int i = 0; i < steps; ++i) {
      auto step = std::make_shared<GoalStep>(Uuid::generate(), "шаг", false, i);
      context->insert(step);
      goal->addStep(step);
    }
    context->save();
    return goal;
  }
  std::shared_ptr<GoalTracker> addTracker(const Goal& goal, std::int64_t sortOrder = 0) {
    auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal.id(), "Пробежка", "км", sortOrder, clock.now());
    context->insert(tracker);
    context->save();
    return tracker;
  }
  std::shared_ptr<TrackerLog> addLog(const GoalTracker& tracker, LocalDate on, Instant createdAt = Instant(0)) {
    auto log = std::make_shared<TrackerLog>(Uuid::generate(), tracker.id(), on, 1000, "", createdAt);
    context->insert(log);
    context->save();
    return log;
  }
  // Looks in the reopened store, so a stamp counts only once it is saved.
  bool hasStamp(const std::string& key) const { return fetchMarkClock(key, *reopen()) != nullptr; }

  const LocalDate today = day(20250320);
};

TEST_F(GoalOperationsTest, MarkingAStepStartsAGoalThatHasNotStarted) {
  const struct {
    const char* name;
    const char* status;
    bool done;
    const char* after;
  } kCases[] = {
      {"not started", "notStarted", true, "inProgress"},
      {"unknown status text", "someday", true, "inProgress"},
      {"paused", "paused", true, "paused"},
      {"achieved", "achieved", true, "achieved"},
      {"reopening", "notStarted", false, "notStarted"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto goal = addGoal(c.status, 1);
    GoalStep& step = *goal->steps().front();
    ASSERT_TRUE(setGoalStepDone(step, c.done, today, *context, services));
    // Goals of earlier rows stay in the store, so the row's own goal is the last one fetched.
    EXPECT_EQ(reopen()->fetchAll<Goal>().back()->statusRaw(), c.after);
    EXPECT_EQ(step.doneDayKey(), c.done ? std::optional<std::int64_t>(20250320) : std::nullopt);
    // Reopening leaves a stamp as well, although it clears the done day.
    EXPECT_TRUE(hasStamp(goalStepMarkKey(step.id())));
  }
}

TEST_F(GoalOperationsTest, TogglingTheLastOpenStepHintsThatTheGoalIsComplete) {
  const auto goal = addGoal("notStarted", 2);
  GoalStep& first = *goal->steps()[0];
  GoalStep& second = *goal->steps()[1];
  // One of two steps is done, so there is no hint yet, but the goal starts.
  EXPECT_FALSE(toggleGoalStep(first, *goal, today, *context, services));
  EXPECT_EQ(goal->statusRaw(), "inProgress");
  // True only here: the last open step closes while the goal is not yet achieved. Reopening it
  // does not set the goal back, and completing it again after achievement gives no hint.
  EXPECT_TRUE(toggleGoalStep(second, *goal, today, *context, services));
  EXPECT_FALSE(toggleGoalStep(second, *goal, today, *context, services));  // reopened
  EXPECT_EQ(second.doneDayKey(), std::nullopt);
  EXPECT_EQ(goal->statusRaw(), "inProgress");
  goal->setStatus(GoalStatus::achieved, clock.now());
  EXPECT_FALSE(toggleGoalStep(second, *goal, today, *context, services));
  EXPECT_EQ(mascot.actions.size(), 4u);

  failWrites(true);
  // False also stands for a failed save. The step, done before, would have been reopened; it is
  // still done, and no fifth action reaches the mascot.
  EXPECT_FALSE(toggleGoalStep(first, *goal, today, *context, services));
  failWrites(false);
  EXPECT_TRUE(first.isDone());
  EXPECT_EQ(mascot.actions.size(), 4u);
}

TEST_F(GoalOperationsTest, PinningAppendsAndMovingRenumbers) {
  const auto a = addGoal();
  const auto b = addGoal();
  const auto c = addGoal();
  pinGoal(*a, *context, services);
  EXPECT_EQ(a->pinnedOrder(), 0);
  // Set by hand to leave a gap: the next pinned goal goes after the highest order, 4 + 1 = 5, not
  // after the number of pinned goals.
  b->setPinnedOrder(4);
  pinGoal(*c, *context, services);
  EXPECT_EQ(c->pinnedOrder(), 5);
  const int saves = dataSaved();
  pinGoal(*c, *context, services);  // already pinned
  reorderPinnedGoals(*a, -1, *context, services);  // already first
  reorderPinnedGoals(*c, +1, *context, services);  // already last
  EXPECT_EQ(dataSaved(), saves);

  // From a 0, b 4, c 5, moving a down by one gives b, a, c, renumbered 0, 1, 2 without the gap.
  reorderPinnedGoals(*a, +1, *context, services);
  const auto pinned = fetchPinnedGoals(*reopen());
  ASSERT_EQ(pinned.size(), 3u);
  EXPECT_EQ(pinned[0]->id(), b->id());
  EXPECT_EQ(pinned[1]->id(), a->id());
  EXPECT_EQ(pinned[2]->id(), c->id());
  for (std::size_t i = 0; i < pinned.size(); ++i) EXPECT_EQ(pinned[i]->pinnedOrder(), static_cast<std::int64_t>(i));
}

TEST_F(GoalOperationsTest, DeletingAGoalTakesEverythingOfItInOneSave) {
  const auto goal = addGoal("inProgress", 2);
  // The second goal has its own tracker and entries, so the counts show that only the deleted
  // goal's rows go.
  const auto other = addGoal();
  const auto tracker = addTracker(*goal);
  const auto otherTracker = addTracker(*other);
  addLog(*tracker, today);
  addLog(*otherTracker, today);
  const auto habit = addHabit(HabitMeasure::check);
  habit->setGoalID(goal->id());
  context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), today, 5, "", clock.now()));
  context->insert(std::make_shared<GoalLog>(Uuid::generate(), other->id(), today, 5, "", clock.now()));
  context->insert(std::make_shared<HealthLink>(Uuid::generate(), goal->id(), HealthMetric::steps, HealthRole::result,
                                               clock.now()));
  // The steps values were kept only for this goal's link.
  auto stepsDay = std::make_shared<HealthDay>();
  stepsDay->setMetricRaw("steps");
  stepsDay->setDateKey(today.dayKey());
  context->insert(stepsDay);
  const SettingKey<double> stepsUpdated{std::string(kHealthUpdatedPrefix) + "steps", 0};
  settings.set(stepsUpdated, 1.0);
  context->save();

  failWrites(true);
  EXPECT_FALSE(deleteGoal(goal, *context, services));
  failWrites(false);
  EXPECT_EQ(saveFailed(), 1);
  const auto savedBefore = reopen();
  // After a failed delete the live context must hold all rows again and the reopened store must
  // have lost none.
  for (const ModelContext* store : {context.get(), savedBefore.get()}) {
    EXPECT_EQ(store->count<Goal>(), 2u);
    EXPECT_EQ(store->count<GoalStep>(), 2u);
    EXPECT_EQ(store->count<GoalTracker>(), 2u);
    EXPECT_EQ(store->count<TrackerLog>(), 2u);
    EXPECT_EQ(store->count<GoalLog>(), 2u);
    EXPECT_EQ(store->count<HealthLink>(), 1u);
    EXPECT_EQ(store->count<HealthDay>(), 1u);
  }
  EXPECT_EQ(habit->goalID(), goal->id());

  const int saves = dataSaved();
  ASSERT_TRUE(deleteGoal(goal, *context, services));
  // Rows of all these kinds go in one save, so the store holds no half-deleted goal between two
  // saves.
  EXPECT_EQ(dataSaved(), saves + 1);
  const auto saved = reopen();
  EXPECT_EQ(saved->count<Goal>(), 1u);
  EXPECT_EQ(saved->count<GoalStep>(), 0u);
  EXPECT_EQ(saved->fetchAll<GoalTracker>().front()->id(), otherTracker->id());
  EXPECT_EQ(saved->fetchAll<TrackerLog>().front()->trackerID(), otherTracker->id());
  EXPECT_EQ(saved->fetchAll<GoalLog>().front()->goalID(), other->id());
  EXPECT_EQ(saved->count<HealthLink>(), 0u);
  EXPECT_EQ(saved->count<HealthDay>(), 0u);
  EXPECT_FALSE(settings.contains(stepsUpdated.name));
  EXPECT_EQ(saved->count<Habit>(), 1u);
  // The habit outlives the goal and only loses its link to it.
  EXPECT_EQ(saved->fetchAll<Habit>().front()->goalID(), std::nullopt);
  EXPECT_EQ(saved->count<MarkClock>(), 0u);
}

TEST_F(GoalOperationsTest, DeletingEntriesStampsOnlySingleRemovals) {
  const auto goal = addGoal();
  const auto tracker = addTracker(*goal);
  const auto kept = addLog(*tracker, day(20250301));
  const auto removed = addLog(*tracker, day(20250302));
  ASSERT_TRUE(deleteTrackerLog(removed, *context, services));
  EXPECT_TRUE(hasStamp(trackerLogMarkKey(removed->id())));
  EXPECT_EQ(reopen()->count<TrackerLog>(), 1u);

  ASSERT_TRUE(deleteTracker(tracker, *context, services));
  EXPECT_EQ(reopen()->count<TrackerLog>(), 0u);
  EXPECT_EQ(reopen()->count<GoalTracker>(), 0u);
  // Entries that go with their tracker get no stamp of their own, unlike the one deleted singly
  // above.
  EXPECT_FALSE(hasStamp(trackerLogMarkKey(kept->id())));
}

TEST_F(GoalOperationsTest, TogglingATrackerDayRemovesAllOfItsEntriesOrAddsOne) {
  const auto goal = addGoal();
  const auto tracker = addTracker(*goal);
  // Inserted in the order 30, 10, 20, so the sorted result below cannot come from the order of
  // insertion.
  const auto late = addLog(*tracker, today, Instant(30));
  const auto early = addLog(*tracker, today, Instant(10));
  const auto middle = addLog(*tracker, today, Instant(20));
  addLog(*tracker, day(20250319));

  failWrites(true);
  // A failed toggle reports neither an added entry nor removed ones, and the four entries stay
  // without any stamp.
  const auto failed = toggleTrackerDay(*tracker, today, *context, services);
  failWrites(false);
  EXPECT_FALSE(failed.added);
  EXPECT_TRUE(failed.removed.empty());
  EXPECT_EQ(context->count<TrackerLog>(), 4u);
  EXPECT_EQ(context->count<MarkClock>(), 0u);

  const auto off = toggleTrackerDay(*tracker, today, *context, services);
  EXPECT_FALSE(off.added);
  ASSERT_EQ(off.removed.size(), 3u);
  EXPECT_EQ(off.removed[0].id, early->id());
  EXPECT_EQ(off.removed[1].id, middle->id());
  EXPECT_EQ(off.removed[2].id, late->id());
  // One stamp per removed entry; the entry of 19 March is the one left.
  EXPECT_EQ(reopen()->count<MarkClock>(), 3u);
  EXPECT_EQ(reopen()->count<TrackerLog>(), 1u);

  // Moves the time on, so that createdAt of the new entry is known to come from this toggle.
  clock.advance(60);
  const auto on = toggleTrackerDay(*tracker, today, *context, services);
  ASSERT_TRUE(on.added);
  EXPECT_TRUE(on.removed.empty());
  EXPECT_EQ(on.added->valueMilli(), 1000);
  EXPECT_EQ(on.added->createdAt(), clock.now());
  EXPECT_EQ(on.added->dateKey(), 20250320);
  // Adding an entry writes no stamp. The mascot heard of two toggles, as the failed one was not
  // announced.
  EXPECT_EQ(reopen()->count<MarkClock>(), 3u);
  EXPECT_EQ(mascot.actions.size(), 2u);
}

TEST_F(GoalOperationsTest, MaintenanceMakesTheGoalAchievedAndKeepsItsStartDay) {
  const auto goal = addGoal("inProgress");
  startGoalMaintenance(*goal, day(20250310), *context, services);
  EXPECT_EQ(goal->statusRaw(), "achieved");
  EXPECT_EQ(goal->achievedAt(), clock.now());
  EXPECT_EQ(goal->maintStartKey(), 20250310);

  // Starting again an hour later with a later day changes neither the start day nor achievedAt,
  // which keeps the time of the first start, 760,000,000.
  clock.advance(3600);
  startGoalMaintenance(*goal, today, *context, services);
  recordMaintenanceCheck(*goal, today, *context, services);
  const auto saved = reopen()->fetchAll<Goal>().front();
  EXPECT_TRUE(saved->maintenanceOn());
  EXPECT_EQ(saved->maintStartKey(), 20250310);
  EXPECT_EQ(saved->achievedAt(), Instant(760'000'000));
  EXPECT_EQ(saved->maintLastCheckKey(), 20250320);
  EXPECT_TRUE(mascot.actions.empty());
}

}  // namespace
}  // namespace quelto::test
