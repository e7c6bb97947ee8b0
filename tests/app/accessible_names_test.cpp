// What a screen reader reads on each screen of the real window: every
// element that takes the focus has a name, a picker is named by its label
// rather than its value, and the names hold no invisible direction marks.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "ui/components/accessible_events.h"
#include "store/goal.h"
#include "store/model_context.h"
#include "ui/components/app_router.h"
#include "ui/goals/steps_block.h"
#include "ui/habits/habit_editor_dialog.h"

namespace quelto {
namespace {

using test::WindowFixture;

struct Element {
  QString name;
  QString description;
  QString value;
  QAccessible::Role role;
  bool focusable;
};

void collect(QAccessibleInterface* element, std::vector<Element>& out, int depth = 0) {
  if (element == nullptr || !element->isValid() || depth > 60) return;
  const QAccessible::State state = element->state();
  if (state.invisible) return;
  out.push_back({element->text(QAccessible::Name), element->text(QAccessible::Description),
                 element->text(QAccessible::Value), element->role(),
                 static_cast<bool>(state.focusable)});
  for (int i = 0; i < element->childCount(); ++i) collect(element->child(i), out, depth + 1);
}

// The accessible tree of every window the person sees.
std::vector<Element> shownElements() {
  std::vector<Element> out;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible()) collect(QAccessible::queryAccessibleInterface(top), out);
  }
  return out;
}

// Elements a person works with: buttons, fields and pickers. Containers
// that take the focus are a fault of their own.
bool acts(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      return true;
    default:
      return false;
  }
}

bool hasIsolates(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
}

TEST(AccessibleNamesTest, EveryScreenNamesWhatItOffers) {
  WindowFixture f;
  f.addHabit("Зарядка");
  f.addAmountHabit("Вода", "стаканов", 8000);
  const auto goal = f.addGoal("Марафон", "steps");
  for (const char* title : {"Купить кроссовки", "Пробежать 10 км"}) f.addStep(*goal, title);
  f.open();

  const struct {
    const char* name;
    std::function<void()> show;
    std::vector<QString> expected;  // names read somewhere on the screen
  } kCases[] = {
      {"Today", [&] { f.router().setTab(AppTab::today); },
       {QStringLiteral("Зарядка"), QStringLiteral("Вода"), QStringLiteral("Новая привычка"),
        QStringLiteral("Заметка дня"), QStringLiteral("Добавить 1 (стаканов): Вода"),
        QStringLiteral("Тови: Ожидание")}},
      {"goal page", [&] { f.router().openGoal(goal->id(), std::nullopt); },
       {QStringLiteral("Статус"), QStringLiteral("Заметки")}},
      {"Settings", [&] { f.router().setShowSettings(true); },
       {QStringLiteral("Тема"), QStringLiteral("Тёмный фон"), QStringLiteral("Первый день недели"),
        QStringLiteral("Часовой пояс"), QStringLiteral("Сон Тови")}},
      {"habit editor",
       [&] {
         f.router().setShowSettings(false);
         QApplication::processEvents();
         f.window->activateWindow();
         EXPECT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
         QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : f.window.get();
         QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
       },
       {QStringLiteral("Название"), QStringLiteral("Описание"), QStringLiteral("Как отмечать"),
        QStringLiteral("Повторять"), QStringLiteral("Дата начала"),
        QStringLiteral("Дополнительно: оформление и категория")}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.show();
    QApplication::processEvents();
    std::set<QString> names;
    // Controls that share a name tell which one is which by their
    // descriptions ("Скопировать" beside each command line).
    std::map<QString, std::set<QString>> descriptionsByName;
    std::map<QString, int> controlsByName;
    for (const Element& element : shownElements()) {
      names.insert(element.name);
      if (element.focusable && acts(element.role)) {
        descriptionsByName[element.name].insert(element.description);
        ++controlsByName[element.name];
      }
      SCOPED_TRACE(element.name.toStdString());
      if (element.focusable && acts(element.role)) {
        EXPECT_FALSE(element.name.trimmed().isEmpty()) << "role " << element.role;
      }
      if (element.role == QAccessible::ComboBox) {
        EXPECT_NE(element.name, element.value) << "named by its value";
      }
      EXPECT_FALSE(hasIsolates(element.name));
      if (element.name == QStringLiteral("Дополнительно: оформление и категория")) {
        EXPECT_NE(element.role, QAccessible::CheckBox) << "an expander, not a check box";
      }
    }
    for (const QString& name : c.expected) EXPECT_TRUE(names.count(name)) << name.toStdString();
    for (const auto& [name, count] : controlsByName) {
      EXPECT_EQ(static_cast<int>(descriptionsByName[name].size()), count)
          << count << " controls named «" << name.toStdString() << "» are not told apart";
    }
  }
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* editor = qobject_cast<HabitEditorDialog*>(top)) editor->reject();
  }
}

