// Where the keyboard lands in the real window: a sheet opens at its first
// control, in view; a switch, a table, a calendar and a group of choices
// move the focus with the arrow keys and keep it in view; Return opens a
// row; a notice that ends its sheet hands the keyboard back to the window;
// Ctrl+Z undoes in the window that offers the undo.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "domain/localization.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/calendar/day_sheet.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/calendar/month_calendar_view.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/segmented_picker.h"
#include "ui/goal_export/goal_export_section.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/editor/goal_template_picker.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/goal_list_model.h"
#include "ui/goals/steps_block.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_editor_pickers.h"
#include "ui/habits/habit_ideas_dialog.h"
#include "ui/habits/habits_list_model.h"
#include "ui/habits/habits_list_view.h"
#include "ui/settings/settings_screen.h"
#include "ui/stats/period_picker.h"
#include "ui/stats/stats_screen.h"
#include "ui/today/today_screen.h"

// Opens calendar files in the test instead of the desktop's calendar.
class CalendarFiles : public QObject {
  Q_OBJECT

 public:
  int opened = 0;

 public slots:
  void open(const QUrl& /*file*/) { ++opened; }
};

namespace quelto {
namespace {

using test::activate;
using test::press;
using test::settle;

using test::describe;
using test::WindowFixture;

QWidget* focus() { return QApplication::focusWidget(); }

// Whether `w` is a button of its dialog's frame: its heading or its row of
// buttons.
bool inFrame(const QWidget* w) {
  for (; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    if (qobject_cast<const DialogButtons*>(w) != nullptr || qobject_cast<const SheetHeading*>(w) != nullptr) {
      return true;
    }
  }
  return false;
}

// Whether every scrolled page that holds `w` shows all of it.
bool inView(QWidget* w) {
  for (QWidget* up = w->parentWidget(); up != nullptr && !up->isWindow(); up = up->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(up);
    if (area == nullptr || area->widget() == nullptr || !area->widget()->isAncestorOf(w)) continue;
    QWidget* view = area->viewport();
    if (!view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size()))) return false;
  }
  return true;
}

QWidget* shownWindow(const char* className) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->inherits(className)) return top;
  }
  return nullptr;
}

void closeSheets() {
  for (int rounds = 0; rounds < 4 && QApplication::activeModalWidget() != nullptr; ++rounds) {
    QApplication::activeModalWidget()->close();
    QApplication::processEvents();
  }
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible()) dialog->reject();
  }
  QApplication::processEvents();
}

class WhereFocusGoesTest : public ::testing::Test, public WindowFixture {
 public:
  void showTab(AppTab tab) {
    closeSheets();
    router().setTab(tab);
    QApplication::processEvents();
    ASSERT_TRUE(activate(window.get()));
  }
  CalendarScreen* calendar(CalendarScreenModel::Mode mode) {
    showTab(AppTab::calendar);
    auto* screen = window->findChild<CalendarScreen*>();
    if (screen != nullptr) screen->setMode(mode);
    QTest::qWait(50);
    return screen;
  }
  // The sheet that has just opened, once it has the keyboard.
  static QWidget* openedSheet(const char* className) {
    QWidget* sheet = shownWindow(className);
    if (sheet != nullptr && !activate(sheet)) return nullptr;
    return sheet;
  }

  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
};

