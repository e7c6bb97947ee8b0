/*
 * Builds the real Today widgets on the fixture's records and checks their layout, the demo banner
 * and the quick-add field. The rendering tests seed a varied set of habits and goals, show each
 * widget, let Qt process its events and grab a picture, which is written to disk only when
 * QUELTO_SHOT_DIR is set. The colour scheme and palette are application-wide, so the render
 * helpers set both before they build a widget.
 */
#include "ui/today/today_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "operations/habit_timer_center.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/today/habit_timer_sheet.h"
#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/components/demo_notice.h"
#include "ui/today/day_content.h"
#include "ui/today/day_header.h"
#include "ui/today/day_row_frame.h"
#include "ui/qt_app.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

// A day row (with its drag handle) and a week or month task row (without)
// share one frame: same height, and the row content ends at the same place,
// so their badges line up.
TEST(DayRowFrameTest, RowsWithAndWithoutAHandleLineUp) {
  // Qt needs a QApplication before the first widget is constructed.
  ensureQApplication();
  QWidget list;
  auto* column = new QVBoxLayout(&list);
  auto* dayRow = new QWidget;
  auto* taskRow = new QWidget;
  column->addWidget(new DayRowFrame(dayRow, {}, {}, 0));
  // The last argument tells the rows apart: 0 for the day row with its handle, -1 for the task row
  // without one.
  column->addWidget(new DayRowFrame(taskRow, {}, {}, -1));
  list.resize(420, 200);
  list.show();
  // The layout gives the rows their real widths once the list is shown and its events are handled;
  // before that the comparison would say nothing.
  QApplication::processEvents();
  EXPECT_EQ(dayRow->width(), taskRow->width());
  // Size hints are compared, not actual heights, so the result does not depend on how the column
  // shares out the 200 pixels of the list.
  EXPECT_EQ(dayRow->parentWidget()->sizeHint().height(), taskRow->parentWidget()->sizeHint().height());
}

// The date stays on one line while it fits, so the header keeps its height
// from one day to the next.
TEST(DayHeaderTest, TheDateStaysOnOneLineWhileItFits) {
  ensureQApplication();
  const LocalDate today = *LocalDate::fromDayKey(20261216);
  // Two days before today, a day in another month, and today itself, so titles of different
  // lengths are tried.
  for (const std::int64_t key : {20261214, 20260930, 20261216}) {
    SCOPED_TRACE(key);
    DayHeader header(*LocalDate::fromDayKey(key), today, [](LocalDate) {});
    header.resize(420, header.sizeHint().height());
    header.show();
    QApplication::processEvents();
    const auto* title = header.findChild<QLabel*>(QStringLiteral("dayTitle"));
    ASSERT_NE(title, nullptr);
    // A precondition: if the text were wider than the label, wrapping would be right and the
    // height check below would mean nothing.
    ASSERT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
    // One line is shorter than two line spacings: with a spacing of 20 pixels, the label must stay
    // under 40.
    EXPECT_LT(title->height(), 2 * title->fontMetrics().lineSpacing());
  }
}

class TodayScreenTest : public TodayTest {
 protected:
  TodayScreenTest() { ensureQApplication(); }

