// Screen pieces as the program shows them: inside the real main window,
// reached the way a person reaches them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "support/language_test_environment.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/appearance_store.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_label.h"
#include "ui/components/word_breaking_label.h"
#include "ui/goals/editor/health_link_row.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/logs/tracker_log_sheet.h"
#include "ui/goals/plan/plan_tracker_row.h"
#include "ui/goals/plan/tracker_history_view.h"
#include "ui/goals/review/weekly_review_section.h"
#include "ui/mascot/tovi_icon.h"
#include "ui/qt_app.h"
#include "ui/settings/news_banner.h"
#include "ui/today/day_summary_card.h"
#include "ui/today/habit_check_row.h"
#include "ui/today/week_strip.h"

namespace quelto {
namespace {

using test::typeInto;
using test::WindowFixture;

// Opens `widget`'s context menu as the menu key does, then chooses its item
// `text`; returns the items the menu showed.
QStringList chooseFromMenu(QWidget& widget, const QString& text) {
  QStringList shown;
  QTimer::singleShot(0, [&shown, text] {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return;
    QAction* chosen = nullptr;
    for (QAction* action : popup->actions()) {
      shown << action->text();
      if (action->text() == text) chosen = action;
    }
    popup->close();
    if (chosen != nullptr) chosen->trigger();
  });
  QContextMenuEvent key(QContextMenuEvent::Keyboard, widget.rect().center(), widget.mapToGlobal(widget.rect().center()));
  QApplication::sendEvent(&widget, &key);
  return shown;
}

// Opens the goal's page in the window's goals tab.
GoalDetailView* openGoalPage(WindowFixture& f, const Goal& goal) {
  f.router().openGoal(goal.id(), std::nullopt);
  QApplication::processEvents();
  return f.window->findChild<GoalDetailView*>();
}

// At the default window size a month's day columns do not fit: the grid
// opens with today's column in view, late in the month too.
TEST(WindowScreensTest, TheHabitGridOpensWithTodayInView) {
  const struct {
    const char* name;
    double now;
  } kCases[] = {{"28 December", 820'152'000}, {"15 December", 819'028'800}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f{Instant(c.now)};
    const auto habit = f.addHabit("Зарядка");
    f.open();
    ASSERT_EQ(f.window->size(), QSize(1100, 760));
    f.router().setTab(AppTab::calendar);
    QApplication::processEvents();
    auto* grid = f.window->findChild<HabitGridView*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->columnWidth() * 31, grid->dayScroller()->viewport()->width()) << "the columns scroll";
    QAbstractButton* cell = grid->dayCell(habit->id(), f.today());
    ASSERT_NE(cell, nullptr);
    // Its whole width is in view (the page may cut it below).
    EXPECT_TRUE(QTest::qWaitFor([cell] { return cell->visibleRegion().boundingRect().width() == cell->width(); }, 1000));
  }
}

// The calendar table's names column grows with the window until a name
// has its one line, and breaks a name only between its words: a word wider
// than the column at the smallest window is cut short, never broken at a
// letter («Morgengymnasti / k»), and the name stays whole in its tooltip and
// for a screen reader.
TEST(WindowScreensTest, TheHabitTableBreaksNamesOnlyBetweenWords) {
  const struct {
    const char* name;
    const char* title;
    QSize window;
    int lines;
    bool cutShort;
  } kCases[] = {
      {"a long word in a large window", "Morgengymnastik", {1400, 1000}, 1, false},
      {"a long word in the smallest window", "Morgengymnastik", {1, 1}, 1, true},
      {"words in the smallest window", "Ausgaben des Tages notieren", {1, 1}, 2, false},
      {"words in a large window", "Ausgaben des Tages notieren", {1400, 1000}, 1, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    f.addHabit(c.title);
    f.open();
    f.window->resize(c.window);
    f.router().setTab(AppTab::calendar);
    QApplication::processEvents();
    auto* grid = f.window->findChild<HabitGridView*>();
    ASSERT_NE(grid, nullptr);
    const QString title = QString::fromUtf8(c.title);
    WordBreakingLabel* name = nullptr;
    for (WordBreakingLabel* each : grid->findChildren<WordBreakingLabel*>()) {
      if (each->isVisible() && each->text() == title) name = each;
    }
    ASSERT_NE(name, nullptr);
    QApplication::processEvents();
    const int line = name->heightForWidth(100'000);
    EXPECT_EQ(name->heightForWidth(name->width()), c.lines * line);
    EXPECT_EQ(name->fontMetrics().horizontalAdvance(title) > name->width() * c.lines, c.cutShort);
    const QWidget* row = name->parentWidget();
    EXPECT_EQ(row->accessibleName(), title);
    EXPECT_TRUE(row->toolTip().startsWith(title)) << row->toolTip().toStdString();
  }
}

// A habit and a goal named by one unbroken word of sixty wide letters, as
// pasted into an editor or restored: every screen that shows the name breaks
// it inside the word (the calendar's table cuts it short) and keeps the rest
// of the page in the window.
TEST(WindowScreensTest, AnUnbrokenLongNameKeepsEveryScreenWhole) {
  WindowFixture f;
  std::string name;
  for (int i = 0; i < 60; ++i) name += "Ш";
  f.addHabit(name);
  const auto goal = f.addGoal(name, "manual");
  f.open();
  const QString word = QString::fromStdString(name.substr(0, 20));
  // Every shown label holding the name ends inside its window.
  const auto namesFit = [&] {
    int shown = 0;
    for (const QLabel* label : f.window->findChildren<QLabel*>()) {
      if (!label->isVisible() || !label->text().contains(word)) continue;
      ++shown;
      const QWidget* top = label->window();
      EXPECT_LE(label->mapTo(top, QPoint(label->width(), 0)).x(), top->width()) << label->metaObject()->className();
    }
    return shown;
  };

  EXPECT_GT(namesFit(), 0);
  for (const QWidget* part : std::initializer_list<const QWidget*>{
           f.window->findChild<WeekStrip*>(), f.window->findChild<DaySummaryCard*>(),
           f.window->findChild<HabitCheckRow*>()}) {
    if (part == nullptr) continue;
    EXPECT_FALSE(part->visibleRegion().isEmpty()) << part->metaObject()->className();
    EXPECT_LE(part->mapTo(f.window.get(), QPoint(part->width(), 0)).x(), f.window->width());
  }
  const AppTab kTabs[] = {AppTab::calendar, AppTab::stats};
  for (const AppTab tab : kTabs) {
    SCOPED_TRACE(static_cast<int>(tab));
    f.router().setTab(tab);
    QApplication::processEvents();
    EXPECT_GT(namesFit(), 0);
  }
  {
    SCOPED_TRACE("goal page");
    ASSERT_NE(openGoalPage(f, *goal), nullptr);
    EXPECT_GT(namesFit(), 0);
  }
  {
    SCOPED_TRACE("the commands of the settings");
    f.router().setShowSettings(true);
    QApplication::processEvents();
    EXPECT_GT(namesFit(), 0);
    f.router().setShowSettings(false);
  }
}

// Every plan action's row opens the value sheet from its menu, whatever its
// control; a health link's row is disconnected from its menu.
TEST(WindowScreensTest, PlanRowsOfferTheirMenus) {
  WindowFixture f;
  const auto goal = f.addGoal("Марафон", "steps");
  auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Растяжка", "", 0, f.clock.now());
  tracker->setStyleRaw("check");
  f.context().insert(tracker);
  f.context().insert(
      std::make_shared<HealthLink>(Uuid::generate(), goal->id(), HealthMetric::steps, HealthRole::action, f.clock.now()));
  f.context().save();
  f.open();
  GoalDetailView* page = openGoalPage(f, *goal);
  ASSERT_NE(page, nullptr);

  auto* row = page->findChild<PlanTrackerRow*>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(chooseFromMenu(*row, QStringLiteral("Записать значение")), QStringList{QStringLiteral("Записать значение")});
  ASSERT_NE(qobject_cast<TrackerLogSheet*>(page->openSheet()), nullptr);
  page->openSheet()->reject();
  QApplication::processEvents();

  auto* health = page->findChild<HealthLinkRow*>();
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(chooseFromMenu(*health->parentWidget(), QStringLiteral("Отключить показатель")),
            (QStringList{QStringLiteral("Изменить"), QStringLiteral("Отключить показатель")}));
  EXPECT_EQ(f.context().count<HealthLink>(), 0u);
  QApplication::processEvents();
  EXPECT_EQ(page->findChild<HealthLinkRow*>(), nullptr);
}

// An entry of a plan action's history opens for correction on a click and on
// Return; a click that extends the selection only selects.
TEST(WindowScreensTest, HistoryEntriesOpenOnAClickAndOnReturn) {
  const struct {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    bool useReturn;
    bool opens;
  } kCases[] = {
      {"a click", Qt::NoModifier, false, true},
      {"Return", Qt::NoModifier, true, true},
      {"a click with Ctrl", Qt::ControlModifier, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    const auto goal = f.addGoal("Марафон", "steps");
    auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Бег", "км", 0, f.clock.now());
    f.context().insert(tracker);
    auto entry = std::make_shared<TrackerLog>(Uuid::generate(), tracker->id(), f.today(), 5000, "парк", f.clock.now());
    f.context().insert(entry);
    f.context().save();
    f.open();
    GoalDetailView* page = openGoalPage(f, *goal);
    ASSERT_NE(page, nullptr);
    page->findChild<PlanTrackerRow*>()->openHistory();
    QApplication::processEvents();
    auto* history = page->window()->findChild<TrackerHistoryView*>();
    ASSERT_NE(history, nullptr);
    QListWidget* list = history->entryList();
    ASSERT_EQ(list->count(), 1);
    const QRect row = list->visualItemRect(list->item(0));
    if (c.useReturn) {
      list->setFocus();
      list->setCurrentRow(0);
      QTest::keyClick(list, Qt::Key_Return);
    } else {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, c.modifiers, row.center());
    }
    ASSERT_EQ(history->openSheet() != nullptr, c.opens);
    if (c.opens) {
      EXPECT_NE(qobject_cast<TrackerLogSheet*>(history->openSheet()), nullptr);
      history->openSheet()->reject();
    }
  }
}

// The news banner: the megaphone on an accent disc, which follows a new
// accent at once, the semibold title over its own line, the outward arrow.
TEST(WindowScreensTest, TheNewsBannerFollowsTheAccent) {
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  WindowFixture f;
  f.open();
  f.router().setTab(AppTab::today);
  QApplication::processEvents();
  auto* banner = f.window->findChild<NewsBanner*>();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->isVisible());
  auto* title = banner->findChild<QLabel*>(QStringLiteral("newsBannerTitle"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font().weight(), QFont::DemiBold);
  auto* detail = banner->findChild<QLabel*>(QStringLiteral("newsBannerDetail"));
  ASSERT_NE(detail, nullptr);
  EXPECT_LT(detail->font().pixelSize(), title->font().pixelSize());
  QStringList symbols;
  for (const SymbolLabel* symbol : banner->findChildren<SymbolLabel*>()) {
    symbols << QString::fromStdString(symbol->symbol());
  }
  EXPECT_TRUE(symbols.contains(QStringLiteral("arrow.up.forward")));

  auto* disc = banner->findChild<QWidget*>(QStringLiteral("newsBannerDisc"));
  ASSERT_NE(disc, nullptr);
  AppearanceStore& appearance = AppearanceStore::shared();
  const AccentTone before = appearance.accentTone();
  for (const AccentTone tone : {AccentTone::sky, AccentTone::rose}) {
    SCOPED_TRACE(static_cast<int>(tone));
    appearance.setAccentTone(tone);
    // Left of the glyph, inside the disc.
    EXPECT_EQ(disc->grab().toImage().pixelColor(6, disc->height() / 2), Color::accent());
  }
  appearance.setAccentTone(before);
}

// The weekly review's line is the mascot's: its icon looks curious while a
// next step is saved for the week, neutral again once it is cleared.
TEST(WindowScreensTest, TheWeekFactMascotFollowsTheSavedNextStep) {
  WindowFixture f;
  const auto goal = f.addGoal("Марафон", "steps");
  f.open();
  GoalDetailView* page = openGoalPage(f, *goal);
  ASSERT_NE(page, nullptr);
  WeeklyReviewSection* review = page->reviewSection();
  ASSERT_NE(review, nullptr);
  ToviIcon* mascot = review->factMascot();
  ASSERT_NE(mascot, nullptr);
  EXPECT_EQ(mascot->request().size, 44);
  EXPECT_FALSE(mascot->request().glowing);
  const struct {
    const char* name;
    QString typed;
    ToviEmotion emotion;
  } kCases[] = {
      {"a next step saved", QStringLiteral("Купить кроссовки"), ToviEmotion::curious},
      {"the step cleared", QString(), ToviEmotion::neutral},
  };
  EXPECT_EQ(mascot->request().emotion, ToviEmotion::neutral);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QPlainTextEdit* field = review->nextStepField();
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeInto(field, c.typed);
    QTest::keyClick(field, Qt::Key_Return);
    // The page hands the review its new inputs on the next turn after a save.
    QApplication::processEvents();
    EXPECT_EQ(goal->reviewNote(review->model().reviewedWeek().start()), c.typed.toStdString());
    EXPECT_EQ(page->reviewSection()->factMascot()->request().emotion, c.emotion);
  }
}

}  // namespace
}  // namespace quelto
