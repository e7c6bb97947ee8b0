// Sheets, menus and lists over the real window: a sheet that closes leaves
// the page where it was and the keyboard on what opened it; menus, lists
// and sheets open inside the window; the goal editor's pickers are the ones
// its form names.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "domain/localization.h"
#include "operations/habit_day_marking.h"
#include "store/goal.h"
#include "store/habit.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/segmented_picker.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/root/root_model.h"
#include "ui/today/day_row_frame.h"
#include "ui/today/habit_amount_sheet.h"

namespace quelto {
namespace {

using test::activate;
using test::settle;
using test::describe;
using test::WindowFixture;

QString text(const char* source) { return QString::fromStdString(localized(source)); }

// The shown row of Today that names `title`.
DayRowFrame* rowOf(QWidget& window, const std::string& title) {
  for (DayRowFrame* row : window.findChildren<DayRowFrame*>()) {
    if (!row->isVisible()) continue;
    for (const QLabel* label : row->findChildren<QLabel*>()) {
      if (label->text() == QString::fromStdString(title)) return row;
    }
  }
  return nullptr;
}

// The scrolled page that holds `widget`.
QScrollArea* pageOf(QWidget* widget) {
  for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (auto* page = qobject_cast<QScrollArea*>(up)) return page;
  }
  return nullptr;
}

// Clicks the item `item` of the menu that pops up next, as the pointer does.
void clickInNextMenu(const QString& item) {
  QTimer::singleShot(50, [item] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (action->text() == item) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    if (QApplication::activePopupWidget() == menu) menu->close();
  });
}

// The goal page on the screen.
GoalDetailView* shownGoalPage(QWidget& window) {
  for (GoalDetailView* page : window.findChildren<GoalDetailView*>()) {
    if (page->isVisible()) return page;
  }
  return nullptr;
}

// Whether `inner` (global) lies inside `window`'s area on the screen.
bool inside(const QRect& inner, const QWidget& window) { return window.geometry().contains(inner); }

class SheetsAndMenusTest : public ::testing::Test, public WindowFixture {
 public:
  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
};

// The amount sheet, opened from a row's menu by the pointer while the
// keyboard was last in the quick-add field, is filled and closed twice in a
// row: each time the page stays where it was and the keyboard is on the
// row, so the next click lands on the row the eye is on.
TEST_F(SheetsAndMenusTest, ClosingASheetLeavesThePageWhereItWasAndTheFocusOnItsOpener) {
  for (int i = 0; i < 10; ++i) addHabit("Привычка " + std::to_string(i + 1));
  const auto reading = addAmountHabit("Чтение", "страниц", 30000);
  for (int i = 10; i < 14; ++i) addHabit("Привычка " + std::to_string(i + 1));
  open();
  router().setTab(AppTab::today);
  settle();
  auto* quick = window->findChild<QLineEdit*>();
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    if (field->isVisible() && field->accessibleName() == text("Добавить привычку")) quick = field;
  }
  ASSERT_NE(quick, nullptr);
  // The person added a habit there before.
  QTest::mouseClick(quick, Qt::LeftButton);
  QTest::qWait(450);
  DayRowFrame* row = rowOf(*window, "Чтение");
  ASSERT_NE(row, nullptr);
  QScrollArea* page = pageOf(row);
  ASSERT_NE(page, nullptr);
  page->ensureWidgetVisible(row, 0, 120);
  settle();
  ASSERT_GT(page->verticalScrollBar()->value(), 0) << "the day fits the window: nothing to scroll";
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const int scrolled = page->verticalScrollBar()->value();
    QWidget* onRow = row->row();
    // The right button asks for the row's menu, as the desktop does.
    const QPoint at(40, onRow->height() / 2);
    clickInNextMenu(text("Ввести количество…"));
    QTest::mousePress(onRow, Qt::RightButton, {}, at);
    QContextMenuEvent asked(QContextMenuEvent::Mouse, at, onRow->mapToGlobal(at));
    QApplication::sendEvent(onRow, &asked);
    QTest::mouseRelease(onRow, Qt::RightButton, {}, at);
    settle();
    const QPointer<HabitAmountSheet> sheet = qobject_cast<HabitAmountSheet*>(QApplication::activeModalWidget());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(activate(sheet));
    QLineEdit* field = sheet->field();
    field->selectAll();
    QTest::keyClicks(field, QString::number(10 + 10 * round));
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    ASSERT_TRUE(sheet.isNull() || !sheet->isVisible());
    ASSERT_TRUE(activate(window.get()));
    // Longer than any delayed scroll of a field coming into view.
    QTest::qWait(500);
    EXPECT_EQ(fetchDayAmount(*reading, today(), context()), (10 + 10 * round) * 1000);
    EXPECT_EQ(page->verticalScrollBar()->value(), scrolled) << "the page moved under the pointer";
    EXPECT_TRUE(row->isAncestorOf(QApplication::focusWidget())) << describe(QApplication::focusWidget());
  }
}

