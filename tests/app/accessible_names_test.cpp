// What a screen reader reads on each screen and sheet of the real window:
// every element that takes the focus has a name, a field is named by its
// label and a picker by its label rather than its value, nothing is read
// twice or as a plain container, the names hold no invisible direction
// marks, an expander tells expanded or collapsed, and the keyboard starts
// on a screen's first control.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "reminders/reminder_preferences.h"
#include "catalogs/goal_templates.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/components/accessible_events.h"
#include "ui/components/app_router.h"
#include "ui/goal_export/goal_export_section.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/editor/goal_template_picker.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/history_block.h"
#include "ui/goals/steps_block.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habits_list_view.h"
#include "ui/root/root_model.h"
#include "ui/settings/language_settings_section.h"
#include "ui/settings/language_welcome.h"
#include "ui/stats/stats_screen.h"
#include "ui/today/today_screen.h"

namespace quelto {
namespace {

using test::WindowFixture;

struct Element {
  std::string className;
  QString name;
  QString description;
  QString value;
  QAccessible::Role role;
  bool focusable;
  // A stop of the Tab key that keeps the focus itself.
  bool tabStop;
};

bool isTabStop(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr;
}

void collect(QAccessibleInterface* element, std::vector<Element>& out, int depth = 0) {
  if (element == nullptr || !element->isValid() || depth > 60) return;
  const QAccessible::State state = element->state();
  if (state.invisible) return;
  out.push_back({element->object() != nullptr ? element->object()->metaObject()->className() : "",
                 element->text(QAccessible::Name), element->text(QAccessible::Description),
                 element->text(QAccessible::Value), element->role(),
                 static_cast<bool>(state.focusable), isTabStop(element->object())});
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

// Whether `text` holds an invisible direction mark: an isolate, an
// embedding or override, or a single mark.
bool hasIsolates(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    const char16_t code = c.unicode();
    return (code >= 0x2066 && code <= 0x2069) || (code >= 0x202A && code <= 0x202E) || code == 0x200E ||
           code == 0x200F || code == 0x061C;
  });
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
       {QStringLiteral("Зарядка"), QStringLiteral("Вода"), QStringLiteral("Добавить привычку"),
        QStringLiteral("Заметка дня"), QStringLiteral("Добавить 1 (стаканов): Вода"),
        QStringLiteral("Тови: Ожидание")}},
      {"goal page", [&] { f.router().openGoal(goal->id(), std::nullopt); },
       {QStringLiteral("Статус"), QStringLiteral("Заметки")}},
      {"Settings",
       [&] {
         // With the times they show.
         (void)f.settings.set(kQuietEnabled, true);
         (void)f.settings.set(kEveningEnabled, true);
         f.router().setShowSettings(true);
       },
       {QStringLiteral("Тема"), QStringLiteral("Тёмный фон"), QStringLiteral("Первый день недели"),
        QStringLiteral("Часовой пояс"), QStringLiteral("Сон Тови"), QStringLiteral("С"), QStringLiteral("До"),
        QStringLiteral("Время")}},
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

// The placeholder `field` shows while it is empty; empty when it has none.
QString placeholderOf(const QObject* field) {
  if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->placeholderText();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field)) return plain->placeholderText();
  if (const auto* rich = qobject_cast<const QTextEdit*>(field)) return rich->placeholderText();
  if (const auto* box = qobject_cast<const QComboBox*>(field)) return box->placeholderText();
  return {};
}

// Whether `object` is a field a person types into or picks in, and not the
// text part of a picker or a number field (which stands for its whole).
bool isField(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  if (widget == nullptr) return false;
  if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
      if (qobject_cast<const QAbstractSpinBox*>(up) != nullptr || qobject_cast<const QComboBox*>(up) != nullptr) {
        return false;
      }
    }
    return true;
  }
  return qobject_cast<const QPlainTextEdit*>(widget) != nullptr || qobject_cast<const QTextEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr;
}

// Whether a shown label beside `field` names it (its buddy is the field).
bool hasLabel(const QWidget* field) {
  for (const QLabel* label : field->window()->findChildren<QLabel*>()) {
    if (label->buddy() == field && label->isVisible()) return true;
  }
  return false;
}

