// The keyboard's path through the real window: Tab stops only at what a
// person can use, each with its name, in the order the screen is read, and
// assistive technology lists them in that order too; Return presses a
// focused button; the calendar's table moves with the arrow keys.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "app/window_fixture.h"
#include "operations/habit_day_marking.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/components/app_router.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_history_view.h"

namespace quelto {
namespace {

using test::activate;
using test::press;

using test::WindowFixture;

QWidget* focus() { return QApplication::focusWidget(); }

std::string describe(QWidget* w) {
  std::string out = w->metaObject()->className();
  const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
  if (!name.isEmpty()) out += " «" + name.toStdString() + "»";
  if (!w->objectName().isEmpty()) out += " #" + w->objectName().toStdString();
  return out;
}

// Every stop of the Tab key in the active window, once each, from the
// focused widget on.
std::vector<QWidget*> tabStops() {
  std::vector<QWidget*> stops;
  if (focus() == nullptr) press(Qt::Key_Tab);
  for (int presses = 0; presses < 400 && focus() != nullptr; ++presses) {
    if (!stops.empty() && focus() == stops.front()) break;
    if (std::find(stops.begin(), stops.end(), focus()) != stops.end()) {
      ADD_FAILURE() << "Tab goes round without " << describe(stops.front());
      break;
    }
    stops.push_back(focus());
    press(Qt::Key_Tab);
  }
  return stops;
}

// Where `w` is drawn in its window (pages are scrolled to their tops
// first, so that what lies below the fold is measured below it).
QRect placeOf(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// Whether what lies in `b` is read before what lies in `a`: `b` wholly
// above `a`, or beside it on the side a line starts from.
bool readBefore(const QRect& b, const QRect& a, bool rightToLeft) {
  if (b.y() + b.height() <= a.y() + 1) return true;
  if (a.y() + a.height() <= b.y() + 1) return false;
  return rightToLeft ? b.x() + 1 >= a.x() + a.width() : b.x() + b.width() <= a.x() + 1;
}

// Whether the stop `b` is read before the stop `a`. A screen is read row
// by row within each part of it: two panes side by side are read one after
// the other, so the parts compared are the two children of the innermost
// widget holding both, and a widget holding another is read first.
bool readBefore(QWidget* b, QWidget* a, bool rightToLeft) {
  if (a == b) return false;
  if (b->isAncestorOf(a)) return true;
  if (a->isAncestorOf(b)) return false;
  std::vector<QWidget*> aboveA;
  for (QWidget* w = a; w != nullptr; w = w->parentWidget()) aboveA.push_back(w);
  QWidget* partB = b;
  for (QWidget* w = b->parentWidget(); w != nullptr; partB = w, w = w->parentWidget()) {
    const auto common = std::find(aboveA.begin(), aboveA.end(), w);
    if (common == aboveA.end()) continue;
    QWidget* partA = *(common - 1);
    return readBefore(placeOf(partB), placeOf(partA), rightToLeft);
  }
  return false;
}

// The widgets of the accessible tree under `element`, in its order.
void treeOrder(QAccessibleInterface* element, std::vector<QWidget*>& out, int depth = 0) {
  if (element == nullptr || !element->isValid() || depth > 80) return;
  if (auto* widget = qobject_cast<QWidget*>(element->object())) out.push_back(widget);
  for (int i = 0; i < element->childCount(); ++i) treeOrder(element->child(i), out, depth + 1);
}

void checkWindowKeys(bool rightToLeft = false) {
  QWidget* window = QApplication::activeWindow();
  ASSERT_NE(window, nullptr);
  std::vector<QWidget*> stops = tabStops();
  ASSERT_FALSE(stops.empty());
  for (QWidget* stop : stops) {
    SCOPED_TRACE(describe(stop));
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(stop);
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->text(QAccessible::Name).trimmed().isEmpty()) << "a stop that says nothing";
    if (element->role() == QAccessible::ComboBox) {
      EXPECT_NE(element->text(QAccessible::Name), element->text(QAccessible::Value)) << "named by its value";
    }
  }

  for (auto* area : window->findChildren<QAbstractScrollArea*>()) {
    if (qobject_cast<QScrollArea*>(area) == nullptr) continue;
    area->verticalScrollBar()->setValue(0);
  }
  // The round starts at the first stop read.
  const auto first = std::find_if(stops.begin(), stops.end(), [&](QWidget* candidate) {
    return std::none_of(stops.begin(), stops.end(),
                        [&](QWidget* other) { return readBefore(other, candidate, rightToLeft); });
  });
  ASSERT_NE(first, stops.end()) << "no stop is read first";
  std::rotate(stops.begin(), first, stops.end());
  for (std::size_t i = 0; i < stops.size(); ++i) {
    for (std::size_t j = i + 1; j < stops.size(); ++j) {
      EXPECT_FALSE(readBefore(stops[j], stops[i], rightToLeft))
          << describe(stops[j]) << " is read before " << describe(stops[i]) << " but Tab reaches it later";
    }
  }

  // The tree lists the stops in the order Tab takes; the window's tabs are
  // Qt's own element, listed after the page they show.
  std::vector<QWidget*> listed;
  treeOrder(QAccessible::queryAccessibleInterface(window), listed);
  const std::set<QWidget*> stopSet(stops.begin(), stops.end());
  std::vector<QWidget*> treeStops;
  for (QWidget* w : listed) {
    if (stopSet.count(w) != 0 && qobject_cast<QTabBar*>(w) == nullptr &&
        std::find(treeStops.begin(), treeStops.end(), w) == treeStops.end()) {
      treeStops.push_back(w);
    }
  }
  std::vector<QWidget*> tabStopsWithoutTabs;
  for (QWidget* w : stops) {
    if (qobject_cast<QTabBar*>(w) == nullptr) tabStopsWithoutTabs.push_back(w);
  }
  ASSERT_EQ(treeStops.size(), tabStopsWithoutTabs.size()) << "a stop missing from the accessible tree";
  for (std::size_t i = 0; i < treeStops.size(); ++i) {
    EXPECT_EQ(treeStops[i], tabStopsWithoutTabs[i])
        << "place " << i << ": tree " << describe(treeStops[i]) << ", Tab " << describe(tabStopsWithoutTabs[i]);
  }
}

QWidget* shownWindow(const char* className) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->inherits(className)) return top;
  }
  return nullptr;
}

