/*
 * Tests which goal milestones and weekly plans a celebration pass announces, and which it only
 * records. Each test puts goals, contributions and tracker logs into the fixture's context, runs a
 * pass for a chosen day, and compares the returned events with the keys kept on the goal. Those
 * keys carry over from one pass to the next, so the order of passes and status changes within a
 * test matters.
 */
#include "mascot/celebration_service.h"

#include <gtest/gtest.h>

#include "operations/operations_fixture.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/tracker_log.h"

namespace quelto::test {
namespace {

class CelebrationServiceTest : public OperationsTest {
 protected:
  // The celebrated set is left untouched here, so the goal's first pass is silent. A test that
  // expects events at once must call setCelebrated({}) first.
  std::shared_ptr<Goal> addSavings(const std::string& title, std::int64_t target = 10'000) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), title, clock.now());
    goal->setKindRaw("savings");
    goal->setCurrencyCode("RUB");
    goal->setTargetMinor(target);
    context->insert(goal);
    return goal;
  }
  // Dated `today` whatever day is later checked; amounts add up, so 1'000 then 5'000 of a 10'000
  // target make 60 %.
  void contribute(const Goal& goal, std::int64_t amount) {
    context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal.id(), today, amount, "", clock.now()));
  }
  std::vector<std::string> keys(const std::vector<CelebrationEvent>& events) const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.key);
    return out;
  }
  std::vector<CelebrationEvent> check(LocalDate on) {
    return CelebrationService::checkCelebrations(*context, on, PeriodCalendar{});
  }

  LocalDate today{2025, 6, 11};  // a Wednesday
};

TEST_F(CelebrationServiceTest, FirstPassIsSilentThenOnlyTheHighestNewStep) {
  auto goal = addSavings("Отпуск");
  contribute(*goal, 8'000);
  goal->setStatusRaw("achieved");
  EXPECT_TRUE(check(today).empty());
  EXPECT_EQ(goal->celebrated(), (std::set<std::string>{"m25", "m50", "m75", "done"}));
  EXPECT_FALSE(context->hasChanges()) << "the first pass was saved";

  auto rising = addSavings("Велосипед");
  rising->setCelebrated({});
  contribute(*rising, 1'000);
  EXPECT_EQ(keys(check(today)), std::vector<std::string>{}) << "10 % reaches nothing";
  // 60 % passes both 25 and 50: only m50 is announced, but m25 is recorded too, so it cannot come
  // up later.
  contribute(*rising, 5'000);
  const auto events = check(today);
  ASSERT_EQ(keys(events), std::vector<std::string>{"m50"});
  EXPECT_EQ(events[0].text, "«Велосипед»: пройдено 50%");
  EXPECT_EQ(events[0].goalID, rising->id());
  EXPECT_EQ(rising->celebrated(), (std::set<std::string>{"m25", "m50"}));

  contribute(*rising, 4'000);
  rising->setStatusRaw("achieved");
  EXPECT_EQ(keys(check(today)), (std::vector<std::string>{"m100", "done"}));
  rising->setStatusRaw("inProgress");
  // A pass while the goal is open again: the recorded "done" must survive it, or the next pass
  // would announce it twice.
  check(today);
  rising->setStatusRaw("achieved");
  EXPECT_TRUE(check(today).empty()) << "achieved again: done only once";
}

TEST_F(CelebrationServiceTest, WeeklyPlanOncePerWeekAndTwoGoalsInOrder) {
  auto goal = addSavings("Бег", 0);
  goal->setKindRaw("manual");
  goal->setCelebrated({});
  auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Пробежки", "", 0, clock.now());
  tracker->setStyleRaw("counter");
  tracker->setPeriodRaw("week");
  tracker->setThresholdRaw("min");
  // Each log below adds 1000, so the second one in a week meets this minimum.
  tracker->setLowMilli(2'000);
  context->insert(tracker);
  auto plain = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Заметки", "", 1, clock.now());
  context->insert(plain);
  const auto log = [&](const GoalTracker& t, LocalDate day) {
    context->insert(std::make_shared<TrackerLog>(Uuid::generate(), t.id(), day, 1000, "", clock.now()));
  };
  for (int i = 0; i < 5; ++i) log(*plain, today);  // no threshold: never celebrated
  log(*tracker, LocalDate(2025, 6, 9));
  log(*tracker, today);  // met on Wednesday
  const auto wednesday = check(today);
  ASSERT_EQ(wednesday.size(), 1u);
  // The key ends in the week's Monday, 9 June, not the day checked; this gives each week its own
  // key.
  EXPECT_EQ(wednesday[0].key, "plan-" + tracker->id().toString() + "-20250609");
  EXPECT_EQ(wednesday[0].text, "План выполнен: «Пробежки»");
  log(*tracker, LocalDate(2025, 6, 13));
  EXPECT_TRUE(check(LocalDate(2025, 6, 13)).empty()) << "met again the same week";
  log(*tracker, LocalDate(2025, 6, 16));
  log(*tracker, LocalDate(2025, 6, 17));
  EXPECT_EQ(keys(check(LocalDate(2025, 6, 17))),
            std::vector<std::string>{"plan-" + tracker->id().toString() + "-20250616"});

  auto first = addSavings("Первая");
  auto second = addSavings("Вторая");
  for (auto& g : {first, second}) {
    g->setCelebrated({});
    g->setStatusRaw("achieved");
  }
  // The tracker's plan for this week was already announced above, so only the two goals remain.
  const auto both = check(LocalDate(2025, 6, 17));
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].goalID, first->id());
  EXPECT_EQ(both[1].goalID, second->id());
}

TEST_F(CelebrationServiceTest, AFailedSaveKeepsTheKeysForTheNextSave) {
  auto goal = addSavings("Отпуск");
  goal->setCelebrated({});
  // Saved before writes fail, so the new key is what the failing pass has left to store.
  context->save();
  contribute(*goal, 3'000);
  context->save();
  failWrites(true);
  EXPECT_EQ(keys(check(today)), std::vector<std::string>{"m25"});
  EXPECT_TRUE(context->hasChanges());
  failWrites(false);
  context->save();
  // Read through a reopened store, which shows the key was written and not just held in memory.
  EXPECT_EQ(reopen()->fetchAll<Goal>()[0]->celebrated(), std::set<std::string>{"m25"});
}

}  // namespace
}  // namespace quelto::test
