/*
 * Checks how goals, trackers and habits become hints for the mascot, and how a chosen focus is
 * resolved back to one of them. The fixture keeps the records in plain vectors; a test fills them
 * and passes sources() to resolveFocus or buildFocusHints, then compares the results by key, order
 * and text. The focus line test drives the longest path: a focus and a tired rating go through
 * ToviCenter, focusStatus and focusLineModel and end as a line of text. Trackers and habits refer
 * to their goal by id, while steps hang on the goal itself.
 */
#include "mascot/focus_hints_builder.h"

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "domain/money.h"
#include "domain/stats_engine.h"
#include "mascot/mascot_test_support.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_focus_line.h"
#include "platform/time_setting_keys.h"
#include "operations/operations_fixture.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/tracker_log.h"

namespace quelto::test {
namespace {

class FocusHintsTest : public OperationsTest {
 public:  // the case table shapes records through these
  std::shared_ptr<Goal> addGoal(const std::string& kind, std::int64_t sortOrder = 0) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setKindRaw(kind);
    goal->setSortOrder(sortOrder);
    goals.push_back(goal);
    return goal;
  }
  // The step goes into the context and onto the goal, not into a vector, so it reaches the code
  // under test only through its goal. Its fixed title is part of the texts expected further down.
  std::shared_ptr<GoalStep> addStep(Goal& goal, bool done = false) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "Купить кроссовки", done, 0);
    context->insert(step);
    goal.addStep(step);
    return step;
  }
  std::shared_ptr<GoalTracker> addTracker(const Goal& goal, const std::string& style) {
    auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal.id(), "Бег", "", 0, clock.now());
    tracker->setStyleRaw(style);
    trackers.push_back(tracker);
    return tracker;
  }
  std::shared_ptr<Habit> linkHabit(const Goal& goal) {
    auto habit = addHabit(HabitMeasure::check);
    habit->setGoalID(goal.id());
    habits.push_back(habit);
    return habit;
  }
  // The value uses the same scale as setLowMilli: five logs of 1000 meet a threshold of 5'000.
  void logTracker(const GoalTracker& tracker, LocalDate day, std::int64_t value) {
    trackerLogs.push_back(std::make_shared<TrackerLog>(Uuid::generate(), tracker.id(), day, value, "", clock.now()));
  }
  // Built anew on each call, so records added or cleared between two calls show up in the second.
  FocusHintSources sources() const { return {goals, trackers, habits, trackerLogs, goalLogs, engine, today, {}}; }

  // Other dates here lean on this day: the tracker log of 10 June is yesterday's, and the deadline
  // key 20250612 is tomorrow.
  const LocalDate today{2025, 6, 11};  // a Wednesday
  std::vector<std::shared_ptr<Goal>> goals;
  std::vector<std::shared_ptr<GoalTracker>> trackers;
  std::vector<std::shared_ptr<Habit>> habits;
  std::vector<std::shared_ptr<TrackerLog>> trackerLogs;
  std::vector<std::shared_ptr<GoalLog>> goalLogs;
  StatsEngine engine;
};