void closeSheets() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible()) dialog->reject();
  }
  QApplication::processEvents();
}

// A window with a habit of each kind, goals of each kind with steps and
// notes, and marks to show.
struct FilledWindow {
  explicit FilledWindow(bool open = true) {
    f.addHabit("Зарядка");
    f.addAmountHabit("Вода", "стаканов", 8);
    const auto reading = f.addHabit("Чтение");
    toggleHabitDay(*reading, LocalDate::fromDayNumber(f.today().dayNumber() - 1), f.today(), f.context(), f.services);
    for (const char* kind : {"steps", "savings", "change", "target", "manual"}) {
      goals[kind] = f.addGoal(std::string("Цель ") + kind, kind);
    }
    auto& steps = goals["steps"];
    for (const char* title : {"Первый", "Второй", "Третий"}) f.addStep(*steps, title);
    steps->setNotes("Заметка");
    f.context().save();
    if (open) f.open();
  }
  WindowFixture f;
  std::map<std::string, std::shared_ptr<Goal>> goals;
};

struct ScreenCase {
  const char* name;
  std::function<void(FilledWindow&)> show;
};

void showTab(FilledWindow& w, AppTab tab) {
  closeSheets();
  w.f.router().setTab(tab);
  ASSERT_TRUE(activate(w.f.window.get()));
}

void showGoal(FilledWindow& w, const char* kind) {
  closeSheets();
  w.f.router().openGoal(w.goals[kind]->id(), std::nullopt);
  ASSERT_TRUE(activate(w.f.window.get()));
}

void showCalendar(FilledWindow& w, CalendarScreenModel::Mode mode) {
  showTab(w, AppTab::calendar);
  w.f.window->findChild<CalendarScreen*>()->setMode(mode);
}

const ScreenCase kScreens[] = {
    {"Today", [](FilledWindow& w) { showTab(w, AppTab::today); }},
    {"calendar month", [](FilledWindow& w) { showCalendar(w, CalendarScreenModel::Mode::calendar); }},
    {"calendar grid", [](FilledWindow& w) { showCalendar(w, CalendarScreenModel::Mode::grid); }},
    {"goals list", [](FilledWindow& w) { showTab(w, AppTab::goals); }},
    {"goal steps", [](FilledWindow& w) { showGoal(w, "steps"); }},
    {"goal savings", [](FilledWindow& w) { showGoal(w, "savings"); }},
    {"goal change", [](FilledWindow& w) { showGoal(w, "change"); }},
    {"goal target", [](FilledWindow& w) { showGoal(w, "target"); }},
    {"goal manual", [](FilledWindow& w) { showGoal(w, "manual"); }},
    {"statistics", [](FilledWindow& w) { showTab(w, AppTab::stats); }},
    {"Settings",
     [](FilledWindow& w) {
       showTab(w, AppTab::today);
       w.f.router().setShowSettings(true);
       QApplication::processEvents();
       QWidget* sheet = QApplication::activeModalWidget();
       ASSERT_NE(sheet, nullptr);
       ASSERT_TRUE(activate(sheet));
     }},
    {"habit editor",
     [](FilledWindow& w) {
       w.f.router().setShowSettings(false);
       showTab(w, AppTab::today);
       press(Qt::Key_N, Qt::ControlModifier);
       QWidget* editor = shownWindow("quelto::HabitEditorDialog");
       ASSERT_NE(editor, nullptr);
       ASSERT_TRUE(activate(editor));
     }},
    {"goal editor",
     [](FilledWindow& w) {
       showGoal(w, "steps");
       auto* page = w.f.window->findChild<GoalDetailView*>();
       ASSERT_NE(page, nullptr);
       page->model().updateSheets([](auto& sheets) { sheets.editing = true; });
       QApplication::processEvents();
       QWidget* editor = page->openSheet();
       ASSERT_NE(editor, nullptr);
       ASSERT_TRUE(activate(editor));
     }},
};

