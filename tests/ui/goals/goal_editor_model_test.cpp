/*
 * Tests the goal editor's model without a window: a test sets the public fields as the form would,
 * then looks at the validation, the offered rows or the outcome of save(). The creating() and
 * editing() helpers build a model and call load(), which fills the fields from the template or the
 * goal and so has to run before a test changes them. Saves go to the fixture's context, and tests
 * that care about what was stored read it again through reopen(). The fixture also counts
 * goal-created notifications, so a test can tell a new goal from an edited one or from a failed
 * save.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/amount_reading.h"
#include "catalogs/goal_templates.h"
#include "domain/goal_progress_phrase.h"
#include "domain/tracker_kinds.h"
#include "domain/tracker_spec.h"
#include "operations/goal_step_marking.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/goals/editor/goal_editor_model.h"

namespace quelto {
namespace {

class GoalEditorModelTest : public test::StoreTest {
 protected:
  GoalEditorModelTest() {
    // The subscription is kept in a member, so that the counter follows notifications for the
    // whole test.
    created = notifications.subscribe(std::string(kGoalCreated), [this](const Notification&) { ++createdPosts; });
  }

  // The null goal is what makes the model create one on save.
  std::unique_ptr<GoalEditorModel> creating(const GoalTemplate& t) {
    auto editor = std::make_unique<GoalEditorModel>(nullptr, t, *context, services, kToday);
    editor->load();
    return editor;
  }
  // The context is passed in because a goal read through reopen() has to be edited in the context
  // it came from.
  std::unique_ptr<GoalEditorModel> editing(const std::shared_ptr<Goal>& goal, ModelContext& in) {
    auto editor = std::make_unique<GoalEditorModel>(goal, std::nullopt, in, services, kToday);
    editor->load();
    return editor;
  }
  // Saves at once, so the goal is already in the store when an editor opens on it. Callers that
  // set more fields afterwards save again.
  std::shared_ptr<Goal> saveGoal(const std::string& kind, std::int64_t sortOrder = 0) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setKindRaw(kind);
    goal->setSortOrder(sortOrder);
    context->insert(goal);
    context->save();
    return goal;
  }
  // Gives null for no goal and also for several, so one null check in a test covers both.
  std::shared_ptr<Goal> onlyGoal(ModelContext& in) const {
    auto goals = in.fetchAll<Goal>();
    return goals.size() == 1 ? goals[0] : nullptr;
  }

  const LocalDate kToday = day(20250312);
  // Declared before the subscription and therefore destroyed after it, so the callback never
  // outlives the number it increments.
  int createdPosts = 0;
  Subscription created;
};

// While the form is open the widget queue marks a step done (which starts
// the goal): saving the form writes what the person changed and leaves
// what they did not touch as it now stands.
TEST_F(GoalEditorModelTest, ASaveKeepsWhatChangedElsewhereWhileTheFormWasOpen) {
  const auto goal = saveGoal("steps");
  std::vector<std::shared_ptr<GoalStep>> steps;
  for (const char* title : {"Первый", "Второй"}) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), title, false, std::int64_t(steps.size()));
    context->insert(step);
    goal->addStep(step);
    steps.push_back(step);
  }
  context->save();
  // From here on the form holds its own copy of the fields, with both steps undone and the status
  // from before the marking below.
  const auto editor = editing(goal, *context);

  // Dated two days before today on purpose: if the save wrote the step again, its day would become
  // 20250312 instead of 20250310.
  ASSERT_TRUE(setGoalStepDone(*steps[0], true, day(20250310), *context, services));
  ASSERT_EQ(goal->status(), GoalStatus::inProgress);
  editor->title = "Цель побольше";
  // Only the title and the second step differ from what the form loaded, so these are what the
  // save should write. The status and the first step must come through as the marking left them.
  editor->steps[1].isDone = true;
  ASSERT_TRUE(editor->save());

  const auto saved = reopen();
  const auto stored = onlyGoal(*saved);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->title(), "Цель побольше");
  EXPECT_EQ(stored->status(), GoalStatus::inProgress);
  const auto ordered = stored->orderedSteps();
  ASSERT_EQ(ordered.size(), 2u);
  EXPECT_TRUE(ordered[0]->isDone());
  EXPECT_EQ(ordered[0]->doneDayKey(), 20250310);
  EXPECT_TRUE(ordered[1]->isDone());
}

TEST_F(GoalEditorModelTest, ValidationNamesTheFirstProblem) {
  // The table keeps c_str() pointers into this string, so it has to live as long as the table.
  const std::string tooLarge = amountTooLargeText();
  const struct {
    const char* name;
    const char* title;
    GoalKind kind;
    const char* currency;
    // Read in the currency's own smallest unit: 0,01 passes for USD as one cent, while 10,5 is
    // refused for JPY, which has no fraction. Zero counts as no sum at all.
    const char* target;
    // May be left empty, but once anything is typed it has to read as an amount that is not
    // negative, so two spaces are refused.
    const char* start;
    // A measured value and not money, so -3 is a valid start.
    const char* startValue;
    // Its meaning depends on the kind. For a change it is the amount of the change and must be
    // above zero; for a target it is the final value, which may be negative but must differ from
    // the start. Numbers are compared, not texts, so 80,0 equals 80.
    const char* goalValue;
    const char* message;  // nullptr: none
  } kCases[] = {
      {"spaces only", "   ", GoalKind::manual, "USD", "", "", "", "", "Введите название."},
      {"manual needs a title only", "Цель", GoalKind::manual, "USD", "", "", "", "", nullptr},
      {"steps needs a title only", "Цель", GoalKind::steps, "USD", "", "", "", "", nullptr},
      {"empty target", "Цель", GoalKind::savings, "USD", "", "", "", "", "Укажите сумму цели."},
      {"target of zero", "Цель", GoalKind::savings, "USD", "0", "", "", "", "Укажите сумму цели."},
      {"one cent", "Цель", GoalKind::savings, "USD", "0,01", "", "", "", nullptr},
      {"a yen fraction", "Цель", GoalKind::savings, "JPY", "10,5", "", "", "",
       "Сумма — число, например 150 или 12,50."},
      {"one yen", "Цель", GoalKind::savings, "JPY", "1", "", "", "", nullptr},
      {"negative start", "Цель", GoalKind::savings, "USD", "100", "-5", "", "",
       "Стартовый остаток — число, например 150 или 12,50."},
      {"start of spaces", "Цель", GoalKind::savings, "USD", "100", "  ", "", "",
       "Стартовый остаток — число, например 150 или 12,50."},
      {"change without start", "Цель", GoalKind::change, "USD", "", "", "", "5", "Укажите исходное значение."},
      {"change of zero", "Цель", GoalKind::change, "USD", "", "", "80", "0",
       "Укажите, на сколько изменить показатель."},
      {"negative change", "Цель", GoalKind::change, "USD", "", "", "80", "-5",
       "Укажите, на сколько изменить показатель."},
      {"negative start of a change", "Цель", GoalKind::change, "USD", "", "", "-3", "5", nullptr},
      {"target without value", "Цель", GoalKind::target, "USD", "", "", "0", "",
       "Целевое значение должно отличаться от исходного."},
      {"80 against 80,0", "Цель", GoalKind::target, "USD", "", "", "80", "80,0",
       "Целевое значение должно отличаться от исходного."},
      {"target below start", "Цель", GoalKind::target, "USD", "", "", "80", "-1", nullptr},
      // A value typed but not read is named for what is wrong with it.
      {"too large a target sum", "Цель", GoalKind::savings, "USD", "99999999999999", "", "", "", tooLarge.c_str()},
      {"too large a start sum", "Цель", GoalKind::savings, "USD", "100", "99999999999999", "", "", tooLarge.c_str()},
      {"the largest sum", "Цель", GoalKind::savings, "USD", "1 000 000 000", "", "", "", nullptr},
      {"too large a start of a change", "Цель", GoalKind::change, "USD", "", "", "99999999999999", "5",
       tooLarge.c_str()},
      {"a start of a change that is no number", "Цель", GoalKind::change, "USD", "", "", "80,5,5", "5",
       "Значение — число, например 79,5."},
      {"too large a change", "Цель", GoalKind::change, "USD", "", "", "80", "99999999999999", tooLarge.c_str()},
      {"too large a start of a target", "Цель", GoalKind::target, "USD", "", "", "99999999999999", "5",
       tooLarge.c_str()},
      {"a target value that is no number", "Цель", GoalKind::target, "USD", "", "", "80", "2.000.000",
       "Значение — число, например 79,5."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalEditorModel editor(nullptr, customTemplate(), *context, services, kToday);
    editor.load();
    editor.title = c.title;
    editor.kind = c.kind;
    editor.currencyCode = c.currency;
    editor.targetText = c.target;
    editor.startText = c.start;
    editor.startValueText = c.startValue;
    editor.goalValueText = c.goalValue;
    const auto message = editor.validationMessage();
    // The four checks hold the model's answers together: the message, canSave, the bar and save()
    // must agree on each input. The bar speaks even for a title of spaces, because something has
    // been typed.
    EXPECT_EQ(message, c.message ? std::optional<std::string>(c.message) : std::nullopt);
    EXPECT_EQ(editor.canSave(), c.message == nullptr);
    EXPECT_EQ(editor.messageBar(), message);
    EXPECT_EQ(editor.save(), c.message == nullptr);
  }
}

TEST_F(GoalEditorModelTest, MessageBarWaitsForATitleAndAKindSwitchClearsIt) {
  auto editor = creating(purchaseTemplate());
  // The template brings a target sum, which is cleared to make the form invalid.
  editor->targetText.clear();
  // The form is already invalid here, yet the bar stays empty so that an untouched form does not
  // open with a complaint.
  EXPECT_TRUE(editor->validationMessage());
  EXPECT_FALSE(editor->messageBar());  // nothing typed yet
  editor->title = "Велосипед";
  EXPECT_EQ(editor->messageBar(), "Укажите сумму цели.");
  // A manual goal needs no sum, so the same empty field stops being a problem. The answer is
  // worked out on each call, which is why assigning the field is enough.
  editor->kind = GoalKind::manual;
  EXPECT_FALSE(editor->messageBar());
  EXPECT_TRUE(editor->canSave());
}

TEST_F(GoalEditorModelTest, EveryTemplateSavesAndLoadsBackAsTyped) {
  for (const auto& t : goalTemplates()) {
    SCOPED_TRACE(t.id);
    context = reopen();
    // Clears the goal of the previous template, because onlyGoal gives null as soon as there are
    // two.
    for (const auto& old : context->fetchAll<Goal>()) context->remove(old);
    context->save();
    auto editor = creating(t);
    // Spaces and line breaks around the title go away on save, as do those around the reward; the
    // notes below keep theirs.
    editor->title = "  Моя цель\n";
    if (editor->kind == GoalKind::savings) {
      editor->targetText = "1500";
      editor->startText = "200";
    }
    if (editor->kind.isMeasured()) {
      editor->startValueText = "80";
      editor->goalValueText = "5";
    }
    editor->hasDeadline = true;
    editor->deadline = day(20251231);
    editor->priority = GoalPriority::high;
    // Saving a goal as achieved also has to set the time it was achieved, which is checked on the
    // stored goal.
    editor->status = GoalStatus::achieved;
    editor->reward = " Поездка ";
    editor->caption = "Вперёд";
    editor->notes = " как есть ";
    // Typed but not added. The save takes it in as the last step, so nobody loses a step by going
    // straight to Save.
    editor->newStep = "Последний шаг";
    ASSERT_TRUE(editor->save());

    auto stored = reopen();
    auto goal = onlyGoal(*stored);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->title(), "Моя цель");
    EXPECT_EQ(goal->reward(), "Поездка");
    EXPECT_EQ(goal->notes(), " как есть ");
    EXPECT_TRUE(goal->achievedAt());
    auto loaded = editing(goal, *stored);
    EXPECT_EQ(loaded->title, "Моя цель");
    EXPECT_EQ(loaded->kind, editor->kind);
    EXPECT_EQ(loaded->sphere, editor->sphere);
    // The currency belongs to savings. A goal of another kind loads back with USD whatever the
    // form held when it was saved.
    EXPECT_EQ(loaded->currencyCode, editor->kind == GoalKind::savings ? editor->currencyCode : "USD");
    EXPECT_EQ(loaded->targetText, editor->kind == GoalKind::savings ? "1500" : "");
    EXPECT_EQ(loaded->startText, editor->kind == GoalKind::savings ? "200" : "");
    EXPECT_EQ(loaded->startValueText, editor->kind.isMeasured() ? "80" : "");
    EXPECT_EQ(loaded->goalValueText, editor->kind.isMeasured() ? "5" : "");
    if (editor->kind.isMeasured()) {
      EXPECT_EQ(loaded->direction, editor->direction);
    }
    EXPECT_TRUE(loaded->hasDeadline);
    EXPECT_EQ(loaded->deadline, day(20251231));
    EXPECT_EQ(loaded->priority, GoalPriority::high);
    EXPECT_EQ(loaded->status, GoalStatus::achieved);
    ASSERT_EQ(loaded->steps.size(), editor->steps.size());
    // Whole steps are compared, so a field lost in the round trip shows up even if the titles
    // match.
    for (std::size_t i = 0; i < editor->steps.size(); ++i) EXPECT_EQ(loaded->steps[i], editor->steps[i]);
    EXPECT_EQ(loaded->steps.back().title, "Последний шаг");

    // Saving what was loaded changes nothing.
    const GoalFields before = goal->fields();
    ASSERT_TRUE(loaded->save());
    EXPECT_EQ(onlyGoal(*reopen())->fields(), before);
  }
}

TEST_F(GoalEditorModelTest, SavingWritesOnlyTheChosenKindsFields) {
  const struct {
    const char* name;
    GoalKind kind;
    const char* goalValue;
    // Measured values are stored in thousandths, so 5 becomes 5000 and the start of 80 becomes
    // 80000.
    std::int64_t goalMilli;
  } kCases[] = {
      {"change of 5", GoalKind::change, "5", 5000},
      {"change typed with a minus keeps no sign", GoalKind::change, "-5", 5000},
      {"target keeps its sign", GoalKind::target, "-5", -5000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal("savings");
    // Money fields of the goal's old kind. After the switch they must still be in the store, so
    // that changing the kind does not destroy them.
    goal->setCurrencyCode("EUR");
    goal->setTargetMinor(100000);
    goal->setStartMinor(2500);
    context->save();
    auto editor = editing(goal, *context);
    editor->kind = c.kind;
    editor->startValueText = "80";
    editor->goalValueText = c.goalValue;
    editor->title = "Цель";
    // Straight to the write: the form refuses a change typed with a minus.
    ASSERT_TRUE(editor->write());
    auto stored = reopen();
    // Each case adds another goal, so the one under test is looked up by its id.
    auto fields = stored->fetch<Goal>([&](const Goal& g) { return g.id() == goal->id(); })[0]->fields();
    EXPECT_EQ(fields.kindRaw, c.kind.rawValue());
    EXPECT_EQ(fields.goalMilli, c.goalMilli);
    EXPECT_EQ(fields.startMilli, 80000);
    EXPECT_EQ(fields.currencyCode, "EUR");
    EXPECT_EQ(fields.targetMinor, 100000);
    EXPECT_EQ(fields.startMinor, 2500);
  }
}

TEST_F(GoalEditorModelTest, LoadFallsBackForWhatCannotBeShown) {
  // An atMost habit sets a limit, and a limit is not something a quick action can tick off. The
  // check habit beside it is the ordinary case.
  auto limit = saveHabit("Сладкое", 0, HabitMeasure::atMost, Cadence::daily, {}, 1, std::nullopt);
  auto plain = saveHabit("Бег", 1, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  const struct {
    const char* name;
    // A day written as year, month and day digits. 20250231 has the right shape but names no day,
    // so it loads as no deadline.
    std::optional<std::int64_t> deadlineKey;
    std::string quickAction;
    bool hasDeadline;
    std::string loadedQuickAction;
  } kCases[] = {
      {"31 February is no deadline", 20250231, "", false, ""},
      {"a real deadline", 20250228, "", true, ""},
      {"a limit habit reads as automatic", std::nullopt, "habit:" + limit->id().toString(), false, ""},
      {"a plain habit stays", std::nullopt, "habit:" + plain->id().toString(), false,
       "habit:" + plain->id().toString()},
      {"a step action stays", std::nullopt, "step", false, "step"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal("manual");
    goal->setDeadlineKey(c.deadlineKey);
    goal->setQuickActionRaw(c.quickAction);
    context->save();
    auto editor = editing(goal, *context);
    EXPECT_EQ(editor->hasDeadline, c.hasDeadline);
    EXPECT_EQ(editor->quickActionRaw, c.loadedQuickAction);
    // Saved with nothing touched, the form writes what it showed: the key 20250231 is cleared and
    // the limit habit's action becomes "", while the readable values come back unchanged.
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(goal->deadlineKey(), c.hasDeadline ? c.deadlineKey : std::nullopt);
    EXPECT_EQ(goal->quickActionRaw(), c.loadedQuickAction);
  }
}

TEST_F(GoalEditorModelTest, StepsAreKeptDroppedReorderedAndDatedByIdentity) {
  auto goal = saveGoal("steps");
  for (int i = 0; i < 3; ++i) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг " + std::to_string(i), false, i);
    step->setIsRequired(true);
    context->insert(step);
    goal->addStep(step);
  }
  context->save();
  auto editor = editing(goal, *context);
  ASSERT_EQ(editor->steps.size(), 3U);
  // Taken before the save, because the step is gone from the list afterwards and has to be looked
  // up by id.
  const Uuid dropped = editor->steps[0].id;
  // A step whose title is blank once trimmed is dropped on save.
  editor->steps[0].title = " \t ";
  editor->moveStep(2, 1);  // Шаг 0, Шаг 2, Шаг 1
  // After the move index 2 is "Шаг 1", so the tick must follow that step and not the one that
  // stood there at loading.
  editor->steps[2].isDone = true;
  ASSERT_TRUE(editor->save());

  auto stored = reopen();
  auto ordered = onlyGoal(*stored)->orderedSteps();
  ASSERT_EQ(ordered.size(), 2U);
  EXPECT_EQ(ordered[0]->title(), "Шаг 2");
  EXPECT_EQ(ordered[1]->title(), "Шаг 1");
  // Positions are numbered again from 0 after the drop; the old values were 2 and 1.
  EXPECT_EQ(ordered[0]->sortOrder(), 0);
  EXPECT_EQ(ordered[1]->sortOrder(), 1);
  EXPECT_EQ(ordered[1]->doneDayKey(), 20250312);
  // The dropped step is deleted from the store, not just detached from its goal.
  EXPECT_TRUE(stored->fetch<GoalStep>([&](const GoalStep& s) { return s.id() == dropped; }).empty());

  // Saved again later without a change, the done day stays; unticking clears it.
  const struct {
    const char* name;
    bool done;
    std::optional<std::int64_t> doneDayKey;
  } kLater[] = {{"unchanged", true, 20250312}, {"unticked", false, std::nullopt}};
  for (const auto& c : kLater) {
    SCOPED_TRACE(c.name);
    // Opened eight days later, so a save that dated the step again would give 20250320 and be
    // noticed. The cases share one store, and the unticking has to come last.
    GoalEditorModel later(onlyGoal(*stored), std::nullopt, *stored, services, day(20250320));
    later.load();
    later.steps[1].isDone = c.done;
    ASSERT_TRUE(later.save());
    EXPECT_EQ(onlyGoal(*stored)->orderedSteps()[1]->doneDayKey(), c.doneDayKey);
  }
}

TEST_F(GoalEditorModelTest, StepEditingByKindAndTemplate) {
  auto project = creating(projectTemplate());
  ASSERT_FALSE(project->steps.empty());
  // For a goal made of stages the template's steps go straight into the list, each of them
  // required, so none is left to offer.
  for (const auto& s : project->steps) EXPECT_TRUE(s.isRequired && !s.isDone);
  EXPECT_TRUE(project->remainingTemplateSteps().empty());
  const std::string firstTitle = project->steps[0].title;
  // What remains on offer is whatever the list does not contain, so removing a step brings its
  // title back and adding it takes the title away again.
  project->removeSteps({0});
  EXPECT_EQ(project->remainingTemplateSteps(), std::vector<std::string>{firstTitle});
  project->addTemplateStep(firstTitle);
  EXPECT_TRUE(project->remainingTemplateSteps().empty());
  EXPECT_TRUE(project->steps.back().isRequired);

  const struct {
    const char* name;
    GoalKind kind;
    const char* typed;
    bool added;
    const char* title;
    // A new step is required under the steps kind and optional under another, as decided by the
    // kind at the moment it is added.
    bool required;
  } kCases[] = {
      {"trimmed stage", GoalKind::steps, "  Купить  ", true, "Купить", true},
      {"a step of another kind is optional", GoalKind::savings, "Купить", true, "Купить", false},
      {"spaces only", GoalKind::steps, "   ", false, "", false},
      {"line breaks only", GoalKind::steps, "\n\n", false, "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto editor = creating(customTemplate());
    editor->kind = c.kind;
    editor->newStep = c.typed;
    editor->addStep();
    ASSERT_EQ(editor->steps.size(), c.added ? 1U : 0U);
    // The field is emptied when a step was added; rejected text stays as typed.
    EXPECT_EQ(editor->newStep, c.added ? "" : c.typed);
    if (c.added) {
      EXPECT_EQ(editor->steps[0].title, c.title);
      EXPECT_EQ(editor->steps[0].isRequired, c.required);
    }
  }
}

TEST_F(GoalEditorModelTest, NewGoalOrderSaturates) {
  const struct {
    const char* name;
    // A new goal goes after the largest existing order: {3, 7, -2} gives 7 + 1 = 8, and no goals
    // give 0. At the largest 64-bit integer adding one would overflow, so the value stays there
    // and two goals share it.
    std::vector<std::int64_t> existing;
    std::int64_t expected;
  } kCases[] = {
      {"first goal", {}, 0},
      {"after the largest, whatever the order", {3, 7, -2}, 8},
      {"at the largest integer", {std::numeric_limits<std::int64_t>::max(), 1},
       std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Goals left from the previous case would raise the maximum.
    for (const auto& old : context->fetchAll<Goal>()) context->remove(old);
    context->save();
    for (const auto order : c.existing) saveGoal("manual", order);
    auto editor = creating(customTemplate());
    editor->title = "Новая";
    ASSERT_TRUE(editor->save());
    auto made = context->fetch<Goal>([](const Goal& g) { return g.title() == "Новая"; });
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(made[0]->sortOrder(), c.expected);
  }
}

TEST_F(GoalEditorModelTest, TrackersComeOnlyFromChosenActionsOfANewGoal) {
  const GoalTemplate t = metricTemplate();
  ASSERT_GE(t.actions.size(), 2U);
  auto editor = creating(t);
  editor->title = "Вес";
  // Chosen last to first, yet the sort orders checked below follow the template, numbered 0 and 1
  // without gaps for actions that were not picked.
  editor->chosenActions = {t.actions.back().id, t.actions.front().id};
  ASSERT_TRUE(editor->save());
  EXPECT_EQ(createdPosts, 1);
  auto goal = onlyGoal(*context);
  ASSERT_NE(goal, nullptr);
  auto trackers = context->fetchAll<GoalTracker>();
  ASSERT_EQ(trackers.size(), 2U);
  for (const auto& tracker : trackers) {
    EXPECT_EQ(tracker->goalID(), goal->id());
    const bool first = tracker->title() == t.actions.front().title;
    EXPECT_EQ(tracker->sortOrder(), first ? 0 : 1);
    EXPECT_EQ(tracker->spec(), (first ? t.actions.front() : t.actions.back()).spec);
  }

  auto again = editing(goal, *context);
  // Picking an action on an existing goal must add nothing; otherwise each edit could duplicate
  // the plan.
  again->chosenActions = {t.actions.front().id};
  ASSERT_TRUE(again->save());
  EXPECT_EQ(context->fetchAll<GoalTracker>().size(), 2U);
  EXPECT_EQ(createdPosts, 1);  // never for an edited goal
}

TEST_F(GoalEditorModelTest, AMoneyActionCountsInTheCurrencyTheGoalIsSavedIn) {
  // In force before the template is built, because the template takes its currency from the
  // region.
  const test::ScopedLanguageEnvironment dollars("en_US", {"ru"});
  const GoalTemplate t = purchaseTemplate();
  ASSERT_EQ(t.currencyCode, "USD");
  ASSERT_EQ(t.actions.size(), 2U);
  const SuggestedAction& saving = t.actions[0];
  const SuggestedAction& plain = t.actions[1];
  const struct {
    const char* name;
    const char* currency;  // as picked in the form before saving
    // The symbol becomes the tracker's unit. A code with no symbol of its own, such as SEK, stands
    // for itself.
    const char* symbol;
  } kCases[] = {
      {"currency left as the template's", "USD", "$"},
      {"roubles picked", "RUB", "₽"},
      {"yen picked", "JPY", "¥"},
      {"a code outside the money table", "SEK", "SEK"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& goal : context->fetchAll<Goal>()) context->remove(goal);
    // Trackers are removed along with the goals, so that the count of two below belongs to this
    // case alone.
    for (const auto& tracker : context->fetchAll<GoalTracker>()) context->remove(tracker);
    context->save();
    auto editor = creating(t);
    editor->title = "Велосипед";
    // Changed after loading and before the rows are read, so the rows must follow the form's
    // currency and not the template's.
    editor->currencyCode = c.currency;
    const auto rows = editor->suggestedActionRows();
    ASSERT_EQ(rows.size(), 2U);
    // The amount is written as the locale writes money: the sign before or after it.
    EXPECT_NE(rows[0].detail.find(c.symbol), std::string::npos) << rows[0].detail;
    EXPECT_TRUE(rows[0].detail.ends_with(" в неделю")) << rows[0].detail;
    // The second action counts no money, so no currency may appear in it.
    EXPECT_EQ(rows[1].detail.find(c.symbol), std::string::npos) << rows[1].detail;
    editor->chosenActions = {saving.id, plain.id};
    ASSERT_TRUE(editor->save());
    auto trackers = context->fetchAll<GoalTracker>();
    ASSERT_EQ(trackers.size(), 2U);
    for (const auto& tracker : trackers) {
      const bool money = tracker->title() == saving.title;
      const SuggestedAction& from = money ? saving : plain;
      EXPECT_EQ(tracker->unit(), money ? c.symbol : "");
      // The template's spec with just the unit exchanged. The unit has been checked above, so this
      // comparison shows that the currency changed nothing else in it.
      TrackerSpec expected = from.spec;
      expected.unit = tracker->unit();
      EXPECT_EQ(tracker->spec(), expected);
      if (money) {
        EXPECT_EQ(tracker->quickValues(), saving.quickValues);
      }
    }
  }
}

TEST_F(GoalEditorModelTest, AFailedSaveKeepsTheInputAndTheNextCreatesOneGoal) {
  auto editor = creating(projectTemplate());
  editor->title = "Сайт";
  editor->newStep = "Домен";
  // One more than the list has now, for the step still waiting in the field.
  const std::size_t steps = editor->steps.size() + 1;
  failWrites(true);
  EXPECT_FALSE(editor->save());
  // The notification goes out after a successful write, so a failed one must not announce a goal.
  EXPECT_EQ(createdPosts, 0);
  EXPECT_EQ(editor->title, "Сайт");
  EXPECT_EQ(editor->steps.size(), steps);  // the pending step stands in the list
  // The failed attempt leaves no half-made goal in the context, which the next save would
  // otherwise write as a second one.
  EXPECT_TRUE(context->fetchAll<Goal>().empty());
  failWrites(false);
  ASSERT_TRUE(editor->save());
  EXPECT_EQ(createdPosts, 1);
  auto stored = reopen();
  ASSERT_NE(onlyGoal(*stored), nullptr);
  // The waiting step went into the list during the failed attempt and must not be added again by
  // the second.
  EXPECT_EQ(onlyGoal(*stored)->steps().size(), steps);
}

TEST_F(GoalEditorModelTest, TemplatesFillTheFormAndEditorsShowTheirTexts) {
  // A template with values the form cannot use as they are: an unknown sphere falls back to
  // growth, and a sum of 0 gives an empty field instead of "0". This goal is not made of stages,
  // so its steps are offered and not added.
  GoalTemplate odd = purchaseTemplate();
  odd.sphereRaw = "hobby";
  odd.targetMinor = 0;
  odd.steps = {"Выбрать", "Купить"};
  auto editor = creating(odd);
  EXPECT_EQ(editor->sphere, LifeSphere::growth);
  EXPECT_EQ(editor->targetText, "");
  EXPECT_TRUE(editor->steps.empty());
  EXPECT_EQ(editor->remainingTemplateSteps(), odd.steps);
  EXPECT_EQ(editor->navigationTitle(), odd.title);
  EXPECT_EQ(editor->titlePlaceholder(), "Название, например «" + odd.titleExample + "»");
  EXPECT_EQ(editor->templateNote(), "Шаблон «" + odd.title + "». Все поля можно изменить.");
  // The template's example appears in the placeholder alone, so the person still has to type a
  // title.
  EXPECT_EQ(editor->title, "");

  auto edited = editing(saveGoal("manual"), *context);
  EXPECT_EQ(edited->navigationTitle(), "Цель");
  EXPECT_EQ(edited->titlePlaceholder(), "Название цели");
  EXPECT_FALSE(edited->templateNote());
  edited->imageData = Bytes{1, 2, 3};
  edited->widgetPhoto = true;
  // Clears the widget's use of the photo too, since that setting means nothing without a picture.
  edited->removePhoto();
  ASSERT_TRUE(edited->save());
  EXPECT_FALSE(edited->goal()->imageData());
  EXPECT_FALSE(edited->goal()->widgetPhoto());
}

TEST_F(GoalEditorModelTest, QuickActionOptionsFollowKindTrackersAndHabits) {
  auto goal = saveGoal("steps");
  // Inserted before the tracker that should come first, so the expected list shows that the sort
  // order decides.
  auto second = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Бег", "км", 1, clock.now());
  auto first = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Зал", "", 0, clock.now());
  context->insert(second);
  context->insert(first);
  auto linked = saveHabit("Вода", 0, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  auto limit = saveHabit("Сладкое", 1, HabitMeasure::atMost, Cadence::daily, {}, 1, std::nullopt);
  auto archived = saveHabit("Старая", 2, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  auto health = saveHabit("Шаги", 3, HabitMeasure::atLeast, Cadence::daily, {}, 8000, std::nullopt);
  // Archived, so no longer offered; the habit fed by a health metric on the next line is left out
  // as well.
  archived->setArchivedFromKey(20250101);
  health->setHealthMetricRaw("steps");
  // All four habits are linked to the goal, so the three missing from the options are missing for
  // what they are and not for want of a link.
  for (const auto& h : {linked, limit, archived, health}) h->setGoalID(goal->id());
  context->save();

  const std::vector<QuickActionOption> planned{
      {first->quickActionTitle(), "tracker:" + first->id().toString()},
      {second->quickActionTitle(), "tracker:" + second->id().toString()},
      {"Отметить: Вода", "habit:" + linked->id().toString()}};
  // Actions of the plan follow the general ones, so each case spells out its head and this adds
  // the shared tail.
  auto withPlan = [&](std::vector<QuickActionOption> head) {
    head.insert(head.end(), planned.begin(), planned.end());
    return head;
  };
  GoalTemplate noActions = customTemplate();
  // With neither a plan nor suggestions there is nothing worth choosing, so the picker is hidden
  // even though the general options still exist.
  noActions.actions.clear();
  const struct {
    const char* name;
    std::shared_ptr<Goal> goal;
    std::optional<GoalTemplate> from;
    GoalKind kind;
    bool shown;
    std::vector<QuickActionOption> options;
  } kCases[] = {
      {"edited stage goal", goal, std::nullopt, GoalKind::steps, true,
       withPlan({{"Автоматически", ""}, {"Отметить шаг", "step"}})},
      {"edited goal switched to savings", goal, std::nullopt, GoalKind::savings, true,
       withPlan({{"Автоматически", ""}, {"Добавить взнос", "result"}, {"Отметить шаг", "step"}})},
      {"new savings goal with suggestions", nullptr, purchaseTemplate(), GoalKind::savings,
       !purchaseTemplate().actions.empty(),
       {{"Автоматически", ""}, {"Добавить взнос", "result"}, {"Отметить шаг", "step"}}},
      {"new goal without suggestions", nullptr, noActions, GoalKind::manual, false,
       {{"Автоматически", ""}, {"Отметить шаг", "step"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalEditorModel editor(c.goal, c.from, *context, services, kToday);
    editor.load();
    // Set after loading, so the options have to be worked out from the current kind: the
    // contribution appears for savings and not for stages or a manual goal.
    editor.kind = c.kind;
    EXPECT_EQ(editor.showsQuickActionPicker(), c.shown);
    EXPECT_EQ(editor.quickActionOptions(), c.options);
  }
  // An id takes 36 characters: "tracker:" adds 8 for 44, and "habit:" adds 6 for 42.
  EXPECT_EQ(planned[0].raw.size(), 44U);
  EXPECT_EQ(planned[2].raw.size(), 42U);

  // A value whose option went away stays as it was.
  auto editor = editing(goal, *context);
  // Stages do not offer "result", but a save must not quietly replace a choice that would be valid
  // again after switching back.
  editor->quickActionRaw = "result";
  editor->kind = GoalKind::steps;
  ASSERT_TRUE(editor->save());
  EXPECT_EQ(goal->quickActionRaw(), "result");
}

TEST_F(GoalEditorModelTest, SuggestedActionsAreTogglesAndPlanActionsReadOnly) {
  GoalTemplate t = customTemplate();
  TrackerSpec weekly;
  weekly.style = TrackerStyle::counter;
  weekly.period = PeriodKind::week;
  weekly.threshold = TrackerThreshold::min;
  weekly.low = 3000;
  // The first action has a default spec and so reads as its style alone; the second adds its
  // threshold and period.
  t.actions = {{"a", "Зал", "", TrackerSpec{}, {}}, {"b", "Бег", "", weekly, {}}};
  auto editor = creating(t);
  const auto rows = editor->suggestedActionRows();
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].detail, title(TrackerStyle::check));
  EXPECT_EQ(rows[1].detail, title(TrackerStyle::counter) + " · " + *weekly.thresholdText() + " в неделю");
  editor->setActionChosen("a", true);
  // Switching off must undo switching on completely, so the save further down creates no tracker.
  editor->setActionChosen("a", false);
  EXPECT_TRUE(editor->chosenActions.empty());
  EXPECT_EQ(editor->actionsFooter(),
            "Предложенные действия добавляются, только если их включить. Свои действия, привычки и шаги с датой "
            "можно добавить в карточке цели.");
  editor->title = "Цель";
  ASSERT_TRUE(editor->save());
  EXPECT_TRUE(context->fetchAll<GoalTracker>().empty());

  auto edited = editing(onlyGoal(*context), *context);
  EXPECT_TRUE(edited->suggestedActionRows().empty());
  auto tick = std::make_shared<GoalTracker>(Uuid::generate(), edited->goal()->id(), "Растяжка", "", 0, clock.now());
  tick->setSpec(TrackerSpec{});
  // Added after the editor was loaded, so the plan rows must be read from the context when asked
  // for. The empty id in the expected row goes with its being read-only.
  context->insert(tick);
  EXPECT_EQ(edited->planActionRows(), (std::vector<ActionRow>{{"", "Растяжка", title(TrackerStyle::check)}}));
}

TEST_F(GoalEditorModelTest, CaptionSuggestionsFollowTheTypedTitleAndKind) {
  const struct {
    const char* name;
    const char* title;
    GoalKind kind;
    // The name the phrases should use: the trimmed title, or "Цель" when the title is blank.
    const char* phraseName;
  } kCases[] = {
      {"typed title, trimmed", "  Велосипед \n", GoalKind::savings, "Велосипед"},
      {"no title reads as the goal", "   ", GoalKind::manual, "Цель"},
      {"stages count as having entries", "Сайт", GoalKind::steps, "Сайт"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto editor = creating(customTemplate());
    editor->title = c.title;
    editor->kind = c.kind;
    // The expected value comes from the same phrase function, so the test fixes what the editor
    // passes to it and not the wording. A new goal has no progress figure, and the last argument
    // is true for stages alone.
    EXPECT_EQ(editor->captionSuggestions(),
              goalProgressPhrase(c.phraseName, c.kind, std::nullopt, c.kind == GoalKind::steps));
  }
}

TEST_F(GoalEditorModelTest, DeletingKeepsHabitsWithoutAGoal) {
  auto goal = saveGoal("manual");
  auto habit = saveHabit("Вода", 0, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  habit->setGoalID(goal->id());
  context->save();
  // A goal that was never saved cannot be deleted, and the call reports that by returning false.
  EXPECT_FALSE(creating(customTemplate())->deleteGoal());
  auto editor = editing(goal, *context);
  // An unsaved edit must not get in the way of the deletion or bring the goal back.
  editor->title = "Не сохранится";
  ASSERT_TRUE(editor->deleteGoal());
  auto stored = reopen();
  EXPECT_TRUE(stored->fetchAll<Goal>().empty());
  auto habits = stored->fetchAll<Habit>();
  ASSERT_EQ(habits.size(), 1U);
  // The habit outlives its goal, and its link is cleared so that it does not point at an id that
  // is gone.
  EXPECT_FALSE(habits[0]->goalID());
}

}  // namespace
}  // namespace quelto
