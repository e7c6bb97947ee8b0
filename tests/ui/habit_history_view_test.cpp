// A habit's history page inside the real window wiring: Today and the list
// of all habits open it, and every save it makes comes back as the engine
// the window publishes.
#include "ui/habits/habit_history_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "domain/date_texts.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/store_provider.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/components/app_tab.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_year_grid.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/undo_bar.h"
#include "ui/habits/habit_month_grid.h"
#include "ui/habits/habit_share_sheet.h"
#include "ui/habits/habits_list_view.h"
#include "ui/habits/month_switcher.h"
#include "ui/qt_app.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/root_fixture.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/today/habit_amount_sheet_model.h"
#include "ui/today/today_screen.h"
#include "ui/today_fixture.h"
#include "support/language_test_environment.h"

namespace quelto::test {
namespace {

// Runs the history page inside a real RootView, so that a click travels the whole way: the page
// saves, the window publishes a new engine, and the page redraws from it. Tests add habits first,
// call open(), and then reach a page through history() or through another screen.
class HabitHistoryViewTest : public TodayTest {
 protected:
  HabitHistoryViewTest() {
    // Widgets need a QApplication, and this body runs only after the members are built. The window
    // is therefore a pointer that open() fills later.
    ensureQApplication();
    (void)settings.set(RootModel::kLanguageChosen, true);
  }

  // Returns void because the fatal gtest assertions can only be used in such functions.
  void open() {
    view = std::make_unique<RootView>(services, stores, *context, recorder.hooks());
    view->resize(900, 700);
    view->show();
    view->openLink(QStringLiteral("quelto://today"));
    screen = view->findChild<TodayScreen*>();
    ASSERT_NE(screen, nullptr);
    // The tests take their dates from the window's own model, since that is the day its pages work
    // with.
    now = view->model()->today();
  }
  // Opens the habit's history from Today, as its row's "История" does.
  HabitHistoryView* history(const std::shared_ptr<Habit>& habit) {
    screen->model().openHistory(habit);
    const auto pages = screen->historyPages().pages();
    // The page opened last is at the back of the list. With no page the result is null, which
    // callers assert against.
    return pages.empty() ? nullptr : pages.back();
  }
  std::int64_t storedAmount(const Habit& habit, LocalDate on) const {
    for (const auto& mark : context->fetchAll<Completion>()) {
      if (mark->habitID() == habit.id() && mark->date() == on) return mark->amountMilli();
    }
    // Zero is a valid stored amount, so a day without a mark is reported as -1.
    return -1;
  }
  static HabitMonthGridModel::Cell cellOf(const HabitHistoryView& page, LocalDate day) {
    // The grid holds only the days it currently shows, so call setMonth() for the day first; an
    // absent day gives a default cell. The result is a copy and has to be fetched again after a
    // click.
    for (const auto& cell : page.monthGrid()->model()->cells()) {
      if (cell.day == day) return cell;
    }
    return {};
  }
  // A past day of the month of today when there is one, else yesterday.
  LocalDate pastDay() const { return LocalDate::fromDayNumber(now.dayNumber() - 1); }