// The fields shown in every window whose accessible name is missing or is
// only their placeholder, the hint that leaves with the first letter typed
// (a shown label that names the field may read as its placeholder does).
std::vector<std::string> fieldsNamedByPlaceholder() {
  std::vector<std::string> faults;
  std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* element, int depth) {
    if (element == nullptr || !element->isValid() || depth > 60 || element->state().invisible) return;
    QObject* object = element->object();
    if (isField(object) && static_cast<const QWidget*>(object)->isEnabled()) {
      const QString name = element->text(QAccessible::Name).trimmed();
      const QString placeholder = placeholderOf(object).trimmed();
      const auto* widget = static_cast<const QWidget*>(object);
      if (name.isEmpty() || (!placeholder.isEmpty() && name == placeholder && !hasLabel(widget))) {
        faults.push_back(std::string(object->metaObject()->className()) + " in " +
                         static_cast<const QWidget*>(object)->window()->metaObject()->className() + " named «" +
                         name.toStdString() + "», placeholder «" + placeholder.toStdString() + "»");
      }
    }
    for (int i = 0; i < element->childCount(); ++i) walk(element->child(i), depth + 1);
  };
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible()) walk(QAccessible::queryAccessibleInterface(top), 0);
  }
  return faults;
}

void closeDialogs() {
  for (int round = 0; round < 3; ++round) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible()) dialog->reject();
    }
    QApplication::processEvents();
  }
}

// A window with a habit of each kind, a goal of each kind with a step, a
// plan action and an entry, and a way to show each of its screens and
// sheets in turn.
struct EveryScreen {
  EveryScreen() {
    f.addHabit("Зарядка");
    water = f.addAmountHabit("Вода", "стаканов", 8000);
    reading = f.addAmountHabit("Чтение", "мин", 30000);
    reading->setTimed(true);
    for (const char* kind : {"steps", "savings", "change", "target", "manual"}) {
      auto goal = f.addGoal(std::string("Цель ") + kind, kind);
      goal->setCurrencyCode("RUB");
      f.addStep(*goal, "Купить билеты");
      f.context().insert(
          std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Занятия", "мин", 0, f.clock.now()));
      f.context().insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), f.today(), 5000, "", f.clock.now()));
      goals[kind] = goal;
    }
    f.context().save();
    f.open();
  }

  GoalDetailView* goalPage(const char* kind) {
    closeDialogs();
    f.router().openGoal(goals[kind]->id(), std::nullopt);
    QApplication::processEvents();
    // The page of the goal shown before goes now, not inside a sheet's loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return f.window->findChild<GoalDetailView*>();
  }
  TodayScreen* today() {
    closeDialogs();
    f.router().setShowSettings(false);
    f.router().setTab(AppTab::today);
    QApplication::processEvents();
    return f.window->findChild<TodayScreen*>();
  }
  void tab(AppTab shown) {
    closeDialogs();
    f.router().setShowSettings(false);
    f.router().setTab(shown);
    QApplication::processEvents();
  }

  // Shows every screen and sheet in turn and runs `check` on each: `check`
  // reads what every shown window offers, traced by the scene's name.
  void visit(const std::function<void()>& check) {
    const auto clickNamed = [](QWidget* window, const QString& name) {
      for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->accessibleName() == name) {
          button->click();
          return;
        }
      }
      ADD_FAILURE() << "no button «" << name.toStdString() << "»";
    };
    const auto goalSheet = [this](const char* kind, std::function<void(GoalDetailModel::Sheets&)> open) {
      return [this, kind, open] {
        GoalDetailView* page = goalPage(kind);
        ASSERT_NE(page, nullptr);
        page->model().updateSheets(open);
      };
    };
    std::vector<std::pair<std::string, std::function<void()>>> scenes = {
        {"Today", [this] { today(); }},
        {"habit ideas", [this] { today()->model().openIdeas(); }},
        {"amount sheet", [this] { today()->model().openAmountEntry(water, f.today()); }},
        {"timer sheet", [this] { today()->model().openTimer(reading); }},
        {"habit editor",
         [this] {
           today();
           QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier);
         }},
        {"amount habit editor", [this] { today()->model().openEditor(water); }},
        {"calendar",
         [this] {
           tab(AppTab::calendar);
           f.window->findChild<CalendarScreen*>()->setMode(CalendarScreenModel::Mode::calendar);
         }},
        {"day sheet", [this] { f.window->findChild<CalendarScreen*>()->openDay(f.today()); }},
        {"calendar table",
         [this] {
           closeDialogs();
           f.window->findChild<CalendarScreen*>()->setMode(CalendarScreenModel::Mode::grid);
         }},
        {"statistics", [this] { tab(AppTab::stats); }},
        {"comparison periods", [this] { f.window->findChild<StatsScreen*>()->targetRow()->click(); }},
        {"goals", [this] { tab(AppTab::goals); }},
        {"settings",
         [this] {
           today();
           f.router().setShowSettings(true);
           QApplication::processEvents();
         }},
        {"time zones",
         [clickNamed] { clickNamed(QApplication::activeModalWidget(), QStringLiteral("Часовой пояс")); }},
        {"languages",
         [this] {
           today();
           f.router().setShowSettings(true);
           QApplication::processEvents();
           QApplication::activeModalWidget()->findChild<LanguageSettingsSection*>()->pickerRequested();
         }},
    };
    const auto tracker = f.context().fetchAll<GoalTracker>().front();
    for (const char* kind : {"steps", "savings", "change", "target", "manual"}) {
      const std::string name = std::string("goal ") + kind;
      scenes.emplace_back(name, [this, kind] { goalPage(kind); });
      scenes.emplace_back(name + " editor", goalSheet(kind, [](auto& s) { s.editing = true; }));
      scenes.emplace_back(name + " entry", goalSheet(kind, [](auto& s) { s.addingLog = true; }));
      scenes.emplace_back(name + " new plan action", goalSheet(kind, [](auto& s) { s.addingTracker = true; }));
      scenes.emplace_back(name + " plan action entry",
                          goalSheet(kind, [tracker](auto& s) { s.trackerForEntry = tracker; }));
      scenes.emplace_back(name + " maintenance", goalSheet(kind, [](auto& s) { s.editingMaintenance = true; }));
    }
    for (const auto& [name, show] : scenes) {
      SCOPED_TRACE(name);
      show();
      QTest::qWait(20);
      check();
    }
    {
      SCOPED_TRACE("goal export");
      auto* section = goalPage("target")->findChild<GoalExportSection*>();
      ASSERT_NE(section, nullptr);
      bool checked = false;
      QTimer::singleShot(0, [&] {
        check();
        checked = true;
        QApplication::activeModalWidget()->close();
      });
      section->findChildren<QPushButton*>().value(0)->click();
      EXPECT_TRUE(checked);
    }
    closeDialogs();
    f.router().setShowSettings(false);
    {
      SCOPED_TRACE("the first start's language");
      WindowFixture first;
      (void)first.settings.set(RootModel::kLanguageChosen, false);
      first.make();
      first.window->show();
      ASSERT_TRUE(QTest::qWaitFor(
          [] { return qobject_cast<LanguageWelcome*>(QApplication::activeModalWidget()) != nullptr; }));
      check();
      closeDialogs();
    }
  }

  WindowFixture f;
  std::shared_ptr<Habit> water;
  std::shared_ptr<Habit> reading;
  std::map<std::string, std::shared_ptr<Goal>> goals;
};

