/*
 * Drives the habit editor as a user would, by clicks and key presses on its widgets, and reads the
 * result from the store. The first test follows one habit through its life, opening a new editor
 * for each step, so every step starts from what the previous one saved. The second keeps a single
 * editor through a failed save and a repeated one. Widgets are found by object name, so renaming
 * one in the dialogs breaks these tests.
 */
#include "ui/habits/habit_editor_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "domain/schedule_rule.h"
#include "qt_app.h"
#include "store/completion.h"
#include "store/habit.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/habits/habit_ideas_dialog.h"

namespace quelto {
namespace {

class HabitEditorDialogTest : public test::StoreTest {
 protected:
  // Qt needs an application object before the first widget is created, so it is made sure of here,
  // before a test body runs.
  HabitEditorDialogTest() { test::ensureQApplication(); }
  // Button texts and the window title are compared in Russian, so the language is fixed for the
  // life of each test.
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
  LocalDate today = LocalDate(2025, 6, 14);
};

// The new person's road: an idea found by search fills a new habit, which
// saves; its norm changes from a later day; it is archived, restored and,
// after the confirmation, deleted.
TEST_F(HabitEditorDialogTest, FromAnIdeaThroughEditsToDeletion) {
  std::optional<HabitPreset> picked;
  HabitIdeasDialog ideas([&](const HabitPreset& idea) { picked = idea; });
  ideas.search(QStringLiteral("зубы"));
  const auto rows = ideas.findChildren<QPushButton*>(QStringLiteral("ideaRow"));
  QPushButton* teeth = nullptr;
  for (QPushButton* row : rows) {
    // The dialog is never shown, so isVisible would be false for every row. isVisibleTo asks
    // whether the row would appear if the dialog did, which leaves out rows hidden by the search.
    if (row->isVisibleTo(&ideas) && row->property("ideaID").toString() == QStringLiteral("teeth-2")) teeth = row;
  }
  ASSERT_NE(teeth, nullptr);
  teeth->click();
  ASSERT_TRUE(picked.has_value());

  {
    // The inner block destroys the editor before the store is checked and the next editor is
    // opened on the same habit.
    HabitEditorDialog editor({nullptr, today, std::nullopt, picked}, *context, services, nullptr, today, 1);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Новая привычка"));
    auto* save = editor.findChild<QPushButton*>(QStringLiteral("saveHabit"));
    ASSERT_TRUE(save->isEnabled());
    save->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
  }
  ASSERT_EQ(context->count<Habit>(), 1u);
  const auto habit = context->fetchAll<Habit>().at(0);
  EXPECT_EQ(habit->title(), "Почистить зубы утром и вечером");
  EXPECT_EQ(habit->plan().currentDayTarget(), 2000);

  {
    HabitEditorDialog editor({habit}, *context, services, nullptr, today, 1);
    auto* target = editor.findChild<QLineEdit*>(QStringLiteral("habitTarget"));
    EXPECT_EQ(target->text(), QStringLiteral("2"));
    // Typed through key events so that the dialog's own handlers pass the text to the model: "2"
    // is removed and "3" takes its place.
    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClicks(target, QStringLiteral("3"));
    EXPECT_TRUE(editor.model().planChanged());
    // A date after today makes the new norm a second rule. The first one stays in force until 20
    // June, so earlier days keep their norm of 2.
    editor.model().effectiveDate = LocalDate(2025, 6, 20);
    editor.save();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
  }
  ASSERT_EQ(habit->rules().size(), 2u);
  EXPECT_EQ(habit->rules()[1].effectiveFrom, LocalDate(2025, 6, 20));
  EXPECT_EQ(habit->rules()[1].dayTarget, 3000);

  {
    HabitEditorDialog editor({habit}, *context, services, nullptr, today, 1);
    auto* archive = editor.findChild<QPushButton*>(QStringLiteral("archiveHabit"));
    EXPECT_EQ(archive->text(), QStringLiteral("Перенести в архив"));
    archive->click();
  }
  EXPECT_TRUE(habit->archivedFromKey().has_value());
  {
    HabitEditorDialog editor({habit}, *context, services, nullptr, today, 1);
    // The same button archives and restores, and its text is chosen by the habit's state when the
    // editor opens.
    auto* restore = editor.findChild<QPushButton*>(QStringLiteral("archiveHabit"));
    EXPECT_EQ(restore->text(), QStringLiteral("Восстановить из архива"));
    restore->click();
  }
  EXPECT_FALSE(habit->archivedFromKey().has_value());
  {
    HabitEditorDialog editor({habit}, *context, services, nullptr, today, 1);
    editor.findChild<QPushButton*>(QStringLiteral("deleteHabit"))->click();
    // The click returns while the confirmation is still open, so the box can be looked up and
    // answered below without a nested event loop holding the test.
    EXPECT_EQ(context->count<Habit>(), 1u) << "nothing before the confirmation";
    auto* box = editor.findChild<QMessageBox*>(QStringLiteral("deleteConfirmation"));
    ASSERT_NE(box, nullptr);
    // Pressing Enter by habit must not delete, so the default button has to be another one.
    EXPECT_NE(box->defaultButton()->text(), QStringLiteral("Удалить"));
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == QStringLiteral("Удалить")) button->click();
    }
  }
  EXPECT_EQ(context->count<Habit>(), 0u);
}

TEST_F(HabitEditorDialogTest, AFailedSaveKeepsTheEditorOpenWithWhatWasTyped) {
  HabitEditorDialog editor({}, *context, services, nullptr, today, 1);
  auto* title = editor.findChild<QLineEdit*>(QStringLiteral("habitTitle"));
  auto* save = editor.findChild<QPushButton*>(QStringLiteral("saveHabit"));
  // Saving is off while the title is empty and comes on as soon as there is one.
  EXPECT_FALSE(save->isEnabled());
  QTest::keyClicks(title, QStringLiteral("Walk"));
  EXPECT_TRUE(save->isEnabled());
  failWrites(true);
  editor.save();
  // On failure the dialog must not be accepted, since closing would lose the typed title.
  EXPECT_NE(editor.result(), QDialog::Accepted);
  EXPECT_EQ(title->text(), QStringLiteral("Walk"));
  EXPECT_EQ(context->count<Habit>(), 0u);
  failWrites(false);
  // The same editor saves again, and exactly one habit results: the failed attempt must leave no
  // habit behind in the context.
  editor.save();
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_EQ(context->count<Habit>(), 1u);
}

}  // namespace
}  // namespace quelto
