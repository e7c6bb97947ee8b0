// The window's undo beside other writers: an undo takes back only its own
// change, offers nothing that did not happen, and a field emptied by the
// window is no edit its own undo takes back.
#include <functional>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "commands/habit_commands.h"
#include "operations/habit_day_marking.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/undo_bar.h"
#include "ui/qt_app.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

namespace quelto {
namespace {

using test::HeardNotices;
using test::press;
using test::WindowFixture;

QAbstractButton* buttonNamed(const WindowFixture& f, const QString& name) {
  for (QAbstractButton* button : f.window->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->accessibleName() == name) return button;
  }
  return nullptr;
}

UndoCenter& undoOf(const WindowFixture& f) { return f.window->rootView()->model()->undo(); }

bool barShown(const WindowFixture& f) {
  for (const UndoBar* bar : f.window->findChildren<UndoBar*>()) {
    if (bar->isVisible() && !bar->message().isEmpty()) return true;
  }
  return false;
}

// A day's +1 on Today, then maybe another writer, then Ctrl+Z: the other
// writer's change is never wiped. When the habit's day changed elsewhere
// the offer is withdrawn and the day stays as the other writer left it.
TEST(WindowUndoTest, AnUndoNeverWritesOverAnotherWritersLaterChange) {
  using Write = std::function<void(WindowFixture&, const Habit& water, const Habit& tea)>;
  const struct {
    const char* name;
    Write other;  // null: no one else writes
    std::int64_t afterUndo;
    bool undone;  // the window's +1 was taken back
  } kCases[] = {
      {"no other writer", nullptr, 9500, true},
      {"a command logs 3 to the same habit",
       [](WindowFixture& f, const Habit& water, const Habit&) {
         logAmountFromIntent(water.id(), f.context(), f.today(), 3, f.services);
       },
       13500, false},
      {"the widget queue clears the day",
       [](WindowFixture& f, const Habit& water, const Habit&) {
         setHabitAmount(water, 0, f.today(), f.today(), "", f.context(), f.services);
       },
       0, false},
      {"a command logs to another habit",
       [](WindowFixture& f, const Habit&, const Habit& tea) {
         logAmountFromIntent(tea.id(), f.context(), f.today(), 3, f.services);
       },
       9500, true},
  };
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    const auto water = f.addAmountHabit("Вода", "стаканов", 8000);
    const auto tea = f.addAmountHabit("Чай", "чашек", 3000);
    ASSERT_TRUE(setHabitAmount(*water, 9500, f.today(), f.today(), "", f.context(), f.services));
    f.open();
    f.router().setTab(AppTab::today);
    QApplication::processEvents();
    QAbstractButton* plus = buttonNamed(f, QStringLiteral("Добавить 1 (стаканов): Вода"));
    ASSERT_NE(plus, nullptr);
    QTest::mouseClick(plus, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(fetchDayAmount(*water, f.today(), f.context()), 10500);
    ASSERT_TRUE(undoOf(f).entry());
    if (c.other) c.other(f, *water, *tea);
    QApplication::processEvents();
    EXPECT_EQ(undoOf(f).entry().has_value(), c.undone) << "the offer after the other writer";

    ASSERT_TRUE(test::activate(f.window.get()));
    press(Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();

    EXPECT_EQ(fetchDayAmount(*water, f.today(), f.context()), c.afterUndo);
    EXPECT_FALSE(undoOf(f).entry());
  }
}

// A change whose save fails is never said to be done: no undo bar comes
// and nothing is spoken of it; the failure notice is what shows.
TEST(WindowUndoTest, AChangeThatFailedToSaveIsNotOfferedAsDone) {
  const struct {
    const char* name;
    std::function<QAbstractButton*(const WindowFixture&)> control;
  } kCases[] = {
      {"a tick", [](const WindowFixture& f) { return f.markOf("Зарядка"); }},
      {"a step of an amount",
       [](const WindowFixture& f) { return buttonNamed(f, QStringLiteral("Добавить 1 (стаканов): Вода")); }},
  };
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    f.addHabit("Зарядка");
    const auto water = f.addAmountHabit("Вода", "стаканов", 8000);
    f.open();
    f.router().setTab(AppTab::today);
    QApplication::processEvents();
    ASSERT_TRUE(test::activate(f.window.get()));
    const HeardNotices heard;
    QAbstractButton* control = c.control(f);
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::TabFocusReason);
    f.context().setStatementHook([](std::string_view sql) {
      return !(sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE"));
    });
    // By keyboard, so the bar would come at once.
    press(Qt::Key_Space);
    f.context().setStatementHook({});
    QTest::qWait(QApplication::doubleClickInterval() + 50);

    EXPECT_NE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), nullptr) << "no failure notice";
    EXPECT_FALSE(barShown(f));
    EXPECT_FALSE(undoOf(f).entry());
    for (const std::string& words : heard.words) EXPECT_EQ(words.find("Ctrl+Z"), std::string::npos) << words;
    EXPECT_EQ(fetchDayAmount(*water, f.today(), f.context()), 0);
    if (QWidget* notice = QApplication::activeModalWidget()) notice->close();
    QApplication::processEvents();
  }
}

// A quick-added habit empties the field for good: Ctrl+Z in it brings no
// name back, and Return then adds nothing more.
TEST(WindowUndoTest, UndoInTheQuickAddFieldBringsNoAddedNameBack) {
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  WindowFixture f;
  f.addHabit("Зарядка");
  f.open();
  f.router().setTab(AppTab::today);
  QApplication::processEvents();
  auto* field = f.window->findChild<QWidget*>(QStringLiteral("quickAdd"))->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(test::activate(f.window.get()));
  field->setFocus(Qt::TabFocusReason);
  test::typeInto(field, QStringLiteral("Чтение"));
  press(Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(f.context().count<Habit>(), 2u);

  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    press(Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(field->text(), QString());
    press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.context().count<Habit>(), 2u);
  }
}

}  // namespace
}  // namespace quelto