// Every field of every screen and sheet is named by the label that goes
// with it, never by its placeholder alone.
TEST(AccessibleNamesTest, EveryFieldIsNamedByItsLabel) {
  EveryScreen every;
  every.visit([] {
    for (const std::string& fault : fieldsNamedByPlaceholder()) ADD_FAILURE() << fault;
  });
}

// What every screen and sheet offers is read once and as what it is: no
// description that repeats the name (a screen reader reads both), and no
// plain container that the keyboard reaches and that opens something (an
// entry of a goal is a button).
TEST(AccessibleNamesTest, EveryControlIsReadOnceAsWhatItIs) {
  EveryScreen every;
  every.visit([] {
    std::set<std::string> faults;
    for (const Element& element : shownElements()) {
      const QString name = element.name.trimmed();
      if (!name.isEmpty() && name == element.description.trimmed()) {
        faults.insert("«" + name.toStdString() + "» described by its name, role " + std::to_string(element.role));
      }
      if (element.tabStop && (element.role == QAccessible::Client || element.role == QAccessible::Grouping)) {
        faults.insert("«" + name.toStdString() + "» a container the keyboard reaches " + element.className);
      }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
  });
}

// The keyboard starts on the shown screen's first control, which says what
// it is: as the window opens and on the first visit of each tab by its keys,
// not on the page that holds the screen.
TEST(AccessibleNamesTest, TheKeyboardStartsOnTheFirstControlOfTheScreen) {
  WindowFixture f;
  f.addHabit("Зарядка");
  f.open();
  auto* tabs = f.window->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  const auto press = [&](Qt::Key key) {
    return [&f, key] {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : f.window.get(), key, Qt::ControlModifier);
    };
  };
  const struct {
    const char* name;
    std::function<void()> act;
  } kVisits[] = {
      {"the window opens", [] {}},
      {"Ctrl+2", press(Qt::Key_2)},
      {"Ctrl+3", press(Qt::Key_3)},
      {"Ctrl+4", press(Qt::Key_4)},
      {"Ctrl+1, seen before", press(Qt::Key_1)},
  };
  for (const auto& visit : kVisits) {
    SCOPED_TRACE(visit.name);
    visit.act();
    QTest::qWait(20);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QWidget* page = tabs->currentWidget();
    ASSERT_TRUE(page->isAncestorOf(focus)) << focus->metaObject()->className() << " outside the screen";
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(focus);
    EXPECT_TRUE(acts(element->role())) << focus->metaObject()->className() << " role " << element->role();
    EXPECT_FALSE(element->text(QAccessible::Name).trimmed().isEmpty());
    // The first of the screen's stops: one step back leaves the screen.
    QTest::keyClick(focus, Qt::Key_Backtab);
    EXPECT_FALSE(page->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), focus);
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

// An entry of a goal's history is a button: a screen reader offers to press
// it, and pressing it, by its action or by the keys, opens the entry.
TEST(AccessibleNamesTest, AGoalEntryIsAButtonThatOpensIt) {
  WindowFixture f;
  const auto goal = f.addGoal("Вес", "change");
  f.context().insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), f.today(), 79500, "", f.clock.now()));
  f.context().save();
  f.open();
  f.router().openGoal(goal->id(), std::nullopt);
  QApplication::processEvents();
  auto* page = f.window->findChild<GoalDetailView*>();
  ASSERT_NE(page, nullptr);
  const struct {
    const char* name;
    std::function<void(QWidget&, QAccessibleInterface&)> press;
  } kPresses[] = {
      {"its action",
       [](QWidget&, QAccessibleInterface& element) {
         element.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
       }},
      {"Space", [](QWidget& row, QAccessibleInterface&) { QTest::keyClick(&row, Qt::Key_Space); }},
      {"Return", [](QWidget& row, QAccessibleInterface&) { QTest::keyClick(&row, Qt::Key_Return); }},
  };
  for (const auto& press : kPresses) {
    SCOPED_TRACE(press.name);
    LogRow* row = page->findChild<LogRow*>();
    ASSERT_NE(row, nullptr);
    row->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(row);
    EXPECT_EQ(element->role(), QAccessible::Button);
    ASSERT_NE(element->actionInterface(), nullptr);
    EXPECT_TRUE(element->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press.press(*row, *element);
    QApplication::processEvents();
    QDialog* sheet = page->openSheet();
    ASSERT_NE(sheet, nullptr) << "the entry opened";
    sheet->reject();
    QApplication::processEvents();
  }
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

// The last name each element told assistive technology it changed to, as
// Qt's bridge reads it with the event.
struct ToldNames {
  ToldNames()
      : watch(watchAccessibleEvents([this](QAccessibleEvent& event) {
          QAccessibleInterface* element = event.accessibleInterface();
          if (event.type() == QAccessible::NameChanged && element != nullptr) {
            told[event.object()] = element->text(QAccessible::Name);
          }
        })) {}
  std::map<const QObject*, QString> told;
  Subscription watch;
};

// A picker given its choice before its label came told the bus its name,
// empty, as its choice changed: once the label comes, the name it reads is
// told, in every sheet that holds pickers.
TEST(AccessibleNamesTest, EveryPickerLastToldTheNameItReads) {
  WindowFixture f;
  f.addAmountHabit("Вода", "стаканов", 8000);
  const auto goal = f.addGoal("Отпуск", "savings");
  const ToldNames names;
  f.open();
  const auto sheetOf = [] { return QApplication::activeModalWidget(); };
  const struct {
    const char* name;
    std::function<void()> open;
    int pickers;  // at least this many pickers show
  } kSheets[] = {
      {"Settings", [&] { f.router().setShowSettings(true); }, 3},
      {"habit editor",
       [&] {
         f.router().setTab(AppTab::today);
         QApplication::processEvents();
         f.window->findChild<TodayScreen*>()->model().openNewHabit();
       },
       2},
      {"goal editor",
       [&] {
         f.router().openGoal(goal->id(), std::nullopt);
         QApplication::processEvents();
         f.window->findChild<GoalDetailView*>()->model().updateSheets([](auto& s) { s.editing = true; });
       },
       4},
  };
  for (const auto& sheet : kSheets) {
    SCOPED_TRACE(sheet.name);
    sheet.open();
    QTest::qWait(20);
    QWidget* shown = sheetOf();
    ASSERT_NE(shown, nullptr);
    int pickers = 0;
    for (QComboBox* picker : shown->findChildren<QComboBox*>()) {
      if (!picker->isVisible()) continue;
      ++pickers;
      const QString reads = QAccessible::queryAccessibleInterface(picker)->text(QAccessible::Name);
      SCOPED_TRACE(reads.toStdString());
      EXPECT_FALSE(reads.isEmpty());
      const auto told = names.told.find(picker);
      ASSERT_NE(told, names.told.end()) << "its name was never told";
      EXPECT_EQ(told->second.toStdString(), reads.toStdString());
    }
    EXPECT_GE(pickers, sheet.pickers);
    closeDialogs();
    f.router().setShowSettings(false);
    QApplication::processEvents();
  }
}

// Lists are named by what they hold, and a row that explains itself under
// its title reads the explanation as its description.
TEST(AccessibleNamesTest, ListsAreNamedAndRowsReadTheirExplanation) {
  WindowFixture f;
  f.addHabit("Зарядка");
  const auto old = f.addHabit("Старая привычка");
  old->setArchivedFrom(LocalDate(2025, 2, 1));
  f.context().save();
  f.open();

  f.router().setTab(AppTab::today);
  QApplication::processEvents();
  f.window->findChild<TodayScreen*>()->model().openAllHabits();
  QTest::qWait(20);
  auto* all = f.window->findChild<HabitsListView*>();
  ASSERT_NE(all, nullptr);
  const auto nameOf = [](QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
  };
  EXPECT_EQ(nameOf(all->activeList()), "Активные");
  EXPECT_EQ(nameOf(all->archivedList()), "Архив");

  f.router().setTab(AppTab::stats);
  QApplication::processEvents();
  f.window->findChild<StatsScreen*>()->editOrder();
  QTest::qWait(20);
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  auto* order = QApplication::activeModalWidget()->findChild<QAbstractItemView*>();
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(nameOf(order), "Порядок блоков");
  closeDialogs();

  f.router().setTab(AppTab::goals);
  QApplication::processEvents();
  ASSERT_TRUE(test::activate(f.window.get()));
  test::press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::qWait(20);
  auto* picker = qobject_cast<GoalTemplatePicker*>(QApplication::activeModalWidget());
  ASSERT_NE(picker, nullptr);
  int rows = 0;
  for (const GoalTemplate& option : goalTemplates()) {
    SCOPED_TRACE(option.title);
    for (QPushButton* button : picker->findChildren<QPushButton*>()) {
      if (button->accessibleName().toStdString() != option.title) continue;
      ++rows;
      EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description).toStdString(),
                option.summary);
    }
  }
  EXPECT_EQ(rows, static_cast<int>(goalTemplates().size()));
  closeDialogs();
}

