// A habit and a goal made, edited and saved in the real window with the
// keyboard alone: shortcuts to open, Tab and Shift+Tab to move, Space to
// press, Return to save.
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "app/main_window.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/services_fixture.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/editor/goal_template_picker.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_history_view.h"
#include "ui/root/root_model.h"

namespace quelto {
namespace {

class KeyboardOnlyTest : public ::testing::Test, public test::ServicesFixture {
 protected:
  KeyboardOnlyTest() : ServicesFixture(Instant(700'000'000)) {
    test::ensureApplication();
    (void)settings.set(RootModel::kLanguageChosen, true);
  }

  void SetUp() override {
    window = std::make_unique<MainWindow>(services, stores, RootHooks{});
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  ModelContext& store() { return stores.container(false).mainContext(); }

  static QWidget* focus() { return QApplication::focusWidget(); }
  // A key as the keyboard gives it: to the focused widget of the active window.
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = focus() != nullptr ? focus() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
  }
  // One key per character; letters outside ASCII come as text, as a
  // keyboard layout gives them.
  static void type(const QString& text) {
    for (const QChar ch : text) {
      ASSERT_NE(focus(), nullptr);
      if (ch.unicode() < 0x80) {
        QTest::keyClick(focus(), ch.toLatin1());
        continue;
      }
      QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(focus(), &down);
      QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(focus(), &up);
    }
  }
  // Presses Tab (or Shift+Tab) until `wanted` holds for the focused widget.
  static bool tabTo(const std::function<bool(QWidget*)>& wanted, bool backwards = false) {
    for (int presses = 0; presses < 200; ++presses) {
      if (focus() != nullptr && wanted(focus())) return true;
      QWidget* target = focus() != nullptr ? focus() : QApplication::activeWindow();
      if (target == nullptr) return false;
      QTest::keyClick(target, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return false;
  }
  // The window of type W that has just opened, once it has the keyboard
  // (the desktop activates a new window; the offscreen one needs asking).
  template <class W>
  static W* opened() {
    auto* found = qobject_cast<W*>(QApplication::activeModalWidget());
    if (found == nullptr) found = qobject_cast<W*>(QApplication::activeWindow());
    if (found != nullptr) activate(found);
    return found;
  }
  static void activate(QWidget* window) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
  }
  QAction* menuItem(const QString& text) const {
    for (QAction* menu : window->menuBar()->actions()) {
      for (QAction* item : menu->menu()->actions()) {
        if (item->iconText() == text) return item;
      }
    }
    return nullptr;
  }

  StoreProvider stores{folder.path()};
  std::unique_ptr<MainWindow> window;
};

TEST_F(KeyboardOnlyTest, AHabitIsCreatedEditedAndSaved) {
  press(Qt::Key_N, Qt::ControlModifier);
  auto* editor = opened<HabitEditorDialog>();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(focus(), editor->findChild<QLineEdit*>(QStringLiteral("habitTitle"))) << "typing goes into the name";
  type(QStringLiteral("Гулять с собакой"));
  press(Qt::Key_Tab);
  ASSERT_NE(qobject_cast<QPlainTextEdit*>(focus()), nullptr);
  type(QStringLiteral("Перед работой"));
  press(Qt::Key_Tab);
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(focus()), nullptr) << "Tab leaves the description";
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_NE(qobject_cast<QPlainTextEdit*>(focus()), nullptr);
  press(Qt::Key_Tab);
  press(Qt::Key_Return);
  ASSERT_EQ(store().count<Habit>(), 1U);
  const auto habit = store().fetchAll<Habit>().front();
  EXPECT_EQ(habit->title(), "Гулять с собакой");
  EXPECT_EQ(habit->details(), "Перед работой");

  // Its row opens its history in the tab, whose "Изменить" opens the editor.
  activate(window.get());
  ASSERT_TRUE(tabTo([](QWidget* w) { return w->objectName() == QStringLiteral("open"); }));
  press(Qt::Key_Space);
  QWidget* history = window->findChild<HabitHistoryView*>();
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(history->isVisible());
  ASSERT_TRUE(history->isAncestorOf(focus())) << "the focus goes along into the page";
  ASSERT_TRUE(tabTo([](QWidget* w) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    return button != nullptr && button->text() == QStringLiteral("Изменить");
  }));
  press(Qt::Key_Space);
  editor = opened<HabitEditorDialog>();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(focus(), editor->findChild<QLineEdit*>(QStringLiteral("habitTitle")));
  // The name comes selected, so typing writes it anew.
  type(QStringLiteral("Гулять с собакой утром"));
  press(Qt::Key_Return);
  EXPECT_EQ(habit->title(), "Гулять с собакой утром");
  EXPECT_EQ(store().count<Habit>(), 1U);
}

TEST_F(KeyboardOnlyTest, AGoalIsCreatedEditedAndSaved) {
  QAction* goalsTab = menuItem(QStringLiteral("Цели"));
  ASSERT_NE(goalsTab, nullptr);
  QTest::keySequence(window.get(), goalsTab->shortcut());
  // Right after the tab shows, wherever the focus is.
  press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  auto* picker = opened<GoalTemplatePicker>();
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(tabTo([](QWidget* w) { return w->accessibleName() == QStringLiteral("Своя цель"); }));
  press(Qt::Key_Space);
  QTest::qWait(20);  // the picker goes
  scheduler.advance(0.45);
  auto* editor = opened<GoalEditorDialog>();
  ASSERT_NE(editor, nullptr);
  type(QStringLiteral("Выучить испанский"));
  press(Qt::Key_Return);
  ASSERT_EQ(store().count<Goal>(), 1U);
  const auto goal = store().fetchAll<Goal>().front();
  EXPECT_EQ(goal->title(), "Выучить испанский");

  // The list selects the goal as it takes the focus; the page's menu opens
  // the editor.
  activate(window.get());
  ASSERT_TRUE(tabTo([](QWidget* w) { return w->accessibleName() == QStringLiteral("Действия с целью"); }));
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (int presses = 0; presses < 5; ++presses) {
      if (menu->activeAction() != nullptr && menu->activeAction()->text() == QStringLiteral("Изменить")) break;
      QTest::keyClick(menu, Qt::Key_Tab);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  press(Qt::Key_Space);
  editor = opened<GoalEditorDialog>();
  ASSERT_NE(editor, nullptr);
  // The title comes selected, so typing writes it anew.
  type(QStringLiteral("Выучить испанский за год"));
  press(Qt::Key_Return);
  EXPECT_EQ(goal->title(), "Выучить испанский за год");
  EXPECT_EQ(store().count<Goal>(), 1U);
}

}  // namespace
}  // namespace quelto
