// What the keyboard reaches in the real window, beyond the pointer's ways:
// Return answers every alert, an undo gives the focus back to what it took
// back and says its state, rows dragged into order move with Alt+Up and
// Alt+Down and their menus, Return picks a language, a clicked cell of a
// table keeps the keys, Escape and Alt+Left leave a page, the month
// calendar's keys stay in the month, and the Tab stops of a day do not
// follow the pointer.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/calendar/day_sheet.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/calendar/month_calendar_view.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/undo_bar.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/habits/habit_history_view.h"
#include "ui/habits/habits_list_model.h"
#include "ui/habits/habits_list_view.h"
#include "ui/settings/language_picker_view.h"
#include "ui/settings/language_settings_section.h"
#include "ui/settings/settings_screen.h"
#include "ui/stats/stats_order_sheet.h"
#include "ui/stats/stats_screen.h"
#include "ui/today/day_content.h"
#include "ui/today/day_row_frame.h"
#include "ui/today/pinned_goals_row.h"
#include "ui/today/row_parts.h"
#include "ui/today/today_screen.h"

namespace quelto {
namespace {

using test::activate;
using test::HeardNotices;
using test::press;
using test::settle;
using test::describe;
using test::WindowFixture;

QWidget* focus() { return QApplication::focusWidget(); }

// The shown widget of type T in any window.
template <class T>
T* shown() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* self = qobject_cast<T*>(top); self != nullptr && self->isVisible()) return self;
    for (T* each : top->findChildren<T*>()) {
      if (each->isVisible()) return each;
    }
  }
  return nullptr;
}

// Opens `target`'s menu as the menu key does and picks `item`; whether the
// menu held it. `offered` receives the items the menu showed.
bool pickFromMenu(QWidget* target, QPoint at, const QString& item, QStringList* offered = nullptr) {
  bool found = false;
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (offered != nullptr && !action->isSeparator()) offered->append(action->text());
      if (!found && action->text() == item) {
        found = true;
        action->trigger();
      }
    }
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  settle();
  return found;
}

// The titles of the active habits in their stored order.
std::vector<std::string> storedOrder(WindowFixture& f) {
  auto habits = f.context().fetchAll<Habit>();
  std::sort(habits.begin(), habits.end(), [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  std::vector<std::string> titles;
  for (const auto& habit : habits) titles.push_back(habit->title());
  return titles;
}

class KeyboardReachTest : public ::testing::Test, public WindowFixture {
 public:
  void showTab(AppTab tab) {
    router().setTab(tab);
    settle();
    ASSERT_TRUE(activate(window.get()));
  }
  TodayScreen* todayScreen() { return window->findChild<TodayScreen*>(); }
  // An item of Today's «Ещё» menu.
  QAction* moreItem(const QString& text) {
    for (QToolButton* button : todayScreen()->findChildren<QToolButton*>()) {
      if (button->accessibleName() != QStringLiteral("Ещё") || button->menu() == nullptr) continue;
      for (QAction* action : button->menu()->actions()) {
        if (action->text() == text) return action;
      }
    }
    return nullptr;
  }
  // The last words a screen reader was given, once some came after `before`.
  std::string heardAfter(std::size_t before) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.words.size() > before; }, 2000)) << "nothing was said";
    return heard.words.size() > before ? heard.words.back() : std::string();
  }

  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  HeardNotices heard;
};

// Every alert, notice and question the one builder makes has a default
// button: Return and keypad Enter close the alert of a failed save as
// Space does.
TEST_F(KeyboardReachTest, ReturnAndKeypadEnterAnswerTheAlertOfAFailedSave) {
  open();
  const struct {
    const char* name;
    const char* failure;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } kCases[] = {
      {"Return, changes", kProgressSaveFailed.data(), Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter, changes", kProgressSaveFailed.data(), Qt::Key_Enter, Qt::KeypadModifier},
      {"Return, settings", kSettingsSaveFailed.data(), Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter, settings", kSettingsSaveFailed.data(), Qt::Key_Enter, Qt::KeypadModifier},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    notifications.post(std::string(c.failure));
    QMessageBox* alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      return alert != nullptr && alert->isVisible() && alert->isAncestorOf(focus());
    }));
    press(c.key, c.modifiers);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 1000))
        << "the alert is still open";
    if (QWidget* still = QApplication::activeModalWidget()) still->close();
    settle();
  }
}

