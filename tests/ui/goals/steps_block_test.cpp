/*
 * Covers the steps of a goal, first through StepsBlockModel on a GoalDetailModel and then through
 * real key presses and clicks in a GoalDetailView. A test saves a goal with its steps, builds the
 * models for a fixed day, acts, and checks the page's sheets, the shared undo entry or the data
 * read back through reopen(). The steps model works on the page model it is given, so the page
 * must exist first and outlive it. Expected days are integer keys such as 20250312, which keeps
 * the results independent of the system date.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "operations/undo_center.h"
#include "platform/notification_center.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/goal_notes_field.h"
#include "ui/goals/step_day_picker.h"
#include "ui/goals/steps_block.h"
#include "ui/goals/steps_block_model.h"
#include "ui/qt_app.h"

namespace quelto {
namespace {

class StepsBlockTest : public test::StoreTest {
 protected:
  std::shared_ptr<Goal> saveGoal(const std::string& kind) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setKindRaw(kind);
    context->insert(goal);
    context->save();
    return goal;
  }
  // The done flag is set directly, without toggleStep(), so preparing a finished step raises no
  // question and leaves no undo entry. The step is both inserted in the context and attached to
  // the goal before the single save.
  std::shared_ptr<GoalStep> saveStep(Goal& goal, bool required, bool done, std::int64_t sortOrder = 0) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг", done, sortOrder);
    step->setIsRequired(required);
    context->insert(step);
    goal.addStep(step);
    context->save();
    return step;
  }
  // Member order matters: members are destroyed in reverse, so the steps model goes before the
  // page it was built on. Holding the page by pointer also keeps its address fixed when a Block is
  // moved.
  struct Block {
    std::unique_ptr<GoalDetailModel> page;
    std::unique_ptr<StepsBlockModel> steps;
  };
  Block block(const std::shared_ptr<Goal>& goal, LocalDate on) {
    Block made{std::make_unique<GoalDetailModel>(goal, *context, services, router), nullptr};
    // The day is set before the steps model is created, so that model starts with the test's date.
    made.page->setToday(on);
    made.steps = std::make_unique<StepsBlockModel>(*made.page, undo);
    return made;
  }

  AppRouter router{settings};
  UndoCenter undo{services};
};

TEST_F(StepsBlockTest, TheLastOpenStageAsksAndEveryTickOffersItsUndo) {
  const struct {
    const char* name;
    const char* kind;
    bool otherRequired;
    bool otherDone;
    bool asks;
  } kCases[] = {
      {"the last open stage", "steps", true, true, true},
      {"an optional step still open", "steps", false, false, false},
      {"an unknown kind counts as stages", "someday", true, true, true},
      {"a savings goal never asks", "savings", false, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal(c.kind);
    // This is the step that is already there when the other one is ticked. Its two flags decide
    // whether the tick completes the goal: for "steps", an optional step that is still open is
    // enough to hold the question back.
    saveStep(*goal, c.otherRequired, c.otherDone);
    auto last = saveStep(*goal, true, false);
    auto b = block(goal, day(20250312));
    b.steps->toggleStep(last->id());
    EXPECT_EQ(b.page->sheets().askAchieved, c.asks);
    // The entry is dereferenced on the following line, so the test has to stop here if there is
    // none.
    ASSERT_TRUE(undo.entry());
    EXPECT_EQ(undo.entry()->message, "Шаг выполнен: Шаг");

    // The second toggle reopens the step and replaces the undo entry. Undoing therefore reverts
    // the reopening, not the first tick, and the step ends up done.
    b.steps->toggleStep(last->id());
    EXPECT_FALSE(last->isDone());
    EXPECT_FALSE(last->doneDayKey());
    EXPECT_EQ(undo.entry()->message, "Шаг снова открыт");
    undo.perform(*context);
    EXPECT_TRUE(last->isDone());
  }
}

TEST_F(StepsBlockTest, AFailedTickLeavesNoUndo) {
  auto goal = saveGoal("steps");
  auto step = saveStep(*goal, true, false);
  auto b = block(goal, day(20250312));
  // Writes start failing only now, because the goal and the step had to be saved first. The tick
  // must then be taken back in memory too, with no undo entry and no question for a change that
  // wasn't stored.
  failWrites(true);
  b.steps->toggleStep(step->id());
  EXPECT_FALSE(step->isDone());
  EXPECT_FALSE(undo.entry());
  EXPECT_FALSE(b.page->sheets().askAchieved);
}

TEST_F(StepsBlockTest, NewStepsFollowTheLastOneAndNeverOverflow) {
  const struct {
    const char* name;
    std::vector<std::int64_t> orders;
    std::int64_t expected;
  } kCases[] = {
      {"the first step", {}, 0},
      {"after a gap left by deletions", {0, 7}, 8},
      {"the largest integer stays", {std::numeric_limits<std::int64_t>::max()}, std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal("savings");
    for (std::int64_t order : c.orders) saveStep(*goal, false, false, order);
    auto b = block(goal, day(20250312));
    // The surrounding spaces and the newline must be trimmed, since the step is looked up below by
    // the exact title "Новый". The steps saved during setup are titled "Шаг" and can't be mistaken
    // for it.
    b.page->newStep = "  Новый\n";
    b.steps->addStep();
    EXPECT_TRUE(b.page->newStep.empty());
    const auto steps = reopen()->fetchAll<GoalStep>();
    const auto added = std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s->title() == "Новый"; });
    ASSERT_NE(added, steps.end());
    EXPECT_EQ((*added)->sortOrder(), c.expected);
    EXPECT_FALSE((*added)->isRequired());
    // The search by title covers all stored steps, so a "Новый" left behind by one case could be
    // matched in the next.
    context->remove(goal);
    context->save();
  }
  // Spaces and tabs alone don't count as a title, while a newline does.
  EXPECT_FALSE(StepsBlockModel::canAdd(" \t "));
  EXPECT_TRUE(StepsBlockModel::canAdd("\n"));
}

TEST_F(StepsBlockTest, DayMenuPlansAndClearsDays) {
  auto goal = saveGoal("steps");
  auto step = saveStep(*goal, true, false);
  // The last day of the year makes "tomorrow" a real calendar step: the key must become 20260101,
  // which adding one to 20251231 would not give.
  auto b = block(goal, day(20251231));
  const struct {
    const char* name;
    StepMenuItem::Action action;
    std::optional<std::int64_t> expected;
    std::optional<std::string> shown;
  } kCases[] = {
      {"tomorrow rolls over the year", StepMenuItem::Action::tomorrow, 20260101, std::nullopt},
      {"today", StepMenuItem::Action::today, 20251231, "Сегодня"},
      {"cleared", StepMenuItem::Action::clearDay, std::nullopt, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    b.steps->runMenu(step->id(), c.action);
    EXPECT_EQ(reopen()->fetchAll<GoalStep>().front()->plannedDayKey(), c.expected);
    const auto row = b.steps->rows().front();
    // An empty value here means the label isn't checked in this case, not that the row must have
    // no label.
    if (c.shown) {
      EXPECT_EQ(row.plannedDay, c.shown);
    }
    EXPECT_EQ(row.menuSymbol, c.expected ? "calendar" : "calendar.badge.plus");
  }
  // One day before the block's today, 20251231, is already overdue. The row is read straight after
  // the setter, without a save.
  step->setPlannedDayKey(20251230);
  EXPECT_TRUE(b.steps->rows().front().overdue);
  // Unlike the other actions, this one picks no day itself; it hands the step to the page's sheets
  // so that a picker can open for it.
  b.steps->runMenu(step->id(), StepMenuItem::Action::chooseDay);
  EXPECT_EQ(b.page->sheets().planningStep, step);
}

TEST_F(StepsBlockTest, DayPickerStartsOnTodayOrALaterPlannedDay) {
  auto goal = saveGoal("steps");
  auto step = saveStep(*goal, true, false);
  const struct {
    const char* name;
    std::optional<std::int64_t> planned;
    std::int64_t expected;
  } kCases[] = {
      {"no day", std::nullopt, 20250312},
      {"no valid day", 0, 20250312},
      {"overdue", 20250301, 20250312},
      {"today", 20250312, 20250312},
      {"later", 20250420, 20250420},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    step->setPlannedDayKey(c.planned);
    EXPECT_EQ(stepPickerStartDay(*step, day(20250312)).dayKey(), c.expected);
  }
}

TEST_F(StepsBlockTest, NotesSaveOnEveryChangeAndKeepTheirField) {
  test::ensureQApplication();
  auto goal = saveGoal("steps");
  GoalDetailView page(goal, *context, services, undo, router, day(20250312));
  page.show();
  int saves = 0;
  auto counter = notifications.subscribe("progressDataSaved", [&saves](const Notification&) { ++saves; });
  GoalNotesField* field = page.notesField();
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("abc"));
  // Three typed letters give three saves, one per change. The field must also remain the same
  // widget, because replacing it during a refresh would lose the cursor in the middle of typing.
  EXPECT_EQ(saves, 3);
  EXPECT_EQ(page.notesField(), field);
  EXPECT_EQ(reopen()->fetchAll<Goal>().front()->notes(), "abc");

  // A step row survives a refresh: it is the same widget.
  page.stepsBlock()->newStepField()->setText(QStringLiteral("Первый"));
  // The model gets the text directly as well, so addStep() here doesn't depend on how the field
  // passes its edits on.
  page.model().newStep = "Первый";
  page.stepsModel().addStep();
  const Uuid stepID = goal->steps().front()->id();
  StepRow* row = page.stepsBlock()->row(stepID);
  ASSERT_NE(row, nullptr);
  // The two clicks tick the step and open it again. The second click uses the same pointer, which
  // is valid only if the refresh after the first one kept the row.
  row->checkButton()->click();
  row->checkButton()->click();
  EXPECT_EQ(page.stepsBlock()->row(stepID), row);
  EXPECT_FALSE(goal->steps().front()->isDone());
}

// The quick-add field empties once its step is added, though the page
// redraws while the step is saved: a second Return adds no copy.
TEST_F(StepsBlockTest, TheQuickAddFieldEmptiesSoASecondReturnAddsNoCopy) {
  test::ensureQApplication();
  auto goal = saveGoal("steps");
  GoalDetailView page(goal, *context, services, undo, router, day(20250312));
  page.show();
  QLineEdit* field = page.stepsBlock()->newStepField();
  // Real key events take the field's own route to the model, unlike the test above, which sets the
  // model's text itself.
  QTest::keyClicks(field, QStringLiteral("Buy paint"));
  QTest::keyClick(field, Qt::Key_Return);
  QTest::keyClick(field, Qt::Key_Return);
  // The second Return acts on a field that is already empty. Both the widget and the model must be
  // cleared, since text left in either could become a second step.
  ASSERT_EQ(reopen()->count<GoalStep>(), 1U);
  EXPECT_EQ(field->text(), QString());
  EXPECT_EQ(page.model().newStep, "");
}

}  // namespace
}  // namespace quelto
