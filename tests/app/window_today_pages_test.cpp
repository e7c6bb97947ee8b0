// Today's pages as the program shows them: a habit's history, the list of
// all habits and a goal's page stand in the Today tab of the one window,
// over the day, and leave it as it was when a person goes back.
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "domain/interface_language.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/undo_bar.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/goals_screen.h"
#include "ui/goals/steps_block_model.h"
#include "ui/habits/habit_history_view.h"
#include "ui/habits/habit_month_grid.h"
#include "ui/habits/habits_list_view.h"
#include "ui/root/root_view.h"
#include "ui/settings/language_picker_view.h"
#include "ui/settings/language_settings_section.h"
#include "ui/today/day_content.h"
#include "ui/today/pinned_goals_row.h"
#include "ui/today/row_parts.h"
#include "ui/today/today_screen.h"
#include "ui/today/today_screen_model.h"

namespace quelto {
namespace {

using test::settle;

// The lambdas of the tables reach the fixture's helpers: they are public.
class TodayPagesTest : public ::testing::Test, public test::WindowFixture {
 public:
  void SetUp() override {
    habit = addHabit("Зарядка");
    goal = addGoal("Выучить испанский", "steps");
    goal->setPinnedOrder(0);
    step = addStep(*goal, "Найти учебник");
    open();
    router().setTab(AppTab::today);
    settle();
    today = window->findChild<TodayScreen*>();
    ASSERT_NE(today, nullptr);
  }


  // The habit row's title area, which opens the history.
  QWidget* habitRow() const { return today->dayContent()->findChild<QWidget*>(QStringLiteral("open")); }
  // The pinned goal card's upper part, which opens the goal's page.
  QWidget* pinnedCard() const {
    auto* pinned = window->findChild<PinnedGoalsRow*>();
    return pinned != nullptr ? pinned->findChild<OpenArea*>() : nullptr;
  }
  // An item of the toolbar's «Ещё» menu.
  QAction* moreItem(const QString& text) const {
    for (QToolButton* button : today->findChildren<QToolButton*>()) {
      if (button->accessibleName() != QStringLiteral("Ещё") || button->menu() == nullptr) continue;
      for (QAction* action : button->menu()->actions()) {
        if (action->text() == text) return action;
      }
    }
    return nullptr;
  }
  // An item of the window's menus.
  QAction* menuItem(const QString& text) const {
    for (QAction* menu : window->menuBar()->actions()) {
      for (QAction* item : menu->menu()->actions()) {
        if (item->iconText() == text) return item;
      }
    }
    return nullptr;
  }
  // The shown page of type T, wherever it is.
  template <class T>
  static T* shownPage() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      for (T* page : top->findChildren<T*>()) {
        if (page->isVisible()) return page;
      }
    }
    return nullptr;
  }
  // Windows shown besides the main one.
  int otherWindows() const {
    int others = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && top != window.get()) ++others;
    }
    return others;
  }
  static QAbstractButton* backButton(QWidget& page) {
    for (QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
      if (button->isVisible() && button->accessibleName() == QStringLiteral("Назад")) return button;
    }
    return nullptr;
  }
  // Goes back until the day shows.
  void leavePages() {
    for (int pages = 0; pages < 3 && !habitRow()->isVisible(); ++pages) {
      for (QWidget* page : {static_cast<QWidget*>(shownPage<HabitHistoryView>()),
                            static_cast<QWidget*>(shownPage<GoalDetailView>()),
                            static_cast<QWidget*>(shownPage<HabitsListView>())}) {
        if (page != nullptr && today->isAncestorOf(page) && backButton(*page) != nullptr) {
          QTest::mouseClick(backButton(*page), Qt::LeftButton);
          settle();
          break;
        }
      }
    }
  }
  static bool showsText(QWidget& page, const QString& text) {
    for (QLabel* label : page.findChildren<QLabel*>()) {
      if (label->isVisible() && label->text() == text) return true;
    }
    return false;
  }
  LocalDate tomorrow() const { return LocalDate::fromDayNumber(WindowFixture::today().dayNumber() + 1); }
  // The undo bars shown in the main window.
  std::vector<UndoBar*> shownUndoBars() const {
    std::vector<UndoBar*> shown;
    for (UndoBar* bar : window->findChildren<UndoBar*>()) {
      if (bar->isVisible()) shown.push_back(bar);
    }
    return shown;
  }

  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  std::shared_ptr<Habit> habit;
  std::shared_ptr<Goal> goal;
  std::shared_ptr<GoalStep> step;
  TodayScreen* today = nullptr;
};