// After an undo, by the bar's «Отменить» with the keyboard or the pointer,
// the focus is back on the mark whose change was taken back, and its state
// now is said; each way twice in a row.
TEST_F(KeyboardReachTest, AnUndoGivesTheFocusBackToTheMarkAndSaysItsState) {
  addHabit("Зарядка");
  addHabit("Чтение");
  open();
  showTab(AppTab::today);
  const auto undoButton = [this]() -> QAbstractButton* {
    for (UndoBar* bar : window->findChildren<UndoBar*>()) {
      if (bar->isVisible() && !bar->message().isEmpty()) return bar->findChild<QAbstractButton*>();
    }
    return nullptr;
  };
  const struct {
    const char* name;
    bool keyboard;
  } kCases[] = {{"keys", true}, {"keys again", true}, {"pointer", false}, {"pointer again", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QAbstractButton* mark = markOf("Чтение");
    ASSERT_NE(mark, nullptr);
    if (c.keyboard) {
      mark->setFocus(Qt::TabFocusReason);
      press(Qt::Key_Space);
    } else {
      QTest::mouseClick(mark, Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return undoButton() != nullptr; }, 2000));
    ASSERT_EQ(markOf("Чтение")->accessibleName().toStdString(), "Чтение: Выполнено");
    const std::size_t before = heard.words.size();
    QAbstractButton* undo = undoButton();
    if (c.keyboard) {
      undo->setFocus(Qt::TabFocusReason);
      press(Qt::Key_Space);
    } else {
      QTest::mouseClick(undo, Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus() == markOf("Чтение"); }, 2000)) << describe(focus());
    EXPECT_EQ(markOf("Чтение")->accessibleName().toStdString(), "Чтение: Пока не отмечено");
    EXPECT_EQ(heardAfter(before), "Чтение: Пока не отмечено");
    // The bar has gone before the next round.
    EXPECT_TRUE(QTest::qWaitFor([&] { return undoButton() == nullptr; }, 2000));
    QTest::qWait(QApplication::doubleClickInterval());
  }
}

