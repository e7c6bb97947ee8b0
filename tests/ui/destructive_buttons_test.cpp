/*
 * Opens the habit and goal editors, finds the button that deletes, and checks its destructive
 * mark, its icon and the colour of its drawn text. Each table row opens its own dialog and hands
 * the button to a shared check while that dialog still exists.
 */
#include <functional>

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "pixels.h"
#include "qt_app.h"
#include "store/goal.h"
#include "store/habit.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/button_ink.h"
#include "ui/components/colors.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/habits/habit_editor_dialog.h"

namespace quelto {
namespace {

class DestructiveButtonsTest : public test::StoreTest {
 protected:
  DestructiveButtonsTest() { test::ensureQApplication(); }
  // The confirmation button is found by its Russian text, so the language is fixed for the whole
  // test.
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
};

// The buttons that destroy something are drawn as such: their text in the
// negative colour, and marked so a button row can tell them.
TEST_F(DestructiveButtonsTest, DeletingButtonsWearTheDestructiveLook) {
  const auto habit = saveHabit("Бег", 0, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Машина", Instant(760'000'000));
  context->insert(goal);
  const struct {
    const char* name;
    // Takes a callback rather than returning the button, because the dialog that owns the button
    // is destroyed when the function ends.
    std::function<void(const std::function<void(QAbstractButton*)>&)> open;
    bool symbol;
  } kCases[] = {
      {"the habit's «Удалить» confirmation",
       [&](const auto& check) {
         HabitEditorDialog editor({habit}, *context, services, nullptr, LocalDate(2025, 6, 14), 1);
         editor.findChild<QPushButton*>(QStringLiteral("deleteHabit"))->click();
         auto* box = editor.findChild<QMessageBox*>(QStringLiteral("deleteConfirmation"));
         ASSERT_NE(box, nullptr);
         for (QAbstractButton* button : box->buttons()) {
           if (button->text() == QStringLiteral("Удалить")) check(button);
         }
       },
       false},
      {"«Удалить цель»",
       [&](const auto& check) {
         GoalEditorDialog editor(std::make_unique<GoalEditorModel>(goal, std::nullopt, *context, services,
                                                                   LocalDate(2025, 6, 14)));
         check(editor.findChild<QPushButton*>(QStringLiteral("deleteGoal")));
       },
       true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // An ASSERT inside a lambda leaves only that lambda, and a search may match no button.
    // Counting the checks makes a row that checked nothing fail.
    int checked = 0;
    c.open([&](QAbstractButton* button) {
      ASSERT_NE(button, nullptr);
      ++checked;
      EXPECT_TRUE(isDestructive(button));
      EXPECT_EQ(!button->icon().isNull(), c.symbol) << "the trash symbol";
      // The button is grabbed without its dialog being shown, so it is first given a size that
      // fits its text.
      button->adjustSize();
      EXPECT_GT(test::pixelsNear(button->grab().toImage(), Color::negative()), 3) << "text in the negative colour";
    });
    EXPECT_EQ(checked, 1);
  }
}

}  // namespace
}  // namespace quelto