  ScopedLanguageEnvironment language{"ru_RU", {"ru-RU"}};
  StoreProvider stores{folder.path()};
  RecordingRootHooks recorder;
  // Declared after the language, stores and recorder it is built with, so it is destroyed before
  // them.
  std::unique_ptr<RootView> view;
  // Owned by the window. It dangles after view.reset() until open() finds the new one.
  TodayScreen* screen = nullptr;
  LocalDate now;
};

// A click on a half-filled norm day raises 1000 to the full 2000, and undo brings back 1000, a
// fraction of 0.5. A tick habit offers no undo, since a second click already reverses the first.
TEST_F(HabitHistoryViewTest, ClickingPastDaysRedrawsInPlaceWithUndoForAmounts) {
  const struct {
    const char* name;
    HabitMeasure measure;
    std::int64_t before;    // amount on the day before the click
    const char* undoText;   // "" when no undo entry is offered
  } kCases[] = {
      {"half a norm", HabitMeasure::atLeast, 1000, "Выполнено: Вода"},
      {"a tick habit", HabitMeasure::check, 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The old window goes before the habits and marks its pages display are removed from the
    // context.
    view.reset();
    for (const auto& habit : allHabits()) context->remove(habit);
    for (const auto& mark : context->fetchAll<Completion>()) context->remove(mark);
    context->save();
    const auto habit = addHabit("Вода", c.measure, Cadence::daily, {},
                                c.measure == HabitMeasure::check ? std::nullopt : std::optional<std::int64_t>(2000));
    open();
    const LocalDate day = pastDay();
    if (c.before > 0) {
      addMark(*habit, day, false, c.before);
      // As a save elsewhere would announce it: the window publishes a new engine.
      services.notifications().post(std::string(kProgressDataSaved));
    }
    HabitHistoryView* page = history(habit);
    ASSERT_NE(page, nullptr);
    // The day before today may belong to the previous month, so the page is moved to that day's
    // month before its cell is looked up.
    page->setMonth(day);
    ASSERT_TRUE(page->showsMonthGrid());
    // The pointer is kept to prove later that the redraw reuses this widget instead of building a
    // new one.
    QWidget* cell = page->monthGrid()->cellOf(day);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->isEnabled());

    QTest::mouseClick(cell, Qt::LeftButton);
    EXPECT_EQ(cellOf(*page, day).state, DayCellState::done);
    EXPECT_EQ(page->monthGrid()->cellOf(day), cell);  // the same widget, redrawn
    // After a click the bar waits a double click's time before it comes.
    if (*c.undoText != '\0') {
      EXPECT_TRUE(QTest::qWaitFor([&] { return !page->undoBar()->message().isEmpty(); }, 2000));
    } else {
      // An absent message proves nothing until the delay has passed, so the wait runs slightly
      // longer than the double click interval.
      QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    EXPECT_EQ(page->undoBar()->message(), QString::fromUtf8(c.undoText));
    if (c.before > 0) {
      EXPECT_EQ(storedAmount(*habit, day), 2000);
      page->undoBar()->performUndo();
      EXPECT_EQ(storedAmount(*habit, day), c.before);
      EXPECT_EQ(cellOf(*page, day).state, DayCellState::missed);
      EXPECT_EQ(cellOf(*page, day).fraction, 0.5);
    } else {
      // Clicking again reverses the change.
      QTest::mouseClick(cell, Qt::LeftButton);
      EXPECT_EQ(cellOf(*page, day).state, DayCellState::missed);
    }
  }
}

TEST_F(HabitHistoryViewTest, SteppingMonthsAndEnteringAnAmountFromTheMenu) {
  const auto water = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 2000);
  const auto tick = addHabit("Зарядка");
  open();
  HabitHistoryView* page = history(water);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->shownMonth(), LocalDate::firstOfMonth(now.year(), now.month()));
  // Three steps back cross into the previous year when today falls in January, February or March,
  // so the year has to change along with the month.
  for (int i = 0; i < 3; ++i) page->monthSwitcher()->step(-1);
  const LocalDate back = LocalDate::firstOfMonth(now.year(), now.month()).addingMonths(-3);
  EXPECT_EQ(page->shownMonth(), back);
  EXPECT_EQ(page->monthSwitcher()->title(), QString::fromStdString(monthTitle(back)));
  EXPECT_EQ(page->indicators().month, back);

  const LocalDate day = pastDay();
  // The page still shows the month three steps back, which does not hold this day.
  page->setMonth(day);
  EXPECT_EQ(page->monthGrid()->menuOf(day), (std::vector<QString>{QStringLiteral("Ввести количество…")}));
  HabitAmountSheet* sheet = page->enterAmount(day);
  ASSERT_NE(sheet, nullptr);
  sheet->model().setText("1");
  sheet->save();
  // The typed "1" is a whole unit and is stored as 1000 thousandths; against the norm of 2000 that
  // fills half the cell.
  EXPECT_EQ(storedAmount(*water, day), 1000);
  EXPECT_EQ(cellOf(*page, day).fraction, 0.5);