// Today's rows move with Alt+Up and Alt+Down on any of their controls and
// with their menu, are stored in the drag's order and say their new place;
// at an end the key does nothing.
TEST_F(KeyboardReachTest, TodaysRowsMoveWithTheKeysAndTheirMenu) {
  addHabit("Зарядка");
  addHabit("Чтение");
  addHabit("Прогулка");
  open();
  showTab(AppTab::today);
  using Order = std::vector<std::string>;
  const struct {
    const char* name;
    bool menu;
    int step;
    Order order;
    const char* said;  // null: nothing moves
  } kSteps[] = {
      {"Alt+Down", false, 1, {"Зарядка", "Прогулка", "Чтение"}, "«Чтение»: место 3 из 3"},
      {"Alt+Down at the end", false, 1, {"Зарядка", "Прогулка", "Чтение"}, nullptr},
      {"Alt+Up", false, -1, {"Зарядка", "Чтение", "Прогулка"}, "«Чтение»: место 2 из 3"},
      {"Alt+Up again", false, -1, {"Чтение", "Зарядка", "Прогулка"}, "«Чтение»: место 1 из 3"},
      {"Alt+Up at the top", false, -1, {"Чтение", "Зарядка", "Прогулка"}, nullptr},
      {"the menu's «Опустить ниже»", true, 1, {"Зарядка", "Чтение", "Прогулка"}, "«Чтение»: место 2 из 3"},
      {"the menu's «Поднять выше»", true, -1, {"Чтение", "Зарядка", "Прогулка"}, "«Чтение»: место 1 из 3"},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    QAbstractButton* mark = markOf("Чтение");
    ASSERT_NE(mark, nullptr);
    mark->setFocus(Qt::TabFocusReason);
    const std::size_t before = heard.words.size();
    if (step.menu) {
      QWidget* frame = mark;
      while (frame != nullptr && qobject_cast<DayRowFrame*>(frame) == nullptr) frame = frame->parentWidget();
      ASSERT_NE(frame, nullptr);
      const QString item = step.step < 0 ? QStringLiteral("Поднять выше") : QStringLiteral("Опустить ниже");
      ASSERT_TRUE(pickFromMenu(frame, frame->rect().center(), item));
    } else {
      press(step.step < 0 ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
    }
    settle();
    EXPECT_EQ(storedOrder(*this), step.order);
    if (step.said != nullptr) {
      EXPECT_EQ(heardAfter(before), step.said);
    } else {
      QTest::qWait(50);
      EXPECT_EQ(heard.words.size(), before) << "a move that did not happen was announced";
    }
    EXPECT_EQ(focus(), markOf("Чтение")) << describe(focus());
  }
}

// «Все привычки и архив» and the statistics' block order sheet move their
// rows with Alt+Up and Alt+Down and with a row's menu, as the drag does,
// and say the new place.
TEST_F(KeyboardReachTest, ListsDraggedIntoOrderMoveWithTheKeysAndTheirMenu) {
  addHabit("Зарядка");
  addHabit("Чтение");
  addHabit("Прогулка");
  open();
  showTab(AppTab::today);
  QAction* allHabits = moreItem(QStringLiteral("Все привычки и архив"));
  ASSERT_NE(allHabits, nullptr);
  allHabits->trigger();
  settle();
  auto* page = shown<HabitsListView>();
  ASSERT_NE(page, nullptr);
  QListView* list = page->activeList();
  list->setFocus(Qt::TabFocusReason);
  list->setCurrentIndex(list->model()->index(0, 0));
  std::size_t before = heard.words.size();
  press(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(storedOrder(*this), (std::vector<std::string>{"Чтение", "Зарядка", "Прогулка"}));
  EXPECT_EQ(list->currentIndex().row(), 1);
  EXPECT_EQ(heardAfter(before), "«Зарядка»: место 2 из 3");
  before = heard.words.size();
  press(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(storedOrder(*this), (std::vector<std::string>{"Зарядка", "Чтение", "Прогулка"}));
  EXPECT_EQ(heardAfter(before), "«Зарядка»: место 1 из 3");
  QStringList offered;
  const QRect last = list->visualRect(list->model()->index(2, 0));
  ASSERT_TRUE(pickFromMenu(list->viewport(), last.center(), QStringLiteral("Поднять выше"), &offered));
  EXPECT_FALSE(offered.contains(QStringLiteral("Опустить ниже"))) << "the last row offers no move down";
  EXPECT_EQ(storedOrder(*this), (std::vector<std::string>{"Зарядка", "Прогулка", "Чтение"}));

  showTab(AppTab::stats);
  auto* stats = window->findChild<StatsScreen*>();
  ASSERT_NE(stats, nullptr);
  std::vector<StatsBlock> left;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "the sheet" : "the sheet opened again");
    stats->editOrder();
    settle();
    auto* sheet = shown<StatsOrderSheet>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(activate(sheet));
    const std::vector<StatsBlock> was = sheet->shownOrder();
    if (round > 0) {
      EXPECT_EQ(was, left) << "the order was not stored";
    }
    sheet->list()->setFocus(Qt::TabFocusReason);
    sheet->list()->setCurrentRow(0);
    before = heard.words.size();
    press(Qt::Key_Down, Qt::AltModifier);
    std::vector<StatsBlock> expected = was;
    std::swap(expected[0], expected[1]);
    EXPECT_EQ(sheet->shownOrder(), expected);
    EXPECT_EQ(sheet->list()->currentRow(), 1);
    EXPECT_EQ(heardAfter(before), "«" + sheet->list()->item(1)->text().toStdString() + "»: место 2 из 6");
    const QRect second = sheet->list()->visualItemRect(sheet->list()->item(1));
    ASSERT_TRUE(pickFromMenu(sheet->list()->viewport(), second.center(), QStringLiteral("Поднять выше")));
    EXPECT_EQ(sheet->shownOrder(), was);
    ASSERT_TRUE(activate(sheet));
    sheet->list()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down, Qt::AltModifier);
    left = sheet->shownOrder();
    sheet->accept();
    settle();
  }
}

// The language picker picks the focused row on Return and keypad Enter,
// as on Space.
TEST_F(KeyboardReachTest, ReturnPicksTheFocusedLanguage) {
  open();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Return}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
    router().setShowSettings(true);
    settle();
    auto* section = shown<LanguageSettingsSection>();
    ASSERT_NE(section, nullptr);
    section->openPicker();
    settle();
    auto* picker = shown<LanguagePickerView>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(activate(picker));
    auto* row = picker->findChild<QAbstractButton*>(QStringLiteral("followSystemRow"));
    ASSERT_NE(row, nullptr);
    row->setFocus(Qt::TabFocusReason);
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return shown<LanguagePickerView>() == nullptr; }, 1000)) << "not picked";
    if (auto* still = shown<LanguagePickerView>()) still->reject();
    for (int rounds = 0; rounds < 3 && QApplication::activeModalWidget() != nullptr; ++rounds) {
      QApplication::activeModalWidget()->close();
      settle();
    }
  }
}

