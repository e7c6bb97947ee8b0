#include "ui/calendar/calendar_screen.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QStackedWidget>

#include "ui/calendar/day_sheet.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/calendar/month_calendar_view.h"
#include "ui/calendar/month_year_picker.h"
#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/components/undo_bar.h"
#include "ui/habits/habit_history_model.h"
#include "ui/habits/habit_history_view.h"
#include "ui/habits/habit_month_grid.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/qt_app.h"
#include "ui/today/day_content.h"
#include "store/completion.h"
#include "store/goal.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "ui/today_fixture.h"
#include "pixels.h"

namespace quelto::test {
namespace {

class CalendarScreenTest : public TodayTest {
 protected:
  CalendarScreenTest() { ensureQApplication(); }

  void seed() {
    water = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 2000);
    water->setColorName("sky");
    workout = addHabit("Зарядка");
    workout->setColorName("emerald");
    auto english = addHabit("Английский", HabitMeasure::check, Cadence::weekdays, {1, 3, 5});
    auto pool = addHabit("Бассейн", HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 2);
    auto report = addHabit("Отчёт", HabitMeasure::check, Cadence::monthly);
    context->save();
    for (std::int64_t n = today.dayNumber() - 20; n < today.dayNumber(); ++n) {
      const LocalDate d = LocalDate::fromDayNumber(n);
      if (n % 3 != 0) addMark(*workout, d, true);
      if (n % 2 == 0) addMark(*water, d, true, 2000);
      if (n % 4 == 1) addMark(*english, d, true);
      if (n % 5 == 0) addMark(*pool, d, true);
    }
    addMark(*water, today, false, 1500);
  }

  std::unique_ptr<CalendarScreen> makeScreen() {
    auto screen = std::make_unique<CalendarScreen>(*context, services, undo, router);
    screen->setInputs(today, engine(), calendar);
    return screen;
  }

  // The undo bars shown in the window of `host`.
  static std::vector<UndoBar*> shownUndoBars(const QWidget& host) {
    std::vector<UndoBar*> shown;
    for (UndoBar* bar : host.findChildren<UndoBar*>()) {
      if (bar->window() == host.window() && bar->isVisible()) shown.push_back(bar);
    }
    return shown;
  }