  HabitHistoryView* tickPage = history(tick);
  ASSERT_NE(tickPage, nullptr);
  tickPage->setMonth(day);
  // With no amount to enter, a tick habit's day has an empty menu, and the hint describes clicking
  // only.
  EXPECT_TRUE(tickPage->monthGrid()->menuOf(day).empty());
  EXPECT_EQ(tickPage->markHintText(),
            QStringLiteral("Нажмите на прошедший день, чтобы исправить отметку. Будущие дни отметить нельзя."));
}

TEST_F(HabitHistoryViewTest, AWeeklyTickHabitIsMarkedThroughItsWeekRows) {
  const auto habit = addHabit("Уборка", HabitMeasure::check, Cadence::weekly);
  open();
  HabitHistoryView* page = history(habit);
  ASSERT_NE(page, nullptr);
  // The month of today: the weeks before today's are over.
  EXPECT_FALSE(page->showsMonthGrid());
  // A month touches four to six calendar weeks: 28 days starting on the first weekday fill exactly
  // four, while 31 days starting on the last one reach into six.
  ASSERT_GE(page->obligations().size(), 4u);
  ASSERT_LE(page->obligations().size(), 6u);
  const std::size_t row = 1;
  // The click is meant to change the mark, so the test stops here if this week cannot be marked.
  ASSERT_TRUE(page->obligations()[row].enabled);
  QWidget* widget = page->obligationWidget(row);
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_EQ(page->obligations()[row].obligation.status, ObligationStatus::done);
  // As in the month grid, the row is redrawn in place, so the same pointer can be clicked again.
  EXPECT_EQ(page->obligationWidget(row), widget);
  EXPECT_TRUE(page->undoBar()->message().isEmpty());
  QTest::mouseClick(widget, Qt::LeftButton);
  // Only the loss of "done" is required; which open or failed status the week returns to is left
  // free.
  EXPECT_NE(page->obligations()[row].obligation.status, ObligationStatus::done);
}

TEST_F(HabitHistoryViewTest, TheListOfAllHabitsPushesTheHistoryAndBackPopsIt) {
  addHabit("Вода");
  open();
  screen->model().openAllHabits();
  HabitsListView* list = nullptr;
  // The list opens in a window of its own, outside the RootView, so it is searched for among the
  // application's top-level widgets. Hidden windows are passed over.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = window->findChild<HabitsListView*>(); found && window->isVisible()) list = found;
  }
  ASSERT_NE(list, nullptr);
  auto* stack = qobject_cast<NavigationStack*>(list->parentWidget());
  ASSERT_NE(stack, nullptr);
  QListView* rows = list->activeList();
  // Item views receive mouse events on their viewport, and visualRect() is given in viewport
  // coordinates. Row 0 is the only habit added.
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(0, 0)).center());
  // The list is the bottom level of the stack and the history lies on top of it. Going back must
  // leave the list alone, at depth 1.
  ASSERT_EQ(stack->depth(), 2);
  auto* page = qobject_cast<HabitHistoryView*>(stack->top());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->header().title, "Вода");
  auto* back = page->findChild<QAbstractButton*>(QStringLiteral("historyBack"));
  ASSERT_NE(back, nullptr);
  QTest::mouseClick(back, Qt::LeftButton);
  // Pending events are handled before the depth is read.
  QApplication::processEvents();
  EXPECT_EQ(stack->depth(), 1);
  stack->window()->close();
}

// The calendar keeps its own navigation, separate from the pages of Today. The pushed page must
// still receive the new engine after a save, or the clicked cell would not turn to done.
TEST_F(HabitHistoryViewTest, TheCalendarPushesTheHistoryAndItsEditButtonOpensTheEditor) {
  const auto habit = addHabit("Зарядка");
  open();
  view->router()->setTab(AppTab::calendar);
  auto* calendar = view->findChild<CalendarScreen*>();
  ASSERT_NE(calendar, nullptr);
  calendar->openHistory(habit);
  auto* page = qobject_cast<HabitHistoryView*>(calendar->navigation()->currentWidget());
  ASSERT_NE(page, nullptr);
  // A click saves; the window hands the calendar's page the new engine.
  const LocalDate day = pastDay();
  page->setMonth(day);
  QTest::mouseClick(page->monthGrid()->cellOf(day), Qt::LeftButton);
  EXPECT_EQ(cellOf(*page, day).state, DayCellState::done);

  auto* edit = page->findChild<QAbstractButton*>(QStringLiteral("historyEdit"));
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  // The editor is looked for under the calendar, the screen that hosts the page, and must hold the
  // very same habit object, not a copy.
  auto* editor = calendar->findChild<HabitEditorDialog*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->model().habit(), habit);
  editor->close();

  QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("historyBack")), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(calendar->navigation()->count(), 1);
}

TEST_F(HabitHistoryViewTest, TheShareSheetRendersThePictureAndHidesTheName) {
  const auto habit = addHabit("Вода");
  open();
  HabitHistoryView* page = history(habit);
  ASSERT_NE(page, nullptr);
  HabitShareSheet* sheet = page->openShare();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->image().size(), QSize(1080, 1350));
  EXPECT_EQ(sheet->previewTitle(), "Вода");
  // A QImage copy keeps its pixels when the sheet draws a new picture, so the two can be compared
  // by content below.
  const QImage named = sheet->image();
  sheet->setHideTitle(true);
  // Hiding the name puts a fixed title in its place, and the picture has to change too, not only
  // the preview text.
  EXPECT_EQ(sheet->previewTitle(), "Tovi");
  EXPECT_NE(sheet->image(), named);
  sheet->close();
}

// The pages as they look, in light and dark, drawn to QUELTO_SHOT_DIR when set.
class HabitPagesRenderTest : public TodayTest {
 protected:
  HabitPagesRenderTest() { ensureQApplication(); }