TEST_F(FocusHintsTest, ResolveFocusRefusesWhatNoLongerApplies) {
  const struct {
    const char* name;
    // Returns the focus to resolve after shaping the goal and its records.
    std::function<ToviFocus(FocusHintsTest&)> make;
    bool resolves;
  } kCases[] = {
      {"eligible habit", [](FocusHintsTest& t) {
         auto goal = t.addGoal("manual");
         return ToviFocus{goal->id(), HintAction::habit(t.linkHabit(*goal)->id()).key(), 0};
       }, true},
      {"archived habit", [](FocusHintsTest& t) {
         auto goal = t.addGoal("manual");
         auto habit = t.linkHabit(*goal);
         // The archive day lies years after today, and the habit is refused all the same.
         habit->setArchivedFromKey(20300101);
         return ToviFocus{goal->id(), HintAction::habit(habit->id()).key(), 0};
       }, false},
      {"limit habit", [](FocusHintsTest& t) {
         auto goal = t.addGoal("manual");
         auto habit = t.linkHabit(*goal);
         habit->setMeasureRaw("atMost");
         return ToviFocus{goal->id(), HintAction::habit(habit->id()).key(), 0};
       }, false},
      {"health-fed habit", [](FocusHintsTest& t) {
         auto goal = t.addGoal("manual");
         auto habit = t.linkHabit(*goal);
         habit->setMeasureRaw("atLeast");
         habit->setHealthMetricRaw("steps");
         return ToviFocus{goal->id(), HintAction::habit(habit->id()).key(), 0};
       }, false},
      {"paused goal", [](FocusHintsTest& t) {
         auto goal = t.addGoal("steps");
         goal->setStatusRaw("paused");
         // The step is done, as in the achieved case below that resolves, so the paused status
         // alone causes the refusal.
         return ToviFocus{goal->id(), HintAction::step(t.addStep(*goal, true)->id()).key(), 0};
       }, false},
      {"achieved goal, step done", [](FocusHintsTest& t) {
         auto goal = t.addGoal("steps");
         goal->setStatusRaw("achieved");
         return ToviFocus{goal->id(), HintAction::step(t.addStep(*goal, true)->id()).key(), 0};
       }, true},
      {"achieved goal, step open", [](FocusHintsTest& t) {
         auto goal = t.addGoal("steps");
         goal->setStatusRaw("achieved");
         // An achieved goal keeps a focus on a step already done, but an open step no longer
         // counts as an action to take.
         return ToviFocus{goal->id(), HintAction::step(t.addStep(*goal, false)->id()).key(), 0};
       }, false},
      {"result on a steps goal", [](FocusHintsTest& t) {
         return ToviFocus{t.addGoal("steps")->id(), "result", 0};
       }, false},
      {"result on a savings goal", [](FocusHintsTest& t) {
         return ToviFocus{t.addGoal("savings")->id(), "result", 0};
       }, true},
      {"tracker of another goal", [](FocusHintsTest& t) {
         auto other = t.addGoal("manual");
         auto tracker = t.addTracker(*other, "check");
         // The tracker exists and its key is well formed; the focus fails because it names a goal
         // the tracker does not belong to.
         return ToviFocus{t.addGoal("manual")->id(), HintAction::tracker(tracker->id(), TrackerStyle::check).key(), 0};
       }, false},
      {"bad identifier", [](FocusHintsTest& t) { return ToviFocus{t.addGoal("steps")->id(), "step:not-a-uuid", 0}; },
       false},
      {"missing goal", [](FocusHintsTest&) { return ToviFocus{Uuid::generate(), "result", 0}; }, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Only the goals are emptied. Habits and trackers of earlier cases stay, but they point at ids
    // that are no longer in the list.
    goals.clear();
    const ToviFocus focus = c.make(*this);
    // sources() has to come after make, which adds the goal and its records.
    const auto hint = resolveFocus(focus, sources());
    ASSERT_EQ(hint.has_value(), c.resolves);
    if (hint) {
      // The hint must carry the key it was looked up by, so that a stored focus and its hint can
      // be matched again.
      EXPECT_EQ(hint->action.key(), focus.key);
    }
  }
}

TEST_F(FocusHintsTest, SavingsDetailAndTrackerPlans) {
  auto savings = addGoal("savings");
  // What is left is the target minus the start minus all logs: 10'000 - 2'000 - 3'000 = 5'000
  // after the first log, and 0 after the second one of 5'000, when the detail disappears.
  savings->setTargetMinor(10'000);
  savings->setStartMinor(2'000);
  savings->setCurrencyCode("RUB");
  EXPECT_EQ(resultHintDetail(*savings, goalLogs), std::nullopt);  // no log yet
  goalLogs.push_back(std::make_shared<GoalLog>(Uuid::generate(), savings->id(), today, 3'000, "", clock.now()));
  EXPECT_EQ(resultHintDetail(*savings, goalLogs), "Осталось " + Money::text(5'000, "RUB"));
  goalLogs.push_back(std::make_shared<GoalLog>(Uuid::generate(), savings->id(), today, 5'000, "", clock.now()));
  EXPECT_EQ(resultHintDetail(*savings, goalLogs), std::nullopt);

  auto goal = addGoal("manual");
  auto check = addTracker(*goal, "check");
  // Yesterday's log must not mark a check tracker as done today.
  logTracker(*check, LocalDate(2025, 6, 10), 1000);
  EXPECT_EQ(trackerHintState(*check, trackerLogs, today, {}), (std::pair<bool, std::optional<std::string>>{false, {}}));
  logTracker(*check, today, 1000);
  EXPECT_TRUE(trackerHintState(*check, trackerLogs, today, {}).first);

  auto counter = addTracker(*goal, "counter");
  // A weekly plan of at least 5'000. With nothing logged there is no detail text, just as for a
  // savings goal without logs.
  counter->setPeriodRaw("week");
  counter->setThresholdRaw("min");
  counter->setLowMilli(5'000);
  EXPECT_EQ(trackerHintState(*counter, trackerLogs, today, {}), (std::pair<bool, std::optional<std::string>>{false, {}}));
  // Logs of the same day add up: three give 3'000, which leaves 2'000 of 5'000.
  for (int i = 0; i < 3; ++i) logTracker(*counter, today, 1000);
  const auto [done, detail] = trackerHintState(*counter, trackerLogs, today, {});
  EXPECT_FALSE(done);
  EXPECT_EQ(detail, "До плана недели осталось " + counter->spec().valueText(2'000));
  // Two more reach exactly 5'000, and meeting the minimum already counts as done.
  for (int i = 0; i < 2; ++i) logTracker(*counter, today, 1000);
  EXPECT_TRUE(trackerHintState(*counter, trackerLogs, today, {}).first);
}

TEST_F(FocusHintsTest, HintsFollowTheCategoryAndTheOrder) {
  auto doneSteps = addGoal("steps", 0);
  addStep(*doneSteps, true);  // no quick action left: no hint
  auto pinned = addGoal("steps", 2);
  // The pinned goal has the later sort order, 2 against 1, and neither priority nor deadline, so
  // only the pin can put it first.
  pinned->setPinnedOrder(5);
  auto step = addStep(*pinned);
  auto urgent = addGoal("savings", 1);
  urgent->setPriorityRaw(2);
  urgent->setDeadlineKey(20250612);
  // A custom sphere without a name is filed under the fallback category that the last check of
  // this test asks for.
  for (const auto& goal : goals) goal->setSphereRaw("custom");  // with no name of its own
  const auto hints = buildFocusHints(std::nullopt, sources());
  // Fatal on a mismatch, because the lines below index into the list.
  ASSERT_EQ(hints.size(), 2u);
  EXPECT_EQ(hints[0].actionText(), "Отметить шаг: «Купить кроссовки»");
  const auto open = openHints(hints);
  EXPECT_EQ(open[0].goalID, pinned->id()) << "pinned before high priority with a deadline";
  // The hint's id joins the goal id and the action key with a bar, which keeps the same kind of
  // action on two goals apart.
  EXPECT_EQ(open[0].id(), pinned->id().toString() + "|step:" + step->id().toString());
  EXPECT_TRUE(buildFocusHints(std::string("Здоровье"), sources()).empty());
  EXPECT_EQ(buildFocusHints(std::string("Своя сфера"), sources()).size(), 2u);
}

TEST(FocusHintOrderTest, ListsAndTexts) {
  HintCandidate a;
  // The verb already contains the subject, so the action text must not append it a second time.
  a.verb = "Отметить: Зарядка";
  a.subject = "Зарядка";
  EXPECT_EQ(a.actionText(), "Отметить: Зарядка");
  a.subject = "";
  EXPECT_EQ(a.actionText(), "Отметить: Зарядка");
  HintCandidate b = a;
  // Below the default sort order of the other two, so this one moves to the front; a and c tie and
  // stay in the order given.
  b.sortOrder = -1;
  HintCandidate c = a;
  c.goalTitle = "равный";
  EXPECT_EQ(openHints({a, b, c}), (std::vector<HintCandidate>{b, a, c})) << "equal keys keep their order";
  a.isDone = b.isDone = c.isDone = true;
  EXPECT_TRUE(openHints({a, b, c}).empty());
  EXPECT_TRUE(allHintsDone({a, b}));
  // An empty list does not count as all done. The two empty texts below rest on the same
  // distinction: everything marked, or nothing suitable.
  EXPECT_FALSE(allHintsDone({}));
  EXPECT_EQ(categoryEmptyText("Здоровье", {a}), "В «Здоровье» на сегодня всё отмечено.");
  EXPECT_EQ(categoryEmptyText("Здоровье", {}), "В «Здоровье» сейчас нет подходящего действия.");
  const Uuid id = Uuid::generate();
  // The style takes part in equality but not in the key, so a focus stored by key still matches
  // after the tracker changes its style.
  EXPECT_NE(HintAction::tracker(id, TrackerStyle::check), HintAction::tracker(id, TrackerStyle::number));
  EXPECT_EQ(HintAction::tracker(id, TrackerStyle::check).key(), HintAction::tracker(id, TrackerStyle::number).key());
  EXPECT_EQ(focusFromJson(toJson(ToviFocus{id, "result", 20250611})), (ToviFocus{id, "result", 20250611}));
  // Without the day the whole focus is rejected, not read with a default day.
  EXPECT_EQ(focusFromJson(nlohmann::json{{"goalID", id.toString()}, {"key", "result"}}), std::nullopt);
}

}  // namespace
}  // namespace quelto::test

namespace quelto::test {
namespace {

TEST_F(FocusHintsTest, FocusLineFollowsTheTiredMorning) {
  // Fixes the zone so that 09:00 UTC falls after the usual sleep window, which ends at 07:00.
  settings.set(kTimeZoneIdKey, "UTC");
  ToviCenter center(settings, clock);
  auto goal = addGoal("steps");
  auto step = addStep(*goal);
  const Instant morning = utc(2025, 6, 11, 9);
  // Works everything out again on each call, so changes to the step or the goals show at once.
  const auto line = [&](Instant at) { return focusLineModel(focusStatus(center, at, sources())); };

  EXPECT_FALSE(line(morning).visible) << "no focus";
  // A focus alone shows nothing; the line also needs the tired rating given below.
  center.chooseFocus(goal->id(), HintAction::step(step->id()).key(), today);
  EXPECT_FALSE(line(morning).visible) << "not tired";
  center.rateSleep(true, morning);
  EXPECT_EQ(line(morning).text, "Сегодня полегче: Отметить шаг: «Купить кроссовки»");
  EXPECT_EQ(line(morning).symbol, "scope");
  // Doing the step keeps the focus and only switches the wording and the symbol.
  step->setIsDone(true);
  EXPECT_EQ(line(morning).text, "Сделано: Отметить шаг: «Купить кроссовки»");
  EXPECT_EQ(line(morning).symbol, "checkmark.circle");
  // With its goal gone the focus cannot be resolved, and the line says so instead of naming an
  // action.
  goals.clear();
  EXPECT_EQ(line(morning).text, "Выбранное действие сейчас недоступно");
  EXPECT_FALSE(line(utc(2025, 6, 12, 9)).visible) << "a focus of an earlier day";
}

}  // namespace
}  // namespace quelto::test