  AppRouter router{settings};
  std::shared_ptr<Habit> water;
  std::shared_ptr<Habit> workout;
};

TEST_F(CalendarScreenTest, GridClicksSaveRedrawAndOfferUndoForAmounts) {
  seed();
  auto screen = makeScreen();
  ASSERT_NE(screen->grid(), nullptr);
  HabitGridView* grid = screen->grid();
  QAbstractButton* cell = grid->dayCell(workout->id(), day(20250312));
  ASSERT_NE(cell, nullptr);
  const QString before = grid->dayTotal(day(20250312))->text();
  cell->click();
  screen->setInputs(today, engine(), calendar);  // what the window does after the save
  EXPECT_FALSE(undo.entry().has_value());
  EXPECT_EQ(grid->dayCell(workout->id(), day(20250312)), cell);  // the same widget, redrawn
  EXPECT_NE(grid->dayTotal(day(20250312))->text(), before);

  grid->dayCell(water->id(), day(20250312))->click();
  ASSERT_TRUE(undo.entry().has_value());
  EXPECT_EQ(undo.entry()->message, "Выполнено: Вода");
  EXPECT_FALSE(grid->dayCell(workout->id(), day(20250313))->isEnabled());
}

TEST_F(CalendarScreenTest, APeriodCellClickThatRedrawsTheGridLeavesNoDanglingCell) {
  seed();
  auto screen = makeScreen();
  // What the window does after every save: publish fresh inputs at once.
  Subscription saved = notifications.subscribe(std::string(kProgressDataSaved), [&](const Notification&) {
    screen->setInputs(today, engine(), calendar);
  });
  QAbstractButton* monthly = nullptr;
  for (QAbstractButton* button : screen->grid()->findChildren<QAbstractButton*>()) {
    if (button->accessibleName().startsWith(QStringLiteral("Отчёт, ")) && button->isEnabled()) monthly = button;
  }
  ASSERT_NE(monthly, nullptr);
  monthly->click();
  QApplication::processEvents();
  EXPECT_EQ(screen->grid()->model().periodSections().back().rows[0].cells[0].glyph, DayCellState::done);
}

// A new first weekday moves the week separators of the month grid in
// place: what the window shows afterwards is what a fresh paint shows, the
// "Итог дня" row included, with no line left where the old week began.
TEST_F(CalendarScreenTest, ANewWeekStartRepaintsEverySeparatorInPlace) {
  seed();
  auto screen = makeScreen();
  ASSERT_NE(screen->grid(), nullptr);
  ASSERT_EQ(screen->grid()->model().span(), PeriodKind::month);
  // Wide enough for the month's columns to share the width: nothing moves
  // or resizes, so only what asks for a repaint is painted again.
  screen->resize(2400, 1100);
  screen->show();
  QTest::qWait(50);
  for (const std::int64_t first : {7, 1, 3}) {
    SCOPED_TRACE(first);
    screen->setInputs(today, engine(), PeriodCalendar(first));
    QLabel* total = screen->grid()->dayTotal(day(20250312));
    ASSERT_NE(total, nullptr);
    const QRect row(0, total->mapTo(screen.get(), QPoint(0, 0)).y(), screen->width(), total->height());
    // The window's own pixels, as last painted, against a paint from scratch;
    // a slow machine is given time for the repaints that were asked for.
    const auto rowShownAsFresh = [&] {
      const QImage shown =
          screen->screen()->grabWindow(screen->winId()).toImage().convertToFormat(QImage::Format_RGB32);
      const QImage fresh = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
      return shown.size() == fresh.size() &&
             shown.copy(row.intersected(shown.rect())) == fresh.copy(row.intersected(fresh.rect()));
    };
    EXPECT_TRUE(QTest::qWaitFor(rowShownAsFresh, 3000)) << "the totals row keeps separators of the old week start";
  }
}

TEST_F(CalendarScreenTest, CalendarModeStepsMonthsPicksAMonthAndOpensADay) {
  seed();
  auto screen = makeScreen();
  screen->setMode(CalendarScreenModel::Mode::calendar);
  EXPECT_EQ(screen->grid(), nullptr);
  EXPECT_TRUE(screen->backToCurrentButton()->isHidden());
  screen->nextMonthButton()->click();
  EXPECT_FALSE(screen->backToCurrentButton()->isHidden());
  screen->backToCurrentButton()->click();
  EXPECT_TRUE(screen->model().isCurrentMonth());

  MonthYearPicker picker(screen->model().shownMonth(), today, [&](LocalDate d) { screen->model().pickMonth(d); });
  picker.monthMenu()->setCurrentIndex(11);
  Q_EMIT picker.monthMenu()->activated(11);
  picker.yearMenu()->setCurrentIndex(picker.yearMenu()->count() - 1);
  Q_EMIT picker.yearMenu()->activated(picker.yearMenu()->count() - 1);
  picker.confirm();
  EXPECT_EQ(screen->model().shownMonth(), LocalDate(2027, 12, 1));
  screen->model().showCurrentMonth();
  screen->refresh();

  const auto& days = screen->monthCalendar()->dayButtons();
  ASSERT_GE(days.size(), 12u);
  days[9]->click();  // the 10th
  ASSERT_NE(screen->daySheet(), nullptr);
  EXPECT_EQ(screen->daySheet()->date(), day(20250310));
  EXPECT_GE(screen->daySheet()->minimumWidth(), 520);
  // A row's "Изменить" opens the habit's real editor over the sheet.
  screen->daySheet()->editHabit(workout);
  auto* editor = screen->daySheet()->findChild<HabitEditorDialog*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->model().habit(), workout);
  EXPECT_TRUE(editor->isVisible());
  editor->reject();

  screen->setMode(CalendarScreenModel::Mode::grid);
  ASSERT_NE(screen->grid(), nullptr);
  EXPECT_EQ(screen->grid()->model().span(), PeriodKind::month);
}

// A save while the tab is hidden leaves its history pages as they were; they
// catch up, with the screen, as the tab shows again.
TEST_F(CalendarScreenTest, AHiddenTabRedrawsItsHistoryPagesOnlyOnceShown) {
  seed();
  auto screen = makeScreen();
  screen->resize(480, 900);
  screen->show();
  screen->setMode(CalendarScreenModel::Mode::calendar);
  screen->openHistory(workout);
  auto* page = qobject_cast<HabitHistoryView*>(screen->navigation()->currentWidget());
  ASSERT_NE(page, nullptr);
  const HistoryHeader before = page->header();
  const auto goals = context->fetchAll<Goal>();
  ASSERT_EQ(before, historyHeader(*workout, goals, engine(), today));

  screen->hide();
  addMark(*workout, today, true);
  screen->setInputs(today, engine(), calendar);
  const HistoryHeader after = historyHeader(*workout, goals, engine(), today);
  ASSERT_NE(after, before) << "the mark must change what the page shows";
  EXPECT_EQ(page->header(), before) << "no redraw while hidden";

  screen->show();
  EXPECT_EQ(page->header(), after);
}