// Every way to a page opens it in the Today tab of the one window, with its
// title and a back button, over the day; back returns to the day as it was
// left, the day a person moved to included. A link returns to today first.
// Each path is taken twice in a row.
TEST_F(TodayPagesTest, EveryPageStandsInTheTabAndBackReturnsToTheDay) {
  const struct {
    const char* name;
    std::function<void(TodayPagesTest&)> open;
    std::function<QWidget*()> page;
    const char* title;
    bool keepsDay;  // false: the way returns to today
  } kCases[] = {
      {"a habit row", [](TodayPagesTest& t) { QTest::mouseClick(t.habitRow(), Qt::LeftButton); },
       [] { return shownPage<HabitHistoryView>(); }, "История", true},
      {"«Ещё» → «Все привычки и архив»",
       [](TodayPagesTest& t) { t.moreItem(QStringLiteral("Все привычки и архив"))->trigger(); },
       [] { return shownPage<HabitsListView>(); }, "Все привычки", true},
      {"a pinned goal", [](TodayPagesTest& t) { QTest::mouseClick(t.pinnedCard(), Qt::LeftButton); },
       [] { return shownPage<GoalDetailView>(); }, "Цель", true},
      {"a link to the habit",
       [](TodayPagesTest& t) {
         t.window->rootView()->openLink(QStringLiteral("quelto://habit/") +
                                        QString::fromStdString(t.habit->id().toString()));
       },
       [] { return shownPage<HabitHistoryView>(); }, "История", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      // A person moved on to tomorrow, then looks at another tab.
      today->model().selectDay(tomorrow());
      router().setTab(AppTab::stats);
      settle();
      if (c.keepsDay) router().setTab(AppTab::today);
      settle();
      ASSERT_TRUE(habitRow() != nullptr && pinnedCard() != nullptr);
      c.open(*this);
      settle();
      QWidget* page = c.page();
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(page->window(), window.get());
      EXPECT_TRUE(today->isAncestorOf(page));
      EXPECT_EQ(otherWindows(), 0);
      EXPECT_EQ(router().tab(), AppTab::today);
      EXPECT_FALSE(habitRow()->isVisible()) << "the page stands over the day";
      EXPECT_TRUE(showsText(*page, QString::fromUtf8(c.title)));
      QAbstractButton* back = backButton(*page);
      ASSERT_NE(back, nullptr);
      QPointer<QWidget> shown(page);
      QTest::mouseClick(back, Qt::LeftButton);
      settle();
      EXPECT_TRUE(shown.isNull());
      EXPECT_TRUE(habitRow()->isVisible());
      EXPECT_EQ(today->model().shownDay(), c.keepsDay ? tomorrow() : WindowFixture::today());
    }
  }
}