  // Fills the context with one habit of each kind: a norm, a tick, a limit and an archived weekly
  // one. The water habit alone gets marks and is kept in a member, so call this before render() or
  // any use of that member.
  void seed() {
    water = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
    water->setUnit("стаканов");
    water->setColorName("sky");
    water->setIconName("drop.fill");
    water->setCategory("Здоровье");
    water->setDetails("Стакан после каждого урока.");
    auto workout = addHabit("Зарядка");
    workout->setColorName("emerald");
    workout->setIconName("figure.walk");
    auto sweets = addHabit("Сладкое", HabitMeasure::atMost, Cadence::daily, {}, 1000);
    sweets->setColorName("coral");
    auto pool = addHabit("Бассейн", HabitMeasure::check, Cadence::weekly);
    pool->setArchivedFromKey(20250301);
    context->save();
    // Ten weeks of mixed days: most closed, some halfway, a few missed.
    for (std::int64_t n = today.dayNumber() - 70; n < today.dayNumber(); ++n) {
      const LocalDate on = LocalDate::fromDayNumber(n);
      // Tested first, so a day matching both rules stays without a mark. Both patterns repeat
      // every 35 days, so the 70 days always hold 14 without a mark, 8 at half the norm and 48
      // complete, whatever today is.
      if (n % 5 == 0) continue;
      if (n % 7 == 3) {
        addMark(*water, on, false, 4000);
      } else {
        addMark(*water, on, true, 8000);
      }
    }
    // Today is left in progress, at 3 of 8.
    addMark(*water, today, false, 3000);
  }

  static void save(const QPixmap& shot, const std::string& name) {
    // Without the variable nothing is written, and the checks in render() still run.
    if (const char* dir = std::getenv("QUELTO_SHOT_DIR")) {
      shot.save(QString::fromUtf8(dir) + QStringLiteral("/") + QString::fromStdString(name) + QStringLiteral(".png"));
    }
  }

  void render(ColorScheme scheme, const char* suffix) {
    // The scheme and palette are set before the widgets are created, so they are built and drawn
    // with these colors from the start.
    setCurrentColorScheme(scheme);
    QApplication::setPalette(makeWidgetPalette(scheme, DarkBackground::navy, AccentTone::tovi));
    HabitsListView list(*context, services, hooks, today, {});
    list.resize(560, 620);
    list.show();
    QApplication::processEvents();
    save(list.grab(), std::string("habit-list-") + suffix);

    HabitHistoryView page(water, *context, services, undo, {[] {}, {}});
    // No window surrounds this page to publish an engine, so the day and the statistics are handed
    // over directly.
    page.setInputs(today, engine());
    page.resize(640, 1240);
    page.show();
    // Each level of the page's layout settles in its own turn of the loop.
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    const QPixmap shot = page.grab();
    // The size of a grabbed pixmap is in device pixels, so it equals the widget's size at a pixel
    // ratio of 1.
    EXPECT_EQ(shot.size(), QSize(640, 1240));
    // The strip starts at the current week, its right end.
    const QScrollBar* strip = page.yearGrid()->strip()->horizontalScrollBar();
    // The year must be wider than the strip. If it all fitted, the maximum would be 0 and the next
    // check would hold without any scrolling.
    EXPECT_GT(strip->maximum(), 0);
    EXPECT_EQ(strip->value(), strip->maximum());
    save(shot, std::string("habit-history-") + suffix);
  }

  std::shared_ptr<Habit> water;
  ScopedLanguageEnvironment language{"ru_RU", {"ru-RU"}};
};

// The legend of a norm habit has four entries; they fit on one row at 600 pixels but need a second
// at 200.
TEST_F(HabitPagesRenderTest, TheLegendTakesTwoRowsOnlyWhenOneDoesNotFit) {
  seed();
  const struct {
    const char* name;
    int width;
    bool wraps;
  } kCases[] = {{"wide", 600, false}, {"narrow", 200, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HabitYearGrid grid;
    grid.showYear(historyYear(*water, engine(), 53), HabitColor::sky);
    // QWidget answers -1 when its height does not depend on its width, so a result that is not
    // positive is replaced by a fixed 200.
    grid.resize(c.width, grid.heightForWidth(c.width) > 0 ? grid.heightForWidth(c.width) : 200);
    grid.show();
    QApplication::processEvents();
    EXPECT_EQ(grid.legendWraps(), c.wraps);
  }
}

TEST_F(HabitPagesRenderTest, RendersTheListAndAHistoryInLightAndDark) {
  seed();
  render(ColorScheme::light, "light");
  render(ColorScheme::dark, "dark");
  HabitShareSheet sheet(water, engine());
  if (const char* dir = std::getenv("QUELTO_SHOT_DIR")) {
    sheet.image().save(QString::fromUtf8(dir) + QStringLiteral("/habit-share.png"));
  }
  // The picture has its own fixed size and is produced without showing the sheet.
  EXPECT_EQ(sheet.image().size(), QSize(1080, 1350));
}

}  // namespace
}  // namespace quelto::test