// A history page inside the calendar tab or a day sheet leaves the undo to
// its host's bar: one bar offers the undo of a change made on the page.
TEST_F(CalendarScreenTest, AHistoryPageInAHostShowsTheHostsUndoBarOnly) {
  for (const bool inDaySheet : {false, true}) {
    SCOPED_TRACE(inDaySheet ? "day sheet" : "calendar tab");
    undo.clear();
    for (const auto& habit : context->fetchAll<Habit>()) context->remove(habit);
    for (const auto& mark : context->fetchAll<Completion>()) context->remove(mark);
    context->save();
    seed();
    auto screen = makeScreen();
    screen->resize(480, 900);
    screen->show();
    screen->setMode(CalendarScreenModel::Mode::calendar);
    QWidget* host = screen.get();
    if (inDaySheet) {
      screen->openDay(today);
      host = screen->daySheet();
      ASSERT_NE(host, nullptr);
      QWidget* row = host->findChild<QWidget*>(QString::fromStdString(water->id().toString()));
      ASSERT_NE(row, nullptr);
      QWidget* open = row->findChild<QWidget*>(QStringLiteral("open"));
      ASSERT_NE(open, nullptr);
      QTest::mouseClick(open, Qt::LeftButton);
    } else {
      screen->openHistory(water);
    }
    auto* page = host->findChild<HabitHistoryView*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->undoBar(), nullptr);
    EXPECT_TRUE(shownUndoBars(*host).empty());

    page->setMonth(today);
    page->monthGrid()->click(today);  // 1500 of 2000 become done
    EXPECT_TRUE(undo.entry().has_value());
    // A bar waits a double click's time after the click that opened the page.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownUndoBars(*host).empty(); }, 2000));
    const auto bars = shownUndoBars(*host);
    EXPECT_EQ(bars.size(), 1U);
    for (const UndoBar* bar : bars) EXPECT_EQ(bar->message(), QStringLiteral("Выполнено: Вода"));
  }
}

// The month's title is a title: drawn in the primary ink, not the accent.
TEST_F(CalendarScreenTest, TheMonthTitleIsInThePrimaryInk) {
  for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    SCOPED_TRACE(scheme == ColorScheme::light ? "light" : "dark");
    setCurrentColorScheme(scheme);
    QApplication::setPalette(makeWidgetPalette(scheme, DarkBackground::navy, AccentTone::tovi));
    auto screen = makeScreen();
    screen->setMode(CalendarScreenModel::Mode::calendar);
    QAbstractButton* title = screen->monthTitleButton();
    title->adjustSize();
    const QImage shown = title->grab().toImage();
    EXPECT_GT(pixelsNear(shown, primaryTextColor()), 3);
    EXPECT_EQ(pixelsNear(shown, Color::accent()), 0);
  }
  setCurrentColorScheme(ColorScheme::dark);
}

TEST_F(CalendarScreenTest, RendersTheGridAndTheMonthInLightAndDark) {
  seed();
  for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    setCurrentColorScheme(scheme);
    QApplication::setPalette(makeWidgetPalette(scheme, DarkBackground::navy, AccentTone::tovi));
    const QString suffix = scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark");
    auto screen = makeScreen();
    screen->resize(1100, 1100);
    screen->show();
    QApplication::processEvents();
    QApplication::processEvents();
    const auto save = [&](const QString& name) {
      QApplication::processEvents();
      const QPixmap shot = screen->grab();
      EXPECT_EQ(shot.size(), QSize(1100, 1100));
      if (const char* dir = std::getenv("QUELTO_SHOT_DIR")) {
        shot.save(QString::fromUtf8(dir) + QStringLiteral("/") + name + QStringLiteral("-") + suffix +
                  QStringLiteral(".png"));
      }
    };
    save(QStringLiteral("calendar-grid-month"));
    screen->grid()->model().setSpan(PeriodKind::week);
    screen->grid()->refresh();
    save(QStringLiteral("calendar-grid-week"));
    screen->setMode(CalendarScreenModel::Mode::calendar);
    save(QStringLiteral("calendar-month"));
  }
}

}  // namespace
}  // namespace quelto::test