// A pushed page waits in its tab while another tab shows and follows the
// saves made meanwhile; a goal's page leaves when its goal is deleted.
// (Every scene follows a new language and look as a fresh start shows it:
// see WindowFollowTest.)
TEST_F(TodayPagesTest, APageWaitsInTheTabAndFollowsTheStore) {
  QTest::mouseClick(habitRow(), Qt::LeftButton);
  settle();
  QPointer<HabitHistoryView> history = shownPage<HabitHistoryView>();
  ASSERT_NE(history, nullptr);
  router().setTab(AppTab::goals);
  settle();
  habit->setTitle("Зарядка утром");
  services.savePath().saveOrRollback(context());
  router().setTab(AppTab::today);
  settle();
  ASSERT_FALSE(history.isNull());
  EXPECT_TRUE(history->isVisible());
  EXPECT_EQ(history->header().title, "Зарядка утром");
  QTest::mouseClick(backButton(*history), Qt::LeftButton);
  settle();

  QTest::mouseClick(pinnedCard(), Qt::LeftButton);
  settle();
  QPointer<GoalDetailView> page = shownPage<GoalDetailView>();
  ASSERT_NE(page, nullptr);
  context().remove(goal);
  services.savePath().saveOrRollback(context());
  settle();
  EXPECT_TRUE(page.isNull());
  EXPECT_TRUE(habitRow()->isVisible());
  EXPECT_EQ(otherWindows(), 0);
}

// A day command from the menu or a link leaves the pages for the day it
// shows; a new habit opens its editor over the page, which stays.
TEST_F(TodayPagesTest, DayCommandsAndLinksReturnToTheDay) {
  moreItem(QStringLiteral("Все привычки и архив"))->trigger();
  settle();
  ASSERT_NE(shownPage<HabitsListView>(), nullptr);
  menuItem(QStringLiteral("Следующий день"))->trigger();
  settle();
  EXPECT_EQ(shownPage<HabitsListView>(), nullptr);
  EXPECT_TRUE(habitRow()->isVisible());
  EXPECT_EQ(today->model().shownDay(), tomorrow());

  QTest::mouseClick(pinnedCard(), Qt::LeftButton);
  settle();
  ASSERT_NE(shownPage<GoalDetailView>(), nullptr);
  window->rootView()->openLink(QStringLiteral("quelto://habit/") + QString::fromStdString(habit->id().toString()));
  settle();
  EXPECT_EQ(shownPage<GoalDetailView>(), nullptr);
  auto* history = shownPage<HabitHistoryView>();
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->habit(), habit);
  EXPECT_EQ(today->model().shownDay(), WindowFixture::today());

  menuItem(QStringLiteral("Новая привычка"))->trigger();
  settle();
  QWidget* editor = QApplication::activeModalWidget();
  ASSERT_NE(editor, nullptr);
  editor->close();
  settle();
  EXPECT_EQ(shownPage<HabitHistoryView>(), history);
}

// A change made on a page is offered for undo by the tab's own bar, the one
// bar shown: on a habit's history in Today and on a goal's page in either tab.
TEST_F(TodayPagesTest, TheTabsBarOffersTheUndoOfAPage) {
  // 1500 of 2000 recorded today: a tap on the day in the history takes the
  // mark off, with an undo.
  const auto water = addAmountHabit("Вода", "мл", 2000);
  auto mark = std::make_shared<Completion>(Uuid::generate(), water->id(), WindowFixture::today(), clock.now());
  mark->setAmountMilli(1500);
  context().insert(mark);
  services.savePath().saveOrRollback(context());
  settle();
  const struct {
    const char* name;
    std::function<void(TodayPagesTest&)> change;
    const char* message;
  } kCases[] = {
      {"a habit's history in Today",
       [water](TodayPagesTest& t) {
         t.window->rootView()->openLink(QStringLiteral("quelto://habit/") +
                                        QString::fromStdString(water->id().toString()));
         settle();
         auto* page = shownPage<HabitHistoryView>();
         ASSERT_NE(page, nullptr);
         page->setMonth(t.WindowFixture::today());
         page->monthGrid()->click(t.WindowFixture::today());
       },
       "Отметка снята: Вода"},
      {"a goal's page in Today",
       [](TodayPagesTest& t) {
         QTest::mouseClick(t.pinnedCard(), Qt::LeftButton);
         settle();
         auto* page = shownPage<GoalDetailView>();
         ASSERT_NE(page, nullptr);
         page->stepsModel().toggleStep(t.step->id());
       },
       "Шаг выполнен: Найти учебник"},
      {"a goal's page in the goals tab",
       [](TodayPagesTest& t) {
         t.router().openGoal(t.goal->id(), std::nullopt);
         settle();
         auto* page = shownPage<GoalDetailView>();
         ASSERT_NE(page, nullptr);
         page->stepsModel().toggleStep(t.step->id());
       },
       "Шаг снова открыт"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.change(*this);
    settle();
    // After a click the bar waits a double click's time before it comes.
    EXPECT_TRUE(QTest::qWaitFor([this] { return shownUndoBars().size() == 1; }, 2000));
    const auto bars = shownUndoBars();
    ASSERT_EQ(bars.size(), 1U);
    EXPECT_EQ(bars.front()->message(), QString::fromUtf8(c.message));
    QWidget* tab = router().tab() == AppTab::today ? static_cast<QWidget*>(today)
                                                   : static_cast<QWidget*>(window->findChild<GoalsScreen*>());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isAncestorOf(bars.front()));
    for (QWidget* page : {static_cast<QWidget*>(shownPage<HabitHistoryView>()),
                          static_cast<QWidget*>(shownPage<GoalDetailView>())}) {
      if (page != nullptr) {
        EXPECT_FALSE(page->isAncestorOf(bars.front())) << "the tab's bar, not the page's own";
      }
    }
    router().setTab(AppTab::today);
    leavePages();
  }
}

