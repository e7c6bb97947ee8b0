#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/habit_measure.h"
#include "store/goal.h"
#include "store/habit.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/plan_block_model.h"

namespace quelto {
namespace {

class PlanBlockTest : public test::StoreTest {
 protected:
  std::shared_ptr<Goal> saveGoal(const std::string& title, const std::string& kind = "steps") {
    auto goal = std::make_shared<Goal>(Uuid::generate(), title, clock.now());
    goal->setKindRaw(kind);
    context->insert(goal);
    context->save();
    return goal;
  }
  std::shared_ptr<Habit> habitLinkedTo(const std::string& title, std::optional<Uuid> goal) {
    auto habit = saveHabit(title, static_cast<std::int64_t>(context->count<Habit>()), HabitMeasure::check,
                           Cadence::daily, {}, std::nullopt, std::nullopt);
    habit->setGoalID(goal);
    context->save();
    return habit;
  }

  AppRouter router{settings};
};

TEST_F(PlanBlockTest, FooterNamesWhatThePercentCounts) {
  const struct {
    const char* kind;
    const char* ending;
  } kCases[] = {{"savings", "взносам."},
                {"change", "замерам."},
                {"target", "замерам."},
                {"manual", "вашему подтверждению."},
                {"steps", "обязательным этапам."},
                {"someday", "обязательным этапам."}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    GoalDetailModel page(saveGoal("Цель", c.kind), *context, services, router);
    EXPECT_TRUE(PlanBlockModel(page).footer().ends_with(c.ending));
  }
}

TEST_F(PlanBlockTest, LinkingMovingAndUnlinkingHabits) {
  auto goal = saveGoal("Марафон");
  auto other = saveGoal("Вес");
  auto gone = saveGoal("Удалённая");
  auto free = habitLinkedTo("Зарядка", std::nullopt);
  auto elsewhere = habitLinkedTo("Бег", other->id());
  auto orphan = habitLinkedTo("Йога", gone->id());
  auto archived = habitLinkedTo("Старое", std::nullopt);
  archived->setArchivedFromKey(20250101);
  context->remove(gone);
  context->save();

  GoalDetailModel page(goal, *context, services, router);
  PlanBlockModel plan(page);
  std::vector<std::string> offered;
  for (const auto& habit : plan.linkableHabits()) offered.push_back(habit.title);
  EXPECT_EQ(offered, (std::vector<std::string>{"Зарядка", "Бег — сейчас: Вес", "Йога"}));

  const struct {
    const char* name;
    std::shared_ptr<Habit> habit;
    bool asks;
    std::string title;
  } kCases[] = {
      {"a free habit links at once", free, false, ""},
      {"another goal's habit asks first", elsewhere, true, "«Бег» уже связана с целью «Вес»"},
      {"a deleted goal's habit names no goal", orphan, true, "«Йога» уже связана с целью «другой целью»"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    plan.linkHabit(c.habit->id());
    EXPECT_EQ(page.sheets().pendingLink != nullptr, c.asks);
    EXPECT_EQ(plan.transferDialogTitle(), c.title);
    if (c.asks) plan.transferHabitLink();
    EXPECT_EQ(reopen()->fetch<Habit>([&](const Habit& h) { return h.id() == c.habit->id(); }).front()->goalID(),
              goal->id());
    EXPECT_FALSE(page.sheets().pendingLink);
  }
  page.reload();
  EXPECT_EQ(plan.rows().size(), 3u);
  plan.unlinkHabit(free->id());
  EXPECT_FALSE(free->goalID());
}

}  // namespace
}  // namespace quelto