  // Gives the screen one of each state to draw. renderSheets() picks habits by index 0 and 1, so
  // adding another ahead of these can change what its sheets show.
  void seed() {
    auto water = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
    water->setUnit("стаканов");
    water->setColorName("sky");
    water->setIconName("drop.fill");
    auto reading = addHabit("Чтение", HabitMeasure::atLeast, Cadence::daily, {}, 20000);
    reading->setTimed(true);
    reading->setColorName("violet");
    reading->setIconName("book.fill");
    auto sweets = addHabit("Сладкое", HabitMeasure::atMost, Cadence::daily, {}, 1000);
    sweets->setColorName("coral");
    auto workout = addHabit("Зарядка");
    workout->setCategory("Здоровье");
    workout->setColorName("emerald");
    workout->setIconName("figure.walk");
    addHabit("Английский", HabitMeasure::check, Cadence::weekdays, {1, 3, 5});
    // This weekday set shares no day with the one above, so the two habits are never due on the
    // same date.
    addHabit("Йога", HabitMeasure::check, Cadence::weekdays, {2, 4});
    addHabit("Бассейн", HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 2);
    context->save();
    // Today the water habit stands at 5000 of 8000, partly filled, and the workout is done.
    addMark(*water, today, false, 5000);
    addMark(*workout, today, true);
    addMark(*workout, day(20250311), true);
    // Yesterday's 2000 is over the limit of 1000, so the records also hold a broken limit.
    addMark(*sweets, day(20250311), false, 2000);
    auto marathon = std::make_shared<Goal>(Uuid::generate(), "Пробежать полумарафон", clock.now());
    marathon->setKindRaw("steps");
    marathon->setSphereRaw("health");
    marathon->setPinnedOrder(0);
    context->insert(marathon);
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "Купить кроссовки", true, 0);
    context->insert(step);
    marathon->addStep(step);
    // One finished and one open step leave this goal halfway, while the second goal has no steps
    // and gets a tracker instead.
    auto next = std::make_shared<GoalStep>(Uuid::generate(), "Пробежать 10 км", false, 1);
    context->insert(next);
    marathon->addStep(next);
    auto trip = std::make_shared<Goal>(Uuid::generate(), "Отпуск у моря", clock.now());
    trip->setKindRaw("manual");
    trip->setSphereRaw("finance");
    trip->setPinnedOrder(1);
    context->insert(trip);
    // The tracker is tied to its goal by id, not by a pointer.
    context->insert(std::make_shared<GoalTracker>(Uuid::generate(), trip->id(), "Откладывать", "", 0, clock.now()));
    context->insert(std::make_shared<DayNote>(today, "Утром пробежка, вечером чтение.", clock.now()));
    context->save();
  }

  // Draws the amount sheet and the timer sheet in one scheme. It needs seed() first, since it
  // reads the first two habits without checking that they exist.
  void renderSheets(ColorScheme scheme, const char* suffix) {
    setCurrentColorScheme(scheme);
    QApplication::setPalette(makeWidgetPalette(scheme, DarkBackground::navy, AccentTone::tovi));
    const auto habits = allHabits();
    HabitAmountSheet amount(habits[0], today, today, *context, services, undo);
    amount.resize(420, 320);
    amount.show();
    QApplication::processEvents();
    save(amount.grab(), std::string("amount-sheet-") + suffix);
    HabitTimerCenter timers(services);
    // The start lies before the present moment, so the sheet has running time to show. The timer
    // center is declared ahead of the sheet that uses it and so outlives it.
    timers.start(*habits[1], today, 5000, clock.now() - 754, context.get());
    // The inputs are a callback, so the engine is built from the records as they are when the
    // sheet asks.
    HabitTimerSheet timer(habits[1], timers, *context, services, undo,
                          [this] { return HabitTimerSheet::Inputs{today, engine()}; });
    timer.resize(420, 560);
    timer.show();
    QApplication::processEvents();
    save(timer.grab(), std::string("timer-sheet-") + suffix);
  }

  static void save(const QPixmap& shot, const std::string& name) {
    // Without the variable the tests still render everything but write no files. The folder must
    // already exist, because QPixmap::save does not create it.
    if (const char* dir = std::getenv("QUELTO_SHOT_DIR")) {
      shot.save(QString::fromUtf8(dir) + QStringLiteral("/") + QString::fromStdString(name) + QStringLiteral(".png"));
    }
  }

  // Builds a new screen for each picture, so nothing carries over from the scheme or size before.
  void render(const char* name, ColorScheme scheme, QSize size) {
    setCurrentColorScheme(scheme);
    QApplication::setPalette(makeWidgetPalette(scheme, DarkBackground::navy, AccentTone::tovi));
    AppRouter router(settings);
    TodayScreen screen(*context, services, undo, router, settings);
    screen.setInputs(today, engine(), calendar);
    screen.resize(size);
    screen.show();
    QApplication::processEvents();
    const QPixmap shot = screen.grab();
    // A grab is measured in device pixels, so this expects a pixel ratio of 1. It also fails if
    // the screen's minimum size is larger than the size asked for.
    EXPECT_EQ(shot.size(), size);
    if (const char* dir = std::getenv("QUELTO_SHOT_DIR")) {
      shot.save(QString::fromUtf8(dir) + QStringLiteral("/") + QString::fromUtf8(name) + QStringLiteral(".png"));
    }
  }
};

TEST_F(TodayScreenTest, RendersEveryMeasureInLightAndDark) {
  seed();
  render("today-light", ColorScheme::light, {1100, 760});
  render("today-dark", ColorScheme::dark, {1100, 760});
  render("today-small-light", ColorScheme::light, {760, 560});
}

TEST_F(TodayScreenTest, RendersTheAmountAndTimerSheets) {
  seed();
  renderSheets(ColorScheme::light, "light");
  renderSheets(ColorScheme::dark, "dark");
}

// The demo banner stands on Today only in demo mode, and follows the
// setting while the screen is open.
TEST_F(TodayScreenTest, TheDemoNoticeShowsOnlyInDemoMode) {
  // Starting from both values checks the banner's first state as well as the change in each
  // direction.
  for (const bool demo : {false, true}) {
    SCOPED_TRACE(demo ? "demo mode" : "own records");
    (void)settings.set(kDemoMode, demo);
    AppRouter router(settings);
    TodayScreen screen(*context, services, undo, router, settings);
    screen.setInputs(today, engine(), calendar);
    screen.resize(900, 700);
    screen.show();
    QApplication::processEvents();
    // findChild also finds hidden widgets, so the banner is expected to exist in both modes and
    // only its visibility differs.
    auto* notice = screen.findChild<DemoNotice*>();
    ASSERT_NE(notice, nullptr);
    // isVisible() is true only when the parents are shown too, which is why the screen is shown
    // first.
    EXPECT_EQ(notice->isVisible(), demo);

    (void)settings.set(kDemoMode, !demo);
    // The same screen gets its inputs again after the setting is flipped, and the same banner must
    // change.
    screen.setInputs(today, engine(), calendar);
    QApplication::processEvents();
    EXPECT_EQ(notice->isVisible(), !demo);
  }
}

TEST_F(TodayScreenTest, QuickAddThroughTheFieldAddsAHabitAndClearsIt) {
  AppRouter router(settings);
  TodayScreen screen(*context, services, undo, router, settings);
  screen.setInputs(today, engine(), calendar);
  QLineEdit* field = screen.dayContent()->quickAddField();
  ASSERT_NE(field, nullptr);
  // The spaces around the word must be gone from the saved title.
  field->setText(QStringLiteral("  Прогулка "));
  // Raising the signal directly stands for the Enter key, so the screen needs neither to be shown
  // nor to have focus.
  Q_EMIT field->returnPressed();
  EXPECT_TRUE(field->text().isEmpty());
  ASSERT_EQ(allHabits().size(), 1u);
  EXPECT_EQ(allHabits()[0]->title(), "Прогулка");
}

}  // namespace
}  // namespace quelto::test
