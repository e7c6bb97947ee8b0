// The real window in languages written each way: what runs along the text
// runs the way the language reads.

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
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
#include "ui/calendar/habit_grid_view.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/colors.h"
#include "ui/components/readable_ink.h"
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
// path left to right in a right-to-left language, and its files' dates as
// the interface language writes dates, not as the system's locale does.
TEST(RightToLeftWindowTest, TheFileDialogReadsLikeTheWindow) {
  const struct {
    const char* locale;
    const char* language;
  } kCases[] = {{"he_IL", "he"}, {"ar_SA@numbers=latn", "ar"}, {"de_DE", "de"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    test::WindowFixture f;
    const test::ScopedLanguageEnvironment scope(c.locale, {c.language});
    test::storeLanguageIn(f.settings, c.locale, {c.language});
    const test::TempFolder folder;
    const auto file = folder.path() / "copy.json";
    test::writeText(file, "{}");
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
        const auto dateOf = [list] {
          const QModelIndex root = list->rootIndex();
          return list->model()->rowCount(root) == 0 ? QString() : list->model()->index(0, 3, root).data().toString();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dateOf().isEmpty(); }));
        EXPECT_EQ(dateOf().toStdString(), dateTimeText(changed, ""));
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
      const UndoBar* shown = nullptr;
      for (const UndoBar* bar : f.window->findChildren<UndoBar*>()) {
        if (!bar->message().isEmpty()) shown = bar;
      }
      ASSERT_NE(shown, nullptr);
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

}  // namespace
}  // namespace quelto