// In a right-to-left language the names and descriptions of Today, where
// inserted titles and amounts sit in marks that keep their own direction on
// screen, read without those marks.
TEST(AccessibleNamesTest, RightToLeftTextsReadWithoutDirectionMarks) {
  const struct {
    const char* locale;
    const char* language;
  } kCases[] = {{"he_IL", "he"}, {"ar_SA@numbers=latn", "ar"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    WindowFixture f;
    const test::ScopedLanguageEnvironment scope(c.locale, {c.language});
    test::storeLanguageIn(f.settings, c.locale, {c.language});
    f.addHabit("Read");
    f.addAmountHabit("Water", "стаканов", 8000);
    const auto goal = f.addGoal("Trip", "steps");
    goal->setPinnedOrder(0);
    f.context().save();
    f.addStep(*goal, "Tickets");
    f.open();
    f.router().setTab(AppTab::today);
    QTest::qWait(20);
    int read = 0;
    for (const Element& element : shownElements()) {
      if (element.name.isEmpty()) continue;
      ++read;
      EXPECT_FALSE(hasIsolates(element.name)) << element.className << " «" << element.name.toStdString() << "»";
      EXPECT_FALSE(hasIsolates(element.description))
          << element.className << " «" << element.description.toStdString() << "»";
    }
    EXPECT_GT(read, 20);
    f.window.reset();
  }
}

// The tab row reads as the tab it shows: each change of tab tells the new
// name, so a screen reader does not call it by the tab left.
TEST(AccessibleNamesTest, TheTabRowTellsTheTabItShows) {
  WindowFixture f;
  f.open();
  auto* tabs = f.window->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  QWidget* row = tabs->tabBar();
  const ToldNames names;
  for (const Qt::Key key : {Qt::Key_2, Qt::Key_3, Qt::Key_1}) {
    test::press(key, Qt::ControlModifier);
    QTest::qWait(20);
    const QString reads = QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name);
    SCOPED_TRACE(reads.toStdString());
    ASSERT_EQ(reads, tabs->tabText(tabs->currentIndex()));
    const auto told = names.told.find(row);
    ASSERT_NE(told, names.told.end()) << "its name was never told";
    EXPECT_EQ(told->second.toStdString(), reads.toStdString());
  }
}

}  // namespace
}  // namespace quelto
