/*
 * Checks which one-tap action a goal offers, and when a stored choice overrides the automatic one.
 * Steps reach the resolver through the goal itself, while plan actions and habits are handed in as
 * the fixture's two vectors, so a test moves the outcome by finishing steps, clearing a vector or
 * rewriting the stored choice between calls. The vectors gather entries of several goals within
 * one test, so the resolver also has to pick out those of the goal asked about. The last test
 * covers two habit checks on their own.
 */
#include "operations/goal_quick_action.h"

#include <gtest/gtest.h>

#include "operations/operations_fixture.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"

namespace quelto::test {
namespace {

class GoalQuickActionTest : public OperationsTest {
 protected:
  std::shared_ptr<Goal> addGoal(const std::string& kind, const std::string& choice = "") {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setKindRaw(kind);
    goal->setQuickActionRaw(choice);
    context->insert(goal);
    return goal;
  }
  // The step is both inserted into the context and attached to the goal; the attachment is what
  // lets the resolver find it, as steps are not passed separately.
  std::shared_ptr<GoalStep> addStep(Goal& goal, std::int64_t sortOrder, bool required = true, bool done = false) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг", done, sortOrder);
    step->setIsRequired(required);
    context->insert(step);
    goal.addStep(step);
    return step;
  }
  // Trackers go into the fixture's vector and not into the context, because the resolver works on
  // the list it is given. The order of calls is the order of the list.
  std::shared_ptr<GoalTracker> addTracker(const Goal& goal, std::int64_t sortOrder) {
    auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal.id(), "Бег", "км", sortOrder, clock.now());
    trackers.push_back(tracker);
    return tracker;
  }
  std::shared_ptr<Habit> linkHabit(const Goal& goal, HabitMeasure measure = HabitMeasure::check) {
    // A check habit has no norm; the other measures get 1000, which is one unit, as amounts are
    // held in thousandths.
    auto habit = addHabit(measure, measure == HabitMeasure::check ? std::nullopt : std::optional<std::int64_t>(1000));
    habit->setGoalID(goal.id());
    habits.push_back(habit);
    return habit;
  }
  std::optional<GoalQuickAction> resolve(const Goal& goal) const { return resolveGoalQuickAction(goal, trackers, habits); }

  std::vector<std::shared_ptr<GoalTracker>> trackers;
  std::vector<std::shared_ptr<Habit>> habits;
};

TEST_F(GoalQuickActionTest, AutomaticChoice) {
  auto savings = addGoal("savings");
  // Three plan actions are present, yet a savings goal still resolves to entering a result.
  for (int i = 0; i < 3; ++i) addTracker(*savings, i);
  ASSERT_EQ(resolve(*savings), GoalQuickAction::result());
  EXPECT_EQ(makeQuickActionVerb(*resolve(*savings), *savings), "Добавить взнос");

  auto steps = addGoal("steps");
  // The optional step sorts first (0 before 1), so the required one can win only by being
  // required.
  auto optional = addStep(*steps, 0, false);
  auto required = addStep(*steps, 1);
  // The savings trackers with orders 0 to 2 are still in the vector; order 5 wins below only if
  // trackers of other goals are skipped.
  auto first = addTracker(*steps, 5);
  auto habit = linkHabit(*steps);
  EXPECT_EQ(resolve(*steps), GoalQuickAction::step(required)) << "required before optional, plan actions waiting";
  EXPECT_EQ(makeQuickActionVerb(*resolve(*steps), *steps), "Отметить шаг");
  required->setIsDone(true);
  EXPECT_EQ(resolve(*steps), GoalQuickAction::step(optional)) << "then the optional one";
  optional->setIsDone(true);
  EXPECT_EQ(resolve(*steps), GoalQuickAction::tracker(first)) << "no open step: the first plan action";
  trackers.clear();
  EXPECT_EQ(resolve(*steps), GoalQuickAction::habit(habit));
  EXPECT_EQ(makeQuickActionVerb(*resolve(*steps), *steps), "Отметить: Зарядка");
  habits.clear();
  EXPECT_FALSE(resolve(*steps));

  auto manual = addGoal("manual");
  addStep(*manual, 0);
  // The open step added just before would win for a goal of kind "steps", so this pair shows that
  // the kind decides the order of preference.
  auto tracker = addTracker(*manual, 0);
  EXPECT_EQ(resolve(*manual), GoalQuickAction::tracker(tracker)) << "a manual goal prefers its plan action";

  auto unknown = addGoal("someday");
  auto open = addStep(*unknown, 0);
  EXPECT_EQ(resolve(*unknown), GoalQuickAction::step(open)) << "an unknown kind counts as steps";
}