// A goal page's «•••» menu at the right edge of the smallest window, the
// goal editor's list of kinds and the first launch's language sheet open
// inside the window, wherever the window stands on the screen, also when it
// moves once the sheet is open; the list of
// kinds shows each kind's title whole.
TEST_F(SheetsAndMenusTest, MenusListsAndSheetsOpenInsideTheWindow) {
  const auto goal = addGoal("Пробежать марафон", "change");
  open();
  window->resize(480, 545);
  window->move(40, 30);
  settle();

  router().openGoal(goal->id(), std::nullopt);
  settle();
  QTest::qWait(100);
  GoalDetailView* page = shownGoalPage(*window);
  ASSERT_NE(page, nullptr);
  QToolButton* more = nullptr;
  for (QToolButton* button : window->findChildren<QToolButton*>()) {
    if (button->isVisible() && button->accessibleName() == text("Действия с целью")) more = button;
  }
  ASSERT_NE(more, nullptr);
  QRect menuPlace;
  QTimer::singleShot(50, [&menuPlace] {
    if (QWidget* menu = QApplication::activePopupWidget()) {
      menuPlace = menu->geometry();
      menu->close();
    }
  });
  QTest::mouseClick(more, Qt::LeftButton);
  settle();
  ASSERT_FALSE(menuPlace.isNull());
  EXPECT_TRUE(inside(menuPlace, *window)) << "menu at " << menuPlace.x() << "," << menuPlace.y() << " "
                                          << menuPlace.width() << "×" << menuPlace.height();

  page->model().updateSheets([](GoalDetailModel::Sheets& s) { s.editing = true; });
  settle();
  auto* editor = qobject_cast<GoalEditorDialog*>(page->openSheet());
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(activate(editor));
  EXPECT_TRUE(inside(editor->geometry(), *window));
  QComboBox* kinds = nullptr;
  for (QComboBox* each : editor->findChildren<QComboBox*>()) {
    if (each->isVisible() && each->findText(text("Изменить показатель")) >= 0) kinds = each;
  }
  ASSERT_NE(kinds, nullptr);
  kinds->showPopup();
  settle();
  QWidget* list = kinds->view()->window();
  ASSERT_TRUE(list->isVisible());
  EXPECT_TRUE(inside(list->geometry(), *window));
  for (int row = 0; row < kinds->count(); ++row) {
    SCOPED_TRACE(kinds->itemText(row).toStdString());
    const QModelIndex item = kinds->model()->index(row, 0);
    EXPECT_LE(kinds->view()->sizeHintForIndex(item).width(), kinds->view()->viewport()->width())
        << "the title is cut";
  }
  kinds->hidePopup();
  editor->reject();
  settle();

  // The first launch: the language is chosen in a sheet over the window.
  window.reset();
  (void)settings.set(RootModel::kLanguageChosen, false);
  make();
  window->resize(480, 545);
  window->move(40, 30);
  window->show();
  ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr; }));
  auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  EXPECT_TRUE(inside(chooser->geometry(), *window))
      << "sheet at " << chooser->geometry().y() << ", window at " << window->geometry().y();
  // A desktop places the window only after the sheet has opened: the sheet
  // goes along.
  window->move(300, 200);
  settle();
  EXPECT_TRUE(inside(chooser->geometry(), *window))
      << "sheet at " << chooser->geometry().y() << ", window moved to " << window->geometry().y();
}

