// The real window in languages written each way: what runs along the text
// runs the way the language reads.

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "domain/date_texts.h"
#include "domain/localization.h"
#include "operations/habit_day_marking.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "support/files.h"
#include "support/language_test_environment.h"
#include "support/visual_text.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/colors.h"
#include "ui/components/ink_label.h"
#include "ui/components/readable_ink.h"
#include "ui/goals/goal_list_model.h"
#include "ui/components/undo_bar.h"
#include "ui/pixels.h"
#include "ui/stats/daily_chart_card.h"

namespace quelto {
namespace {

// The statistics' daily chart runs the way the week strip and the calendar
// beside it do: right to left, today's bar stands left of yesterday's and
// the scale stands on the right.
TEST(RightToLeftWindowTest, TheDailyChartRunsTheWayTheLanguageReads) {
  const struct {
    const char* locale;
    const char* language;
    bool rightToLeft;
  } kCases[] = {
      {"ru_RU", "ru", false},
      {"en_US", "en", false},
      {"he_IL", "he", true},
      {"ar_SA@numbers=latn", "ar", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    test::WindowFixture f;
    const test::ScopedLanguageEnvironment scope(c.locale, {c.language});
    test::storeLanguageIn(f.settings, c.locale, {c.language});
    const auto habit = f.addHabit("Бег");
    const LocalDate yesterday = LocalDate::fromDayNumber(f.today().dayNumber() - 1);
    toggleHabitDay(*habit, yesterday, f.today(), f.context(), f.services);
    f.open();
    f.router().setTab(AppTab::stats);
    QApplication::processEvents();
    auto* card = f.window->findChild<DailyChartCard*>();
    ASSERT_NE(card, nullptr);
    auto* view = card->findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    QChart* chart = view->chart();
    ASSERT_NE(chart, nullptr);
    QBarSet* bars = nullptr;
    for (QAbstractSeries* series : chart->series()) {
      if (auto* barSeries = qobject_cast<QBarSeries*>(series); barSeries != nullptr && !barSeries->barSets().empty()) {
        bars = barSeries->barSets().front();
      }
    }
    ASSERT_NE(bars, nullptr);
    std::optional<int> done;
    for (int i = 0; i < bars->count(); ++i) {
      if (bars->at(i) > 99) done = i;
    }
    ASSERT_TRUE(done.has_value());
    ASSERT_EQ(bars->selectedBars().size(), 1);
    const int today = bars->selectedBars().front();
    EXPECT_EQ(today, c.rightToLeft ? *done - 1 : *done + 1);
    const auto vertical = chart->axes(Qt::Vertical);
    ASSERT_FALSE(vertical.empty());
    EXPECT_EQ(vertical.front()->alignment(), c.rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    f.window.reset();
  }
}

// The file dialog Qt draws reads like the window around it: its folder
// path left to right in a right-to-left language, and its files' dates,
// sizes and types as the interface language writes them, not as the
// system's locale (here C) does.
TEST(RightToLeftWindowTest, TheFileDialogReadsLikeTheWindow) {
  const struct {
    const char* locale;
    const char* language;
    // The size and the type of a JSON file of 4055 bytes.
    const char* size;
    const char* type;
  } kCases[] = {
      {"he_IL", "he", "3.96 KiB", "מסמך JSON"},
      {"ar_SA@numbers=latn", "ar", "3.96 KiB", "مستند JSON"},
      {"de_DE", "de", "3,96 KiB", "JSON-Dokument"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    test::WindowFixture f;
    const test::ScopedLanguageEnvironment scope(c.locale, {c.language});
    test::storeLanguageIn(f.settings, c.locale, {c.language});
    const test::TempFolder folder;
    const auto file = folder.path() / "copy.json";
    test::writeText(file, "\"" + std::string(4053, 'a') + "\"");
    const Instant changed = Instant::fromUnixSeconds(
        static_cast<double>(QFileInfo(QString::fromStdString(file.string())).lastModified().toSecsSinceEpoch()));
    f.open();
    f.router().setShowSettings(true);
    QApplication::processEvents();
    QPushButton* restore = nullptr;
    for (QPushButton* button : f.window->findChildren<QPushButton*>()) {
      if (button->isVisible() && button->text() == QString::fromStdString(localized("Восстановить из копии"))) {
        restore = button;
      }
    }
    ASSERT_NE(restore, nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QFileDialog* dialog = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<QFileDialog*>(top); found != nullptr && found->isVisible()) dialog = found;
      }
      if (dialog == nullptr) return;
      seen = true;
      auto* path = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
      EXPECT_TRUE(path != nullptr && path->layoutDirection() == Qt::LeftToRight);
      if (path != nullptr) {
        // A painter takes the application's direction, not the combo box's:
        // the path must be drawn the same whichever way the window reads.
        const QImage drawn = path->grab().toImage();
        const Qt::LayoutDirection window = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const QImage leftToRight = path->grab().toImage();
        QGuiApplication::setLayoutDirection(window);
        EXPECT_TRUE(drawn == leftToRight) << "the folder path is drawn right to left";
        // So are the folders in the list that drops down from it, each row
        // drawn as the list draws it.
        const auto drawRow = [path] {
          QImage row(320, 28, QImage::Format_ARGB32);
          row.fill(Qt::white);
          QPainter painter(&row);
          QStyleOptionViewItem option;
          option.initFrom(path->view());
          option.rect = row.rect();
          path->itemDelegate()->paint(&painter, option, path->model()->index(0, 0));
          return row;
        };
        EXPECT_GT(path->count(), 0);
        const QImage listed = drawRow();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const QImage listedLeftToRight = drawRow();
        QGuiApplication::setLayoutDirection(window);
        EXPECT_TRUE(listed == listedLeftToRight) << "the folders in the list are drawn right to left";
      }
      dialog->setViewMode(QFileDialog::Detail);
      dialog->setDirectory(QString::fromStdString(folder.path().string()));
      auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
      EXPECT_NE(list, nullptr);
      if (list != nullptr) {
        const auto columnOf = [list](int column) {
          const QModelIndex root = list->rootIndex();
          return list->model()->rowCount(root) == 0 ? QString()
                                                    : list->model()->index(0, column, root).data().toString();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !columnOf(3).isEmpty(); }));
        EXPECT_EQ(columnOf(1).toStdString(), c.size);
        EXPECT_EQ(columnOf(2).toStdString(), c.type);
        EXPECT_EQ(columnOf(3).toStdString(), dateTimeText(changed, ""));
      }
      dialog->reject();
    });
    restore->click();
    EXPECT_TRUE(seen);
    f.router().setShowSettings(false);
    f.window.reset();
  }
}