TEST_F(GoalQuickActionTest, StoredChoiceHoldsOnlyWhileItLeadsSomewhere) {
  auto goal = addGoal("steps");
  auto open = addStep(*goal, 0);
  auto tracker = addTracker(*goal, 0);
  auto habit = linkHabit(*goal);
  auto limit = linkHabit(*goal, HabitMeasure::atMost);
  auto archived = linkHabit(*goal);
  archived->setArchivedFromKey(20250101);
  auto healthFed = linkHabit(*goal, HabitMeasure::atLeast);
  healthFed->setHealthMetricRaw("steps");
  // A stored choice that can't be followed falls back to what an empty choice gives, here the open
  // step.
  const auto automatic = GoalQuickAction::step(open);

  // Identifiers are matched as exact text, so the same id in lower case finds nothing. Limit,
  // archived and health-fed habits are present in the vector and linked to the goal, yet are
  // refused as targets.
  const struct {
    const char* name;
    std::string choice;
    std::optional<GoalQuickAction> expected;
  } kCases[] = {
      {"plan action", "tracker:" + tracker->id().toString(), GoalQuickAction::tracker(tracker)},
      {"habit", "habit:" + habit->id().toString(), GoalQuickAction::habit(habit)},
      {"deleted plan action", "tracker:" + Uuid::generate().toString(), automatic},
      {"lower-case identifier", "habit:" + [&] {
         std::string text = habit->id().toString();
         for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
         return text;
       }(), automatic},
      {"limit habit", "habit:" + limit->id().toString(), automatic},
      {"archived habit", "habit:" + archived->id().toString(), automatic},
      {"health-fed habit", "habit:" + healthFed->id().toString(), automatic},
      {"result of a goal without a log", "result", automatic},
      {"other text", "anything", automatic},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    goal->setQuickActionRaw(c.choice);
    EXPECT_EQ(resolve(*goal), c.expected);
  }

  goal->setQuickActionRaw("tracker:" + tracker->id().toString());
  // addTracker appends, so the position is taken only after it.
  const auto other = addTracker(*addGoal("steps"), -1);
  // This tracker has the lowest order, -1, and stands ahead of the goal's own, but belongs to
  // another goal and so must not be chosen.
  trackers.insert(trackers.begin(), other);
  auto twin = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Плавание", "", 0, clock.now());
  trackers.insert(trackers.begin(), twin);
  goal->setQuickActionRaw("");
  // Finishing the only open step lets the automatic choice move on to the trackers, where the twin
  // and the first tracker both have order 0.
  open->setIsDone(true);
  EXPECT_EQ(resolve(*goal), GoalQuickAction::tracker(twin)) << "equal sort orders keep the caller's order";
}

TEST_F(GoalQuickActionTest, HabitTests) {
  auto habit = addHabit(HabitMeasure::atLeast, 1000);
  EXPECT_TRUE(habitAllowsQuickMark(*habit));
  // An unreadable measure still allows a quick mark; only the limit measure rules it out.
  habit->setMeasureRaw("unknown");
  EXPECT_TRUE(habitAllowsQuickMark(*habit));
  habit->setMeasureRaw("atMost");
  EXPECT_FALSE(habitAllowsQuickMark(*habit));

  EXPECT_FALSE(hasHealthCompletions(habit->id(), *context));
  auto row = addRow(*habit, day(20250310), true, 1000);
  EXPECT_FALSE(hasHealthCompletions(habit->id(), *context));
  // The row's source, not its existence or amount, makes it a health completion.
  row->setSourceRaw("health");
  EXPECT_TRUE(hasHealthCompletions(habit->id(), *context));
}

}  // namespace
}  // namespace quelto::test
