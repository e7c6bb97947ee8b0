/*
 * Checks the pace section of a goal page: how much is missing to the next milestone, what to save
 * per week until the deadline, and which milestones are reached. The fixture saves goals and logs,
 * and paceOf() builds a new page for the given day and returns its content. Changes therefore have
 * to be saved before paceOf() is called.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/goal.h"
#include "store/goal_log.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/pace_block_model.h"

namespace quelto {
namespace {

class PaceBlockTest : public test::StoreTest {
 protected:
  std::shared_ptr<Goal> saveGoal(const std::string& kind) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setKindRaw(kind);
    goal->setCurrencyCode("RUB");
    context->insert(goal);
    context->save();
    return goal;
  }
  // The creation time is passed in, so a test sets the order of its logs itself.
  void saveLog(const Goal& goal, std::int64_t key, std::int64_t value, double created) {
    context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal.id(), day(key), value, "", Instant(created)));
    context->save();
  }
  PaceContent paceOf(const std::shared_ptr<Goal>& goal, std::int64_t todayKey) {
    GoalDetailModel page(goal, *context, services, router);
    page.setToday(day(todayKey));
    return paceContent(page);
  }

  AppRouter router{settings};
};

TEST_F(PaceBlockTest, SavingsPlanToTheDeadline) {
  const struct {
    const char* name;
    std::optional<std::int64_t> deadline;
    std::string guideTitle;
    bool perWeek35;
    bool perWeek70;
  } kCases[] = {
      {"ten days ahead: two weeks", 20250322, "Ориентир до срока (2 недели)", true, false},
      {"today: one week", 20250312, "Ориентир до срока (1 неделя)", false, true},
      {"passed", 20250311, "Срок", false, false},
      {"none", std::nullopt, "Ориентир", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal("savings");
    goal->setTargetMinor(100000);
    goal->setDeadlineKey(c.deadline);
    context->save();
    saveLog(*goal, 20250301, 30000, 1);
    // With 30000 of 100000 saved, the milestone at 50000 is 20000 away, shown as 200. The
    // remaining 70000 are spread over the weeks left, rounded up: ten days make two weeks at 350
    // each, and a deadline today still counts as one week at 700. A passed deadline has no weekly
    // figure.
    const PaceContent pace = paceOf(goal, 20250312);
    ASSERT_EQ(pace.linesBefore.size(), 2u);
    EXPECT_EQ(pace.linesBefore[0].first, "До вехи 50%");
    EXPECT_NE(pace.linesBefore[0].second.find("200"), std::string::npos) << pace.linesBefore[0].second;
    EXPECT_EQ(pace.linesBefore[1].first, c.guideTitle);
    EXPECT_EQ(pace.linesBefore[1].second.find("350") != std::string::npos, c.perWeek35) << pace.linesBefore[1].second;
    EXPECT_EQ(pace.linesBefore[1].second.find("700") != std::string::npos, c.perWeek70) << pace.linesBefore[1].second;
    ASSERT_EQ(pace.milestones.size(), 4u);
    // The first milestone lies at 25000 and is covered by the 30000 saved; the second at 50000 is
    // not.
    EXPECT_TRUE(pace.milestones[0].reached);
    EXPECT_FALSE(pace.milestones[1].reached);
    EXPECT_EQ(pace.milestones[1].when, "впереди");
  }
}

TEST_F(PaceBlockTest, MilestonesStayReachedAndFollowTheDirection) {
  auto savings = saveGoal("savings");
  savings->setTargetMinor(1000);
  context->save();
  // 300 passes the first milestone at 250. The write-off then brings the total down to 100, so the
  // check below would fail if milestones were judged by the current total.
  saveLog(*savings, 20250301, 300, 1);
  saveLog(*savings, 20250302, -200, 2);  // a write-off keeps the 25% reached
  EXPECT_TRUE(paceOf(savings, 20250312).milestones[0].reached);

  auto weight = saveGoal("change");
  // A decrease of 5 from 80 ends at 75. Milestones run downwards from the start, so a reading
  // reaches one by being at or below it, and 77.5 meets the second exactly.
  weight->setStartMilli(80000);
  weight->setGoalMilli(5000);
  weight->setDirectionRaw("decrease");
  weight->setUnit("кг");
  context->save();
  // Without a measurement there is no progress to place, so a text stands in for the milestones
  // until the first log is saved.
  EXPECT_EQ(paceOf(weight, 20250312).emptyText, "Нет данных: вехи появятся после первого замера.");
  saveLog(*weight, 20250305, 77500, 1);
  const PaceContent pace = paceOf(weight, 20250312);
  ASSERT_EQ(pace.milestones.size(), 4u);
  EXPECT_TRUE(pace.milestones[1].reached);   // 50 %: 77.5
  EXPECT_FALSE(pace.milestones[2].reached);  // 75 %: 76.25
  EXPECT_TRUE(pace.milestones[3].text.starts_with("100% · 75")) << pace.milestones[3].text;
}

}  // namespace
}  // namespace quelto