// A counter's "+1", on its pinned card's button and in the note each press
// leaves, keeps its sign before the digit right to left, and the note reads
// the way the window does although its only word is the counter's name.
TEST(RightToLeftWindowTest, ACountersPlusOneKeepsItsSignBeforeTheDigit) {
  const struct {
    const char* locale;
    const char* language;
    const char* button;
    const char* note;
  } kCases[] = {
      {"ar_SA@numbers=latn", "ar", "\u2066+1\u2069: \u2068Run\u2069", "\u200F\u2068Run\u2069: \u2066+1\u2069"},
      {"he_IL", "he", "\u2066+1\u2069: \u2068Run\u2069", "\u200F\u2068Run\u2069: \u2066+1\u2069"},
      {"en_US", "en", "+1: Run", "Run: +1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    test::WindowFixture f;
    const test::ScopedLanguageEnvironment scope(c.locale, {c.language});
    test::storeLanguageIn(f.settings, c.locale, {c.language});
    const auto goal = f.addGoal("Marathon", "manual");
    goal->setPinnedOrder(0);
    auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Run", "km", 0, f.clock.now());
    tracker->setStyleRaw("counter");
    f.context().insert(tracker);
    f.context().save();
    f.open();
    f.router().setTab(AppTab::today);
    QApplication::processEvents();
    for (int press = 0; press < 2; ++press) {
      SCOPED_TRACE(press);
      QPushButton* quick = nullptr;
      for (QPushButton* button : f.window->findChildren<QPushButton*>(QStringLiteral("quickAction"))) {
        if (button->isVisible()) quick = button;
      }
      ASSERT_NE(quick, nullptr);
      EXPECT_EQ(quick->text().toStdString(), c.button);
      QTest::mouseClick(quick, Qt::LeftButton);
      QApplication::processEvents();
      // After a click the bar waits a double click's time before it comes.
      const UndoBar* shown = nullptr;
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            for (const UndoBar* bar : f.window->findChildren<UndoBar*>()) {
              if (!bar->message().isEmpty()) shown = bar;
            }
            return shown != nullptr;
          },
          2000));
      EXPECT_EQ(shown->message().toStdString(), c.note);
    }
    EXPECT_EQ(f.context().fetchAll<TrackerLog>().size(), 2U);
  }
}