// A language chosen in the picker while a page stands in Today's tab
// remakes every tab under the picker's own click: what the old pages held
// goes only once the click is done, and the window goes on working in the
// new language (the sanitizer run watches for anything used after it went).
TEST_F(TodayPagesTest, ALanguageChosenWhilePagesAreOpenLeavesAWorkingWindow) {
  const struct {
    const char* name;
    std::function<void(TodayPagesTest&)> open;
  } kCases[] = {
      {"the day", [](TodayPagesTest&) {}},
      {"a habit's history", [](TodayPagesTest& t) { QTest::mouseClick(t.habitRow(), Qt::LeftButton); }},
      {"a goal's page", [](TodayPagesTest& t) { QTest::mouseClick(t.pinnedCard(), Qt::LeftButton); }},
      {"all habits", [](TodayPagesTest& t) { t.moreItem(QStringLiteral("Все привычки и архив"))->trigger(); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    setAppLanguage("ru");
    settle();
    today = window->findChild<TodayScreen*>();
    ASSERT_NE(today, nullptr);
    router().setTab(AppTab::today);
    settle();
    c.open(*this);
    settle();
    router().setShowSettings(true);
    settle();
    auto* section = shownPage<LanguageSettingsSection>();
    ASSERT_NE(section, nullptr);
    section->openPicker();
    settle();
    auto* picker = shownPage<LanguagePickerView>();
    if (picker == nullptr) {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* self = qobject_cast<LanguagePickerView*>(top); self != nullptr && self->isVisible()) picker = self;
      }
    }
    ASSERT_NE(picker, nullptr);
    QAbstractButton* english = nullptr;
    for (QAbstractButton* row : picker->findChildren<QAbstractButton*>()) {
      if (row->accessibleName().startsWith(QStringLiteral("English"))) english = row;
    }
    ASSERT_NE(english, nullptr);
    QTest::mouseClick(english, Qt::LeftButton);
    settle();
    EXPECT_EQ(chosenLanguage(), std::optional<std::string>("en"));
    for (int rounds = 0; rounds < 3 && QApplication::activeModalWidget() != nullptr; ++rounds) {
      QApplication::activeModalWidget()->close();
      settle();
    }
    router().setShowSettings(false);
    settle();
    // The window goes on in the new language: its Today shows and paints.
    router().setTab(AppTab::today);
    settle();
    today = window->findChild<TodayScreen*>();
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->isVisible());
    EXPECT_FALSE(window->grab().isNull());
  }
  setAppLanguage("ru");
  settle();
}

}  // namespace
}  // namespace quelto