// Each sheet opens with the focus on its first control, where the eye
// starts: in view, never a button of its frame, and Shift+Tab from it goes
// back into the frame.
TEST_F(WhereFocusGoesTest, SheetsOpenAtTheirFirstControlInView) {
  open();
  const struct {
    const char* name;
    std::function<QWidget*(WhereFocusGoesTest&)> show;
  } kCases[] = {
      {"Settings",
       [](WhereFocusGoesTest& t) {
         t.showTab(AppTab::today);
         t.router().setShowSettings(true);
         QApplication::processEvents();
         return openedSheet("quelto::SettingsScreen");
       }},
      {"new goal: the templates",
       [](WhereFocusGoesTest& t) {
         t.showTab(AppTab::goals);
         press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
         return openedSheet("quelto::GoalTemplatePicker");
       }},
      {"new goal: the editor",
       [](WhereFocusGoesTest& t) {
         t.showTab(AppTab::goals);
         press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
         auto* picker = qobject_cast<GoalTemplatePicker*>(openedSheet("quelto::GoalTemplatePicker"));
         if (picker == nullptr) return static_cast<QWidget*>(nullptr);
         picker->findChildren<QPushButton*>().front()->click();
         QApplication::processEvents();
         t.scheduler.advance(0.45);
         return openedSheet("quelto::GoalEditorDialog");
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QWidget* sheet = c.show(*this);
    ASSERT_NE(sheet, nullptr);
    QTest::qWait(20);
    QWidget* first = focus();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(sheet->isAncestorOf(first)) << describe(first);
    EXPECT_FALSE(inFrame(first)) << describe(first);
    EXPECT_TRUE(inView(first)) << describe(first) << " lies out of sight";
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(inFrame(focus())) << describe(first) << " comes after " << describe(focus());
    closeSheets();
  }
}

// A switch is one stop of Tab, at the chosen segment; the arrow keys choose
// the segment drawn beside it and the focus goes along, also where the
// language reads from the right.
TEST(WhereFocusGoesSwitchTest, TheFocusFollowsTheChosenSegmentAndTabLandsOnIt) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
  } kLanguages[] = {
      {"Russian", "ru_RU", "ru"},
      {"Hebrew", "he_IL", "he"},
  };
  const struct {
    const char* name;
    AppTab tab;
    const char* picker;
  } kScreens[] = {
      {"calendar view", AppTab::calendar, "Вид"},
      {"calendar table span", AppTab::calendar, "Период"},
      {"statistics period", AppTab::stats, "Период"},
  };
  for (const auto& l : kLanguages) {
    SCOPED_TRACE(l.name);
    WindowFixture f;
    const test::ScopedLanguageEnvironment scope(l.locale, {l.language});
    test::storeLanguageIn(f.settings, l.locale, {l.language});
    f.addHabit("Зарядка");
    f.open();
    for (const auto& s : kScreens) {
      SCOPED_TRACE(s.name);
      f.router().setTab(s.tab);
      QApplication::processEvents();
      if (std::string(s.name) == "calendar table span") {
        f.window->findChild<CalendarScreen*>()->setMode(CalendarScreenModel::Mode::grid);
      }
      QTest::qWait(50);
      ASSERT_TRUE(activate(f.window.get()));
      SegmentedPicker* picker = nullptr;
      for (auto* each : f.window->findChildren<SegmentedPicker*>()) {
        if (each->isVisible() && each->accessibleName() == QString::fromStdString(localized(s.picker))) picker = each;
      }
      ASSERT_NE(picker, nullptr);
      ASSERT_EQ(picker->count(), 2);
      const auto drawnLeft = [picker] {
        return picker->segment(0)->x() < picker->segment(1)->x() ? picker->segment(0) : picker->segment(1);
      };
      const auto drawnRight = [&] {
        return drawnLeft() == picker->segment(0) ? picker->segment(1) : picker->segment(0);
      };
      const auto inPicker = [picker](QWidget* w) { return w != nullptr && picker->isAncestorOf(w); };
      const auto chosen = [picker] { return picker->segment(picker->selected()); };

      QTest::mouseClick(drawnRight(), Qt::LeftButton);
      QApplication::processEvents();
      ASSERT_EQ(chosen(), drawnRight());
      // Tab comes to the switch from the controls before it.
      for (int presses = 0; presses < 300 && !inPicker(focus()); ++presses) press(Qt::Key_Tab);
      EXPECT_EQ(focus(), chosen()) << "Tab landed on " << describe(focus());
      chosen()->setFocus(Qt::TabFocusReason);
      press(Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_FALSE(inPicker(focus())) << "Shift+Tab stopped at " << describe(focus());
      press(Qt::Key_Tab);
      EXPECT_EQ(focus(), chosen()) << "Tab landed on " << describe(focus());
      // Where the focus is as the choice changes: a screen reader reads the
      // segment it is on.
      QWidget* focusedAsPicked = nullptr;
      const QMetaObject::Connection watch =
          QObject::connect(picker, &SegmentedPicker::picked, picker, [&] { focusedAsPicked = focus(); });

      const struct {
        const char* name;
        Qt::Key key;
        std::function<QAbstractButton*()> expected;
      } kSteps[] = {
          {"Left chooses the segment on the left", Qt::Key_Left, drawnLeft},
          {"Left at the end keeps it", Qt::Key_Left, drawnLeft},
          {"Right chooses the segment on the right", Qt::Key_Right, drawnRight},
          {"Left once more", Qt::Key_Left, drawnLeft},
      };
      for (const auto& step : kSteps) {
        SCOPED_TRACE(step.name);
        focusedAsPicked = nullptr;
        const QAbstractButton* before = chosen();
        press(step.key);
        QApplication::processEvents();
        EXPECT_EQ(chosen(), step.expected());
        EXPECT_EQ(focus(), step.expected()) << "the focus is on " << describe(focus());
        EXPECT_TRUE(step.expected()->isChecked());
        if (chosen() != before) {
          EXPECT_EQ(focusedAsPicked, step.expected()) << "as the choice changed the focus was on "
                                                      << describe(focusedAsPicked);
        }
      }
      QObject::disconnect(watch);
      press(Qt::Key_Tab);
      EXPECT_FALSE(inPicker(focus())) << "Tab stopped at " << describe(focus());
      press(Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(focus(), drawnLeft()) << "Shift+Tab landed on " << describe(focus());
    }
  }
}

// The daily table keeps the focused cell in view as the keys move it, late
// in a month too long for the window: Right from a habit's name goes to the
// month's first day, End back to today.
TEST(WhereFocusGoesTableTest, TheFocusedCellIsAlwaysInView) {
  WindowFixture f(Instant(764'856'000));  // 2025-03-28, noon
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  f.addHabit("Зарядка");
  f.addHabit("Чтение");
  f.open();
  f.window->resize(640, 760);
  f.router().setTab(AppTab::calendar);
  QApplication::processEvents();
  auto* screen = f.window->findChild<CalendarScreen*>();
  ASSERT_NE(screen, nullptr);
  screen->setMode(CalendarScreenModel::Mode::grid);
  QTest::qWait(50);
  auto* grid = f.window->findChild<HabitGridView*>();
  ASSERT_NE(grid, nullptr);
  auto* spans = grid->findChild<SegmentedPicker*>();
  ASSERT_NE(spans, nullptr);
  QTest::mouseClick(spans->segment(1), Qt::LeftButton);
  QTest::qWait(100);
  const auto habits = grid->model().dailyHabits();
  ASSERT_EQ(habits.size(), 2U);
  const LocalDate today = f.today();
  const LocalDate first = grid->model().shownRange().start();
  QWidget* todayCell = grid->dayCell(habits[0]->id(), today);
  QWidget* firstCell = grid->dayCell(habits[0]->id(), first);
  ASSERT_NE(todayCell, nullptr);
  ASSERT_NE(firstCell, nullptr);
  ASSERT_FALSE(inView(firstCell) && inView(todayCell)) << "the window shows the whole month: nothing to scroll";
  todayCell->setFocus(Qt::TabFocusReason);
  const LocalDate yesterday = LocalDate::fromDayNumber(today.dayNumber() - 1);
  const struct {
    const char* name;
    Qt::Key key;
    QWidget* focused;
  } kSteps[] = {
      {"Left: the day before", Qt::Key_Left, grid->dayCell(habits[0]->id(), yesterday)},
      {"Down: the next habit", Qt::Key_Down, grid->dayCell(habits[1]->id(), yesterday)},
      {"Home: the name, then Right: the first day shown", Qt::Key_Home, nullptr},
      {"Right", Qt::Key_Right, grid->dayCell(habits[1]->id(), first)},
      {"End: today", Qt::Key_End, grid->dayCell(habits[1]->id(), today)},
      {"Home, Right and End again", Qt::Key_Home, nullptr},
      {"Right", Qt::Key_Right, grid->dayCell(habits[1]->id(), first)},
      {"Up", Qt::Key_Up, firstCell},
      {"End", Qt::Key_End, todayCell},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    press(step.key);
    QApplication::processEvents();
    if (step.focused == nullptr) continue;
    ASSERT_EQ(focus(), step.focused) << describe(focus());
    EXPECT_TRUE(inView(step.focused)) << "the focused cell is out of sight";
  }
}

// In the month calendar Up and Down go to the same weekday a week before
// or after, and stay at the month's first and last week; Left and Right go
// a day.
TEST_F(WhereFocusGoesTest, TheMonthCalendarsUpAndDownMoveAWeek) {
  addHabit("Зарядка");
  open();
  CalendarScreen* screen = calendar(CalendarScreenModel::Mode::calendar);
  ASSERT_NE(screen, nullptr);
  auto* month = screen->findChild<MonthCalendarView*>();
  ASSERT_NE(month, nullptr);
  const auto day = [month](std::int64_t number) -> QWidget* {
    for (MonthDayButton* button : month->dayButtons()) {
      if (button->isVisible() && button->cell().day.day() == number) return button;
    }
    return nullptr;
  };
  const struct {
    const char* name;
    std::int64_t from;
    Qt::Key key;
    std::int64_t to;
  } kCases[] = {
      {"Down", 11, Qt::Key_Down, 18},
      {"Up", 18, Qt::Key_Up, 11},
      {"Up in the first week", 3, Qt::Key_Up, 3},
      {"Down in the last week", 27, Qt::Key_Down, 27},
      {"Right", 11, Qt::Key_Right, 12},
      {"Left", 11, Qt::Key_Left, 10},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QWidget* from = day(c.from);
    ASSERT_NE(from, nullptr);
    from->setFocus(Qt::TabFocusReason);
    press(c.key);
    EXPECT_EQ(focus(), day(c.to)) << describe(focus());
  }
}

// The habit editor's icons, colours and categories are each one stop of
// Tab, at the chosen one; the arrow keys move through the group to the
// tile drawn beside, also where the language reads from the right.
TEST(WhereFocusGoesGroupsTest, EachGroupOfChoicesIsOneTabStopMovedThroughWithTheArrows) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
  } kLanguages[] = {
      {"Russian", "ru_RU", "ru"},
      {"Hebrew", "he_IL", "he"},
  };
  for (const auto& l : kLanguages) {
    SCOPED_TRACE(l.name);
    WindowFixture f;
    const test::ScopedLanguageEnvironment scope(l.locale, {l.language});
    test::storeLanguageIn(f.settings, l.locale, {l.language});
    f.open();
    press(Qt::Key_N, Qt::ControlModifier);
    auto* editor = qobject_cast<HabitEditorDialog*>(shownWindow("quelto::HabitEditorDialog"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(activate(editor));
    auto* more = editor->findChild<QPushButton*>(QStringLiteral("appearanceToggle"));
    ASSERT_NE(more, nullptr);
    more->click();
    QApplication::processEvents();
    // The unit's chips show only for a habit that counts an amount.
    ChipRows* categories = nullptr;
    for (auto* chips : editor->findChildren<ChipRows*>()) {
      if (chips->isVisible()) categories = chips;
    }
    const struct {
      const char* name;
      QWidget* group;
      std::function<bool(QAbstractButton*)> chosen;
    } kGroups[] = {
        {"icons", editor->findChild<IconGrid*>(), [](QAbstractButton* b) { return b->isChecked(); }},
        {"colours", editor->findChild<ColorSwatches*>(), [](QAbstractButton* b) { return b->isChecked(); }},
        // None is chosen yet: the first.
        {"categories", categories, [categories](QAbstractButton* b) {
           return b == categories->findChildren<QAbstractButton*>().front();
         }},
    };
    for (const auto& g : kGroups) {
      SCOPED_TRACE(g.name);
      ASSERT_NE(g.group, nullptr);
      const QList<QAbstractButton*> cells = g.group->findChildren<QAbstractButton*>();
      ASSERT_GE(cells.size(), 2);
      // One round of Tab through the whole sheet.
      std::vector<QWidget*> stops;
      editor->findChild<QLineEdit*>(QStringLiteral("habitTitle"))->setFocus(Qt::TabFocusReason);
      QWidget* start = focus();
      for (int presses = 0; presses < 400; ++presses) {
        press(Qt::Key_Tab);
        if (focus() == start) break;
        if (g.group->isAncestorOf(focus())) stops.push_back(focus());
      }
      ASSERT_EQ(stops.size(), 1U) << "stops in the group, the first " << describe(stops.empty() ? nullptr : stops[0]);
      auto* stop = qobject_cast<QAbstractButton*>(stops.front());
      ASSERT_NE(stop, nullptr);
      EXPECT_TRUE(g.chosen(stop)) << "Tab lands on " << describe(stop);
      // Along the row the stop stands in, away from its edge and back.
      stop->setFocus(Qt::TabFocusReason);
      QAbstractButton* rightmost = stop;
      for (QAbstractButton* cell : cells) {
        if (cell->y() == stop->y() && cell->x() > rightmost->x()) rightmost = cell;
      }
      const Qt::Key away = rightmost == stop ? Qt::Key_Left : Qt::Key_Right;
      press(away);
      QWidget* moved = focus();
      ASSERT_TRUE(g.group->isAncestorOf(moved)) << describe(moved);
      EXPECT_EQ(moved->y(), stop->y());
      EXPECT_EQ(moved->x() > stop->x(), away == Qt::Key_Right) << "the arrow went the other way";
      press(away == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right);
      EXPECT_EQ(focus(), stop);
    }
    editor->reject();
    QApplication::processEvents();
  }
}

// In a list of rows to choose from, Return and the keypad's Enter open the
// focused row as Space does.
TEST_F(WhereFocusGoesTest, ReturnOpensTheFocusedRow) {
  open();
  const struct {
    const char* name;
    std::function<QWidget*(WhereFocusGoesTest&)> show;
    const char* opens;
  } kLists[] = {
      {"goal templates",
       [](WhereFocusGoesTest& t) {
         t.showTab(AppTab::goals);
         press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
         return openedSheet("quelto::GoalTemplatePicker");
       },
       "quelto::GoalEditorDialog"},
      {"habit ideas",
       [](WhereFocusGoesTest& t) {
         t.showTab(AppTab::today);
         t.window->findChild<TodayScreen*>()->model().openIdeas();
         QApplication::processEvents();
         return openedSheet("quelto::HabitIdeasDialog");
       },
       "quelto::HabitEditorDialog"},
      {"period to compare with",
       [](WhereFocusGoesTest& t) {
         t.showTab(AppTab::stats);
         t.window->findChild<StatsScreen*>()->chooseTarget();
         QApplication::processEvents();
         return openedSheet("quelto::PeriodPicker");
       },
       nullptr},
  };
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } kKeys[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier},
      {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
  };
  for (const auto& list : kLists) {
    for (const auto& k : kKeys) {
      SCOPED_TRACE(std::string(list.name) + ", " + k.name);
      const QPointer<QWidget> sheet = list.show(*this);
      ASSERT_NE(sheet, nullptr);
      QPushButton* row = nullptr;
      for (QPushButton* each : sheet->findChildren<QPushButton*>()) {
        // The ideas' category chips scroll the list; the rows come after them.
        const bool chip = each->objectName() == QStringLiteral("categoryChip");
        if (row == nullptr && each->isVisible() && !inFrame(each) && !chip) row = each;
      }
      ASSERT_NE(row, nullptr);
      row->setFocus(Qt::TabFocusReason);
      press(k.key, k.modifiers);
      QApplication::processEvents();
      scheduler.advance(0.45);
      QApplication::processEvents();
      EXPECT_TRUE(!sheet || !sheet->isVisible()) << "the row did not open";
      if (list.opens != nullptr) {
        EXPECT_NE(shownWindow(list.opens), nullptr);
      }
      closeSheets();
    }
  }
}

// A notice that ends its sheet's work («Добавить в календарь» and the
// notice that follows) gives the keyboard back to the window once both
// have closed: the window's shortcuts work again at once.
TEST_F(WhereFocusGoesTest, ANoticeThatEndsItsSheetGivesTheKeyboardBackToTheWindow) {
  CalendarFiles files;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &files, "open");
  const auto goal = addGoal("Отпуск", "steps");
  open();
  const struct {
    const char* name;
    Qt::Key key;
  } kCases[] = {{"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    router().setTab(AppTab::goals);
    router().openGoal(goal->id(), std::nullopt);
    QApplication::processEvents();
    ASSERT_TRUE(activate(window.get()));
    auto* section = window->findChild<GoalExportSection*>();
    ASSERT_NE(section, nullptr);
    QPushButton* toCalendar = section->findChildren<QPushButton*>().value(0);
    ASSERT_NE(toCalendar, nullptr);
    bool noticed = false;
    QTimer::singleShot(0, [&] {
      auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (sheet == nullptr || !activate(sheet)) return;
      QTimer::singleShot(0, [&] {
        auto* notice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (notice == nullptr || !activate(notice)) return;
        noticed = true;
        press(c.key);
      });
      sheet->findChild<QPushButton*>(QStringLiteral("goalExportAdd"))->click();
    });
    toCalendar->click();
    ASSERT_TRUE(noticed);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    ASSERT_NE(focus(), nullptr);
    EXPECT_TRUE(window->isAncestorOf(focus())) << describe(focus());
    press(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(router().tab(), parseTabOrder(settings.get(kTabOrder))[2]) << "Ctrl+3 did nothing";
  }
  EXPECT_EQ(files.opened, 2);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Ctrl+Z undoes a change in the window that offers its undo: in the day
// sheet as its own «Отменить» does, on a goal's page in Today, and on
// Today with the focus in the empty quick field, which has nothing of its
// own to undo.
TEST_F(WhereFocusGoesTest, CtrlZUndoesWhereTheUndoIsOffered) {
  // A habit and a step for each case, so that each case starts unmarked.
  std::vector<std::shared_ptr<Habit>> habits;
  for (const char* title : {"Зарядка", "Чтение", "Прогулка"}) habits.push_back(addHabit(title));
  const auto goal = addGoal("Переезд", "steps");
  const auto step = addStep(*goal, "Собрать коробки");
  addStep(*goal, "Вызвать грузчиков");  // one step stays open: no question whether the goal is reached
  open();
  const auto daySheet = [](WhereFocusGoesTest& t) -> QWidget* {
    CalendarScreen* screen = t.calendar(CalendarScreenModel::Mode::calendar);
    screen->openDay(t.today());
    QApplication::processEvents();
    DaySheet* sheet = screen->daySheet();
    return sheet != nullptr && activate(sheet) ? sheet : nullptr;
  };
  const auto habitMark = [&habits](std::size_t index) {
    return [&habits, index](QWidget* where) -> QAbstractButton* {
      QWidget* row = where->findChild<QWidget*>(QString::fromStdString(habits[index]->id().toString()));
      return row != nullptr ? row->findChild<QAbstractButton*>(QStringLiteral("mark")) : nullptr;
    };
  };
  const auto marked = [this, &habits](std::size_t index) {
    return [this, &habits, index] {
      const auto marks = context().fetchAll<Completion>();
      return std::any_of(marks.begin(), marks.end(),
                         [&](const auto& mark) { return mark->habitID() == habits[index]->id(); });
    };
  };
  const struct {
    const char* name;
    std::function<QWidget*(WhereFocusGoesTest&)> show;
    std::function<QAbstractButton*(QWidget*)> mark;
    std::function<bool()> done;
    bool focusOnTheMark;
  } kCases[] = {
      {"day sheet, focus in its quick field", daySheet, habitMark(0), marked(0), false},
      {"day sheet, focus on the mark", daySheet, habitMark(1), marked(1), true},
      {"Today, focus in its quick field",
       [](WhereFocusGoesTest& t) -> QWidget* {
         t.showTab(AppTab::today);
         return t.window->findChild<TodayScreen*>();
       },
       habitMark(2), marked(2), false},
      {"a goal's page in Today, focus on the step",
       [&goal](WhereFocusGoesTest& t) -> QWidget* {
         t.showTab(AppTab::today);
         t.window->findChild<TodayScreen*>()->model().openGoal(goal);
         QApplication::processEvents();
         auto* page = t.window->findChild<TodayScreen*>()->findChild<GoalDetailView*>();
         return page != nullptr && page->isVisible() && activate(t.window.get()) ? page : nullptr;
       },
       [&step](QWidget* where) -> QAbstractButton* {
         auto* steps = where->findChild<StepsBlock*>();
         StepRow* row = steps != nullptr ? steps->row(step->id()) : nullptr;
         return row != nullptr ? row->checkButton() : nullptr;
       },
       [&step] { return step->isDone(); }, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QWidget* where = c.show(*this);
    ASSERT_NE(where, nullptr);
    QAbstractButton* mark = c.mark(where);
    ASSERT_NE(mark, nullptr);
    if (auto* quick = where->findChild<QWidget*>(QStringLiteral("quickAdd"))) {
      ASSERT_NE(quick->findChild<QLineEdit*>(), nullptr);
      quick->findChild<QLineEdit*>()->setFocus(Qt::MouseFocusReason);
    }
    QTest::mouseClick(mark, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(c.done()) << "the click marked nothing";
    if (c.focusOnTheMark) mark->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(c.done()) << "Ctrl+Z in " << describe(focus()) << " undid nothing";
    closeSheets();
  }
}

// A habit or goal just created has the keyboard on its row, where the
// sheet that made it was opened from, and is said to be added: not on a
// button of the window's header.
TEST_F(WhereFocusGoesTest, ANewHabitOrGoalHasTheFocusAndIsSaid) {
  addHabit("Зарядка");
  const test::HeardNotices heard;
  open();
  const auto created = [this](const std::string& title) -> std::shared_ptr<Habit> {
    for (const auto& habit : context().fetchAll<Habit>()) {
      if (habit->title() == title) return habit;
    }
    return nullptr;
  };
  const auto saveEditor = [](const QString& title) {
    auto* editor = qobject_cast<HabitEditorDialog*>(openedSheet("quelto::HabitEditorDialog"));
    if (editor == nullptr) return false;
    QTest::keyClicks(focus(), title);
    press(Qt::Key_Return);
    settle();
    return true;
  };
  const struct {
    const char* name;
    std::function<void(WhereFocusGoesTest&)> open;
    const char* title;
    // Whether the focus is on the new habit's row.
    std::function<bool(const Habit&)> onRow;
  } kCases[] = {
      {"Today, Ctrl+N",
       [](WhereFocusGoesTest& t) {
         t.showTab(AppTab::today);
         press(Qt::Key_N, Qt::ControlModifier);
       },
       "Run",
       [this](const Habit& habit) {
         for (QWidget* row : window->findChildren<QWidget*>(QString::fromStdString(habit.id().toString()))) {
           if (row->isVisible() && (row == focus() || row->isAncestorOf(focus()))) return true;
         }
         return false;
       }},
      {"all habits, «Добавить»",
       [](WhereFocusGoesTest& t) {
         t.showTab(AppTab::today);
         t.window->findChild<TodayScreen*>()->model().openAllHabits();
         QApplication::processEvents();
         auto* page = t.window->findChild<HabitsListView*>();
         for (auto* button : page->findChildren<QAbstractButton*>()) {
           if (button->isVisible() && button->text() == QStringLiteral("Добавить")) button->click();
         }
       },
       "Read",
       [this](const Habit& habit) {
         auto* page = window->findChild<HabitsListView*>();
         return page != nullptr && focus() == page->activeList() &&
                page->activeModel().habitAt(page->activeList()->currentIndex().row()).get() == &habit;
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.open(*this);
    ASSERT_TRUE(saveEditor(QString::fromUtf8(c.title)));
    const std::string said = std::string("Привычка «") + c.title + "» добавлена.";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.words.empty() && heard.words.back() == said; }, 2000));
    const auto habit = created(c.title);
    ASSERT_NE(habit, nullptr);
    // The window has the keyboard again once the sheet is gone.
    ASSERT_TRUE(activate(window.get()));
    EXPECT_TRUE(c.onRow(*habit)) << describe(focus());
  }

  SCOPED_TRACE("a goal");
  showTab(AppTab::goals);
  press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  auto* picker = qobject_cast<GoalTemplatePicker*>(openedSheet("quelto::GoalTemplatePicker"));
  ASSERT_NE(picker, nullptr);
  picker->findChildren<QPushButton*>().front()->click();
  QApplication::processEvents();
  scheduler.advance(0.45);
  ASSERT_NE(openedSheet("quelto::GoalEditorDialog"), nullptr);
  auto* title = qobject_cast<QLineEdit*>(focus());
  ASSERT_NE(title, nullptr);
  title->selectAll();
  QTest::keyClicks(title, QStringLiteral("Sea trip"));
  press(Qt::Key_Return);
  settle();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !heard.words.empty() && heard.words.back() == "Цель «Sea trip» добавлена."; }, 2000));
  std::shared_ptr<Goal> goal;
  for (const auto& each : context().fetchAll<Goal>()) {
    if (each->title() == "Sea trip") goal = each;
  }
  ASSERT_NE(goal, nullptr);
  ASSERT_TRUE(activate(window.get()));
  auto* list = qobject_cast<QAbstractItemView*>(focus());
  ASSERT_NE(list, nullptr) << describe(focus());
  EXPECT_EQ(list->currentIndex().data(GoalListModel::GoalIdRole).toString().toStdString(), goal->id().toString());
}

}  // namespace
}  // namespace quelto

#include "where_focus_goes_test.moc"