// A row's quick buttons show while the pointer is on the row and nowhere
// else, also when the page scrolls under a still pointer, by the wheel or by
// the keys, twice in a row.
TEST_F(SheetsAndMenusTest, QuickButtonsStayWithThePointerAsThePageScrolls) {
  for (int i = 0; i < 16; ++i) addHabit("Привычка " + std::to_string(i + 1));
  open();
  router().setTab(AppTab::today);
  settle();
  QTest::qWait(100);
  DayRowFrame* first = rowOf(*window, "Привычка 3");
  ASSERT_NE(first, nullptr);
  QScrollArea* page = pageOf(first);
  ASSERT_NE(page, nullptr);
  ASSERT_GT(page->verticalScrollBar()->maximum(), 120) << "the day fits the window: nothing to scroll";
  const QPoint at(60, first->height() / 2);
  const QPoint pointer = first->row()->mapToGlobal(at);
  QTest::mouseMove(first->row(), at);
  settle();
  ASSERT_TRUE(first->quickButtonsShown());
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->value() + 2 * first->height() + 20);
    settle();
    QApplication::processEvents();
    int shown = 0;
    DayRowFrame* under = nullptr;
    for (DayRowFrame* row : window->findChildren<DayRowFrame*>()) {
      if (!row->isVisible()) continue;
      shown += row->quickButtonsShown();
      if (row->rect().contains(row->mapFromGlobal(pointer))) under = row;
    }
    EXPECT_LE(shown, 1) << "buttons stay on a row the pointer has left";
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->quickButtonsShown()) << "the row under the pointer shows none";
  }
}

// «Приоритет» and «Направление» are the program's segmented switches: one
// Tab stop each, the arrow keys move the choice, and the choice is what is
// saved; an editor of a goal without steps shows no empty list.
TEST_F(SheetsAndMenusTest, TheGoalEditorsPrioritiesAndDirectionsAreSwitches) {
  const auto goal = addGoal("Сбросить вес", "change");
  goal->setStartMilli(80000);
  goal->setGoalMilli(5000);
  context().save();
  open();
  router().openGoal(goal->id(), std::nullopt);
  settle();
  QTest::qWait(100);
  GoalDetailView* page = shownGoalPage(*window);
  ASSERT_NE(page, nullptr);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    page->model().updateSheets([](GoalDetailModel::Sheets& s) { s.editing = true; });
    settle();
    const QPointer<GoalEditorDialog> editor = qobject_cast<GoalEditorDialog*>(page->openSheet());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(activate(editor));
    EXPECT_FALSE(editor->stepList()->isVisible()) << "an empty list stands on the card";
    const struct {
      const char* name;
      int count;
    } kSwitches[] = {{"Приоритет", 3}, {"Направление", 2}};
    for (const auto& s : kSwitches) {
      SCOPED_TRACE(s.name);
      SegmentedPicker* picker = nullptr;
      for (SegmentedPicker* each : editor->findChildren<SegmentedPicker*>()) {
        if (each->accessibleName() == text(s.name)) picker = each;
      }
      ASSERT_NE(picker, nullptr);
      ASSERT_EQ(picker->count(), s.count);
      ASSERT_GE(picker->selected(), 0);
      int stops = 0;
      for (int i = 0; i < picker->count(); ++i) stops += (picker->segment(i)->focusPolicy() & Qt::TabFocus) != 0;
      EXPECT_EQ(stops, 1);
      // To the first choice, then along to the last.
      picker->segment(picker->selected())->setFocus(Qt::TabFocusReason);
      for (int i = 0; i < picker->count(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
      EXPECT_EQ(picker->selected(), 0);
      for (int i = 1; i < picker->count(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
      EXPECT_EQ(picker->selected(), s.count - 1);
      EXPECT_EQ(QApplication::focusWidget(), picker->segment(s.count - 1));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    ASSERT_TRUE(editor.isNull() || !editor->isVisible()) << "Return saves";
    EXPECT_EQ(goal->priority(), GoalPriority::high);
    EXPECT_EQ(goal->directionRaw(), "increase");
  }
}

}  // namespace
}  // namespace quelto
