#include <memory>
#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "catalogs/goal_templates.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "support/services_fixture.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/qt_app.h"

namespace quelto {
namespace {

class GoalEditorDialogTest : public test::StoreTest {
 protected:
  GoalEditorDialogTest() { test::ensureQApplication(); }
  std::unique_ptr<GoalEditorDialog> dialog(std::shared_ptr<Goal> goal, std::optional<GoalTemplate> t) {
    return std::make_unique<GoalEditorDialog>(
        std::make_unique<GoalEditorModel>(std::move(goal), std::move(t), *context, services, day(20250312)));
  }
};

TEST_F(GoalEditorDialogTest, ReturnSavesOnlyOnceTheInputIsValid) {
  auto editor = dialog(nullptr, purchaseTemplate());
  EXPECT_GE(editor->minimumWidth(), 600);
  EXPECT_GE(editor->minimumHeight(), 760);
  editor->show();
  auto* title = editor->findChild<QLineEdit*>();
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(editor->saveButton()->isEnabled());
  EXPECT_TRUE(editor->saveButton()->isDefault());
  EXPECT_FALSE(editor->messageBar()->isVisible());

  QTest::keyClicks(title, QStringLiteral("Bike"));
  editor->model().targetText.clear();
  QTest::keyClicks(title, QStringLiteral(" "));  // any edit re-evaluates
  EXPECT_EQ(editor->messageBar()->text().toStdString(), "Укажите сумму цели.");
  EXPECT_FALSE(editor->saveButton()->isEnabled());
  editor->saveButton()->click();
  EXPECT_TRUE(context->fetchAll<Goal>().empty());

  editor->model().targetText = "1000";
  QTest::keyClicks(title, QStringLiteral("!"));
  EXPECT_TRUE(editor->saveButton()->isEnabled());
  QTest::keyClick(title, Qt::Key_Return);
  ASSERT_EQ(context->fetchAll<Goal>().size(), 1U);
  EXPECT_EQ(context->fetchAll<Goal>()[0]->title(), "Bike !");
  EXPECT_EQ(editor->result(), QDialog::Accepted);
}

TEST_F(GoalEditorDialogTest, StepsListFollowsTicksDeletionsAndTemplateOffers) {
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
  context->insert(goal);
  for (int i = 0; i < 2; ++i) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг " + std::to_string(i), false, i);
    context->insert(step);
    goal->addStep(step);
  }
  context->save();
  auto editor = dialog(goal, std::nullopt);
  editor->show();
  QListWidget* list = editor->stepList();
  ASSERT_EQ(list->count(), 2);
  list->item(1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(editor->model().steps[1].isDone);
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Delete);
  ASSERT_EQ(editor->model().steps.size(), 1U);
  EXPECT_EQ(editor->model().steps[0].title, "Шаг 1");
  editor->trySave();
  ASSERT_EQ(goal->steps().size(), 1U);
  EXPECT_TRUE(goal->steps()[0]->isDone());
}

}  // namespace
}  // namespace quelto