// A click on a cell of the calendar's daily table leaves the keyboard on
// that cell: the next Space marks it again rather than opening anything.
TEST_F(KeyboardReachTest, AClickedCellOfTheDailyTableKeepsTheKeys) {
  addHabit("Зарядка");
  open();
  showTab(AppTab::calendar);
  auto* screen = window->findChild<CalendarScreen*>();
  ASSERT_NE(screen, nullptr);
  screen->setMode(CalendarScreenModel::Mode::grid);
  QTest::qWait(50);
  auto* grid = window->findChild<HabitGridView*>();
  ASSERT_NE(grid, nullptr);
  const Uuid id = grid->model().dailyHabits().front()->id();
  const LocalDate yesterday = LocalDate::fromDayNumber(today().dayNumber() - 1);
  for (const LocalDate day : {yesterday, today()}) {
    SCOPED_TRACE(day.dayKey());
    QAbstractButton* cell = grid->dayCell(id, day);
    ASSERT_NE(cell, nullptr);
    const auto state = [&] { return grid->dayCell(id, day)->accessibleDescription().toStdString(); };
    const std::string before = state();
    QTest::mouseClick(cell, Qt::LeftButton);
    settle();
    cell = grid->dayCell(id, day);
    ASSERT_NE(state(), before) << "the click marked nothing";
    EXPECT_EQ(focus(), cell) << describe(focus());
    press(Qt::Key_Space);
    settle();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Space opened a sheet";
  }
}

// Escape and Alt+Left leave a page of Today (a habit's history, the list of
// all habits, a goal's page) as its back button does, each twice.
TEST_F(KeyboardReachTest, EscapeAndAltLeftLeaveAPage) {
  addHabit("Зарядка");
  const auto goal = addGoal("Выучить испанский", "steps");
  goal->setPinnedOrder(0);
  context().save();
  open();
  showTab(AppTab::today);
  const auto dayRow = [this] { return todayScreen()->dayContent()->findChild<QWidget*>(QStringLiteral("open")); };
  const struct {
    const char* name;
    std::function<void()> open;
    std::function<QWidget*()> page;
  } kPages[] = {
      {"a habit's history", [&] { QTest::mouseClick(dayRow(), Qt::LeftButton); },
       [] { return shown<HabitHistoryView>(); }},
      {"all habits", [&] { moreItem(QStringLiteral("Все привычки и архив"))->trigger(); },
       [] { return shown<HabitsListView>(); }},
      {"a goal's page",
       [&] {
         auto* pinned = window->findChild<PinnedGoalsRow*>();
         QTest::mouseClick(pinned->findChild<OpenArea*>(), Qt::LeftButton);
       },
       [] { return shown<GoalDetailView>(); }},
  };
  for (const auto& page : kPages) {
    for (const auto& [keyName, key, modifiers] :
         {std::tuple{"Escape", Qt::Key_Escape, Qt::KeyboardModifiers(Qt::NoModifier)},
          std::tuple{"Alt+Left", Qt::Key_Left, Qt::KeyboardModifiers(Qt::AltModifier)},
          std::tuple{"Escape again", Qt::Key_Escape, Qt::KeyboardModifiers(Qt::NoModifier)}}) {
      SCOPED_TRACE(std::string(page.name) + ", " + keyName);
      page.open();
      settle();
      QWidget* shownPage = page.page();
      ASSERT_NE(shownPage, nullptr);
      ASSERT_FALSE(dayRow()->isVisible());
      // The keyboard on the page: its last control in the order of Tab.
      QWidget* last = nullptr;
      for (QWidget* w = shownPage->nextInFocusChain(); w != shownPage; w = w->nextInFocusChain()) {
        if (shownPage->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) last = w;
      }
      ASSERT_NE(last, nullptr);
      last->setFocus(Qt::TabFocusReason);
      press(key, modifiers);
      settle();
      EXPECT_TRUE(QTest::qWaitFor([&] { return dayRow()->isVisible(); }, 1000)) << "still on the page";
    }
  }
}