TEST(KeyboardOrderTest, EveryScreenIsReadInTheOrderItIsDrawn) {
  FilledWindow w;
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.name);
    c.show(w);
    QTest::qWait(50);
    checkWindowKeys();
  }
  closeSheets();
}

// Outside dialogs Return and the keypad's Enter press the focused button,
// as Space does.
TEST(KeyboardOrderTest, ReturnPressesTheFocusedButton) {
  FilledWindow w;
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } kCases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier},
      {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    showTab(w, AppTab::today);
    QTest::qWait(50);
    QAbstractButton* add = nullptr;
    for (auto* button : w.f.window->findChildren<QToolButton*>()) {
      if (button->accessibleName() == QStringLiteral("Добавить с настройками") && button->isVisible()) add = button;
    }
    ASSERT_NE(add, nullptr);
    add->setFocus(Qt::TabFocusReason);
    press(c.key, c.modifiers);
    QApplication::processEvents();
    EXPECT_NE(shownWindow("quelto::HabitEditorDialog"), nullptr) << "the button was pressed";
    closeSheets();
  }
}

// The daily table is one stop of Tab, entered at today's cell of the first
// habit; the arrow keys, Home and End move through it, and the focused
// cell is always in view beside the names.
TEST(KeyboardOrderTest, TheArrowKeysMoveThroughTheCalendarTable) {
  FilledWindow w;
  showCalendar(w, CalendarScreenModel::Mode::grid);
  QTest::qWait(50);
  auto* grid = w.f.window->findChild<HabitGridView*>();
  ASSERT_NE(grid, nullptr);
  std::vector<std::shared_ptr<Habit>> habits = grid->model().dailyHabits();
  ASSERT_GE(habits.size(), 2U);
  const LocalDate today = w.f.today();
  const auto cell = [&](std::size_t habit, std::int64_t daysBack) -> QWidget* {
    return grid->dayCell(habits[habit]->id(), LocalDate::fromDayNumber(today.dayNumber() - daysBack));
  };
  const auto name = [&](std::size_t habit) -> QWidget* {
    for (auto* button : grid->findChildren<QPushButton*>()) {
      if (button->accessibleName() == QString::fromStdString(habits[habit]->title())) return button;
    }
    return nullptr;
  };
  const std::vector<QWidget*> stops = tabStops();
  const auto inTable = [&](QWidget* w) { return w == name(0) || w == name(1) || grid->dayScroller()->isAncestorOf(w); };
  EXPECT_EQ(std::count_if(stops.begin(), stops.end(), inTable), 1) << "the table is one stop";
  const auto entry = std::find(stops.begin(), stops.end(), cell(0, 0));
  ASSERT_NE(entry, stops.end()) << "Tab reaches today's cell";
  (*entry)->setFocus(Qt::TabFocusReason);

  const std::int64_t firstShown = today.dayNumber() - grid->model().shownRange().start().dayNumber();
  const struct {
    const char* name;
    Qt::Key key;
    std::function<QWidget*()> focused;
  } kSteps[] = {
      {"Left: the day before", Qt::Key_Left, [&] { return cell(0, 1); }},
      {"Down: the next habit", Qt::Key_Down, [&] { return cell(1, 1); }},
      {"Up: back", Qt::Key_Up, [&] { return cell(0, 1); }},
      {"Home: the habit's name", Qt::Key_Home, [&] { return name(0); }},
      {"Right: the first day shown", Qt::Key_Right,
       [&] { return cell(0, firstShown); }},
      {"End: today, as later days take no mark", Qt::Key_End, [&] { return cell(0, 0); }},
      {"Right at the end stays", Qt::Key_Right, [&] { return cell(0, 0); }},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    press(step.key);
    QWidget* expected = step.focused();
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(focus(), expected) << describe(focus());
    if (grid->dayScroller()->isAncestorOf(expected)) {
      QWidget* view = grid->dayScroller()->viewport();
      EXPECT_TRUE(view->rect().contains(QRect(expected->mapTo(view, QPoint(0, 0)), expected->size())))
          << "the cell is in view";
    }
  }

  // Tab leaves the table and Shift+Tab comes back to where it was left.
  press(Qt::Key_Tab);
  EXPECT_FALSE(inTable(focus()));
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focus(), cell(0, 0));

  // A name opens its habit's history with Return.
  press(Qt::Key_Home);
  press(Qt::Key_Return);
  QApplication::processEvents();
  bool history = false;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    for (auto* page : top->findChildren<HabitHistoryView*>()) history = history || page->isVisible();
  }
  EXPECT_TRUE(history) << "the habit's history opened";
  closeSheets();
}

}  // namespace
}  // namespace quelto