// The editor's «Дополнительно» expander is read as a button that expands,
// never as a check box: each press is told as "expanded" or "collapsed",
// and it has no checked state that a press would announce.
TEST(AccessibleNamesTest, TheExpanderTellsExpandedAndCollapsedNotChecked) {
  WindowFixture f;
  f.open();
  QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : f.window.get(), Qt::Key_N,
                  Qt::ControlModifier);
  QApplication::processEvents();
  auto* editor = qobject_cast<HabitEditorDialog*>(QApplication::activeModalWidget());
  ASSERT_NE(editor, nullptr);
  QAbstractButton* expander = nullptr;
  for (auto* button : editor->findChildren<QAbstractButton*>()) {
    if (button->text() == QStringLiteral("Дополнительно: оформление и категория")) expander = button;
  }
  ASSERT_NE(expander, nullptr);
  std::vector<std::string> told;
  const auto watch = watchAccessibleEvents([&](QAccessibleEvent& event) {
    if (event.object() != expander) return;
    if (event.type() != QAccessible::StateChanged) {
      told.push_back("event " + std::to_string(event.type()));
      return;
    }
    const QAccessible::State changed = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
    if (changed.checked) told.push_back("checked");
    if (changed.expanded || changed.collapsed) {
      told.push_back(event.accessibleInterface()->state().expanded ? "expanded" : "collapsed");
    }
  });
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(expander);
  const struct {
    const char* name;
    bool expanded;
  } kPresses[] = {{"opened", true}, {"closed", false}};
  for (const auto& press : kPresses) {
    SCOPED_TRACE(press.name);
    expander->setFocus(Qt::TabFocusReason);
    QTest::keyClick(expander, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), press.expanded ? "expanded" : "collapsed");
    const QAccessible::State state = element->state();
    EXPECT_EQ(element->role(), QAccessible::Button);
    EXPECT_TRUE(state.expandable);
    EXPECT_EQ(state.expanded, press.expanded);
    EXPECT_EQ(state.collapsed, !press.expanded);
    EXPECT_FALSE(state.checkable);
    EXPECT_FALSE(state.checked);
  }
  EXPECT_EQ(told, (std::vector<std::string>{"expanded", "collapsed"}));
  editor->reject();
}

// A click on a step's row gives the row the focus, so that Delete can ask
// about its step: the row then says which step it is and whether it is done.
TEST(AccessibleNamesTest, AStepRowClickedSaysItsStep) {
  WindowFixture f;
  const auto goal = f.addGoal("Марафон", "steps");
  const struct {
    const char* title;
    bool done;
    const char* state;
  } kCases[] = {
      {"Купить кроссовки", true, "Выполнен"},
      {"Пробежать 10 км", false, "Не выполнен"},
  };
  for (const auto& c : kCases) f.addStep(*goal, c.title, c.done);
  f.open();
  f.router().openGoal(goal->id(), std::nullopt);
  QApplication::processEvents();

  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    StepRow* row = nullptr;
    for (auto* candidate : f.window->findChildren<StepRow*>()) {
      if (candidate->isVisible() && candidate->content().title == c.title) row = candidate;
    }
    ASSERT_NE(row, nullptr);
    // Clicked twice, the row keeps the focus and its words.
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
      QApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), row);
      QAccessibleInterface* element = QAccessible::queryAccessibleInterface(row);
      ASSERT_NE(element, nullptr);
      EXPECT_EQ(element->text(QAccessible::Name).toStdString(), c.title);
      EXPECT_EQ(element->text(QAccessible::Description).toStdString(), c.state);
    }
  }
}

}  // namespace
}  // namespace quelto