// The month calendar's Home and End go to the month's first and last day;
// Left and Right go a day in the language's reading order and never leave
// the month, right to left too.
TEST(KeyboardReachMonthTest, TheMonthCalendarsKeysStayInTheMonth) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
    std::int64_t from;
    Qt::Key key;
    std::int64_t to;
  } kCases[] = {
      {"Home", "ru_RU", "ru", 11, Qt::Key_Home, 1},
      {"End", "ru_RU", "ru", 11, Qt::Key_End, 31},
      {"Left on the first day", "ru_RU", "ru", 1, Qt::Key_Left, 1},
      {"Right on the last day", "ru_RU", "ru", 31, Qt::Key_Right, 31},
      {"Arabic: Right on the first day", "ar_SA@numbers=latn", "ar", 1, Qt::Key_Right, 1},
      {"Arabic: Left on the first day", "ar_SA@numbers=latn", "ar", 1, Qt::Key_Left, 2},
      {"Arabic: Right", "ar_SA@numbers=latn", "ar", 12, Qt::Key_Right, 11},
      {"Arabic: Left on the last day", "ar_SA@numbers=latn", "ar", 31, Qt::Key_Left, 31},
      {"Arabic: End", "ar_SA@numbers=latn", "ar", 11, Qt::Key_End, 31},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    const test::ScopedLanguageEnvironment scope(c.locale, {c.language});
    test::storeLanguageIn(f.settings, c.locale, {c.language});
    f.addHabit("Зарядка");
    f.open();
    f.router().setTab(AppTab::calendar);
    settle();
    ASSERT_TRUE(activate(f.window.get()));
    auto* screen = f.window->findChild<CalendarScreen*>();
    ASSERT_NE(screen, nullptr);
    screen->setMode(CalendarScreenModel::Mode::calendar);
    QTest::qWait(50);
    auto* month = screen->findChild<MonthCalendarView*>();
    ASSERT_NE(month, nullptr);
    const auto day = [month](std::int64_t number) -> QWidget* {
      for (MonthDayButton* button : month->dayButtons()) {
        if (button->isVisible() && button->cell().day.day() == number) return button;
      }
      return nullptr;
    };
    ASSERT_NE(day(c.from), nullptr);
    day(c.from)->setFocus(Qt::TabFocusReason);
    press(c.key);
    EXPECT_EQ(focus(), day(c.to)) << describe(focus());
  }
}

// The day sheet's Tab stops are the same wherever the pointer rests, and
// each is named.
TEST_F(KeyboardReachTest, TheDaySheetsTabStopsDoNotFollowThePointer) {
  addHabit("Зарядка");
  addHabit("Чтение");
  open();
  showTab(AppTab::calendar);
  auto* screen = window->findChild<CalendarScreen*>();
  ASSERT_NE(screen, nullptr);
  screen->setMode(CalendarScreenModel::Mode::calendar);
  QTest::qWait(50);
  auto* month = screen->findChild<MonthCalendarView*>();
  ASSERT_NE(month, nullptr);
  for (MonthDayButton* button : month->dayButtons()) {
    if (button->isVisible() && button->cell().day == today()) {
      QTest::mouseClick(button, Qt::LeftButton);
      break;
    }
  }
  settle();
  auto* sheet = shown<DaySheet>();
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(activate(sheet));
  // The stops Tab goes through, once round the sheet.
  const auto stops = [sheet] {
    std::vector<QWidget*> seen;
    QWidget* start = focus();
    for (int i = 0; i < 80; ++i) {
      press(Qt::Key_Tab);
      if (focus() == start || focus() == nullptr || focus()->window() != sheet) break;
      seen.push_back(focus());
    }
    return seen;
  };
  const std::vector<QWidget*> away = stops();
  for (QWidget* stop : away) {
    const auto* button = qobject_cast<QAbstractButton*>(stop);
    EXPECT_FALSE(stop->accessibleName().isEmpty() && (button == nullptr || button->text().isEmpty()))
        << "an unnamed stop: " << describe(stop);
  }
  const auto frames = sheet->findChildren<DayRowFrame*>();
  ASSERT_FALSE(frames.isEmpty());
  for (DayRowFrame* frame : {frames.front(), frames.back()}) {
    const QPointF at = QRectF(frame->rect()).center();
    QEnterEvent enter(at, frame->mapTo(sheet, at), frame->mapToGlobal(at));
    QApplication::sendEvent(frame, &enter);
    ASSERT_TRUE(frame->quickButtonsShown());
    EXPECT_EQ(stops(), away) << "the row under the pointer changed the stops";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frame, &leave);
  }
}

}  // namespace
}  // namespace quelto