// The calendar table's line that opens a week stands on the leading edge of
// the week's first day: its left edge left to right, its right edge right
// to left, where that day stands rightmost; never on the edge it shares with
// the last day of the week before.
TEST(RightToLeftWindowTest, TheLineThatOpensAWeekStandsOnItsFirstDay) {
  const struct {
    const char* locale;
    const char* language;
    bool rightToLeft;
  } kCases[] = {
      {"ru_RU", "ru", false},
      {"ar_SA@numbers=latn", "ar", true},
      {"he_IL", "he", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    test::WindowFixture f;
    const test::ScopedLanguageEnvironment scope(c.locale, {c.language});
    test::storeLanguageIn(f.settings, c.locale, {c.language});
    const auto habit = f.addHabit("Run");
    f.open();
    f.router().setTab(AppTab::calendar);
    QApplication::processEvents();
    auto* grid = f.window->findChild<HabitGridView*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->dayCell(habit->id(), f.today()) != nullptr; }));
    const QImage shot = f.window->grab().toImage();
    int measured = 0;
    for (const LocalDate day : grid->model().shownRange().days()) {
      if (!grid->model().startsWeek(day)) continue;
      for (const QWidget* cell : {static_cast<const QWidget*>(grid->dayCell(habit->id(), day)),
                                  static_cast<const QWidget*>(grid->dayTotal(day))}) {
        ASSERT_NE(cell, nullptr);
        // Only what the day columns show now.
        if (cell->visibleRegion().boundingRect() != cell->rect()) continue;
        SCOPED_TRACE(day.dayKey());
        const QRect at(cell->mapTo(f.window.get(), QPoint(0, 0)), cell->size());
        const int y = at.top() + 3;
        const QColor background = shot.pixelColor(at.center().x(), y);
        const QColor line = composited(withOpacity(Color::negative(), 0.6), background);
        const int leading = c.rightToLeft ? at.right() : at.left();
        const int trailing = c.rightToLeft ? at.left() : at.right();
        EXPECT_EQ(test::pixelsNear(shot, line, 6, QRect(leading, at.top(), 1, at.height())), at.height());
        EXPECT_EQ(test::pixelsNear(shot, line, 6, QRect(trailing, at.top(), 1, at.height())), 0);
        ++measured;
      }
    }
    EXPECT_GE(measured, 2);
  }
}

// A text a window shows now, with the direction of the line it is laid out
// in: the program's own labels take the window's, Qt's plain labels their
// text's own, and the titles the rows of the goal list draw the window's.
struct ShownText {
  std::string text;
  bool rightToLeftLine;
  bool goalListRow;
};

std::vector<ShownText> shownTexts(const QWidget& window) {
  const bool rightToLeft = window.layoutDirection() == Qt::RightToLeft;
  std::vector<ShownText> texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window)) continue;
    const bool line = qobject_cast<const InkLabel*>(label) != nullptr ? rightToLeft : label->text().isRightToLeft();
    texts.push_back({label->text().toStdString(), line, false});
  }
  for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
    const auto* goals = qobject_cast<const GoalListModel*>(view->model());
    if (!view->isVisibleTo(&window) || goals == nullptr) continue;
    for (int row = 0; row < goals->rowCount(); ++row) {
      texts.push_back({goals->index(row).data(GoalListModel::ShownTitleRole).toString().toStdString(), rightToLeft, true});
    }
  }
  return texts;
}

// A name reads in one order on every screen: the order its own first strong
// character gives it, as its editor shows it, whichever way the window
// reads. "Yoga يوغا 10" showed as "10 يوغا Yoga" on Today and "iPhone ١٦ برو"
// differently in the goal list than in the texts around it; left to right,
// "يوغا Yoga 10" turned round the same way.
TEST(RightToLeftWindowTest, ANameReadsInOneOrderOnEveryScreen) {
  const struct {
    const char* locale;
    const char* language;
    const char* habit;
    const char* goal;
  } kCases[] = {
      {"ar_SA", "ar", "Yoga يوغا 10", "iPhone ١٦ برو"},
      {"he_IL", "he", "Yoga יוגה 10", "10 Run"},
      {"en_US", "en", "يوغا Yoga 10", "برو iPhone ١٦"},
  };
  const AppTab kScreens[] = {AppTab::today, AppTab::goals, AppTab::calendar, AppTab::stats};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    test::WindowFixture f;
    const test::ScopedLanguageEnvironment scope(c.locale, {c.language});
    test::storeLanguageIn(f.settings, c.locale, {c.language});
    const auto habit = f.addHabit(c.habit);
    toggleHabitDay(*habit, f.today(), f.today(), f.context(), f.services);
    const auto goal = f.addGoal(c.goal, "steps");
    f.addStep(*goal, c.habit);
    f.open();
    for (const AppTab screen : kScreens) {
      SCOPED_TRACE(static_cast<int>(screen));
      f.router().setTab(screen);
      if (screen == AppTab::goals) f.router().openGoal(goal->id(), std::nullopt);
      QApplication::processEvents();
      int named = 0;
      int listed = 0;
      for (const auto& [text, rightToLeftLine, goalListRow] : shownTexts(*f.window)) {
        for (const std::string name : {c.habit, c.goal}) {
          if (text.find(name) == std::string::npos) continue;
          ++named;
          listed += goalListRow ? 1 : 0;
          const std::string own = test::shownLeftToRight(name, test::readsRightToLeft(name));
          EXPECT_NE(test::shownLeftToRight(text, rightToLeftLine).find(own), std::string::npos)
              << "«" << text << "» shows «" << test::shownLeftToRight(text, rightToLeftLine) << "», not «" << own << "»";
        }
      }
      EXPECT_GT(named, 0) << "no name on the screen";
      if (screen == AppTab::goals) {
        EXPECT_GT(listed, 0) << "no goal in the list";
      }
    }
    f.window.reset();
  }
}

}  // namespace
}  // namespace quelto
