/*
 * Checks the habit timer from its rules to its window: which day a session is recorded on, how
 * large the ring is, what starting, recording and discarding do, and how the sheet answers Return.
 * The running state lives in the timer center, while a sheet model keeps the last failure.
 * Recording pauses the timer, writes the minutes to the timer's day and then clears it; if the
 * write fails or is refused, the paused time stays. The clock is moved by hand, so no test waits
 * for a session.
 */
#include "ui/today/habit_timer_sheet_model.h"

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "operations/habit_day_marking.h"
#include "operations/habit_timer_center.h"
#include "store/habit.h"
#include "ui/components/progress_ring.h"
#include "ui/qt_app.h"
#include "ui/today/habit_timer_sheet.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

// While it lives, presses Return, as a person would, on the focused widget
// of each modal dialog that opens. A dialog that does not answer Return is
// closed after half a second and counted.
class ReturnInModals {
 public:
  // A modal dialog may hold up the test in an event loop of its own. A timer still fires inside
  // that loop, which is how the dialog gets its key press.
  ReturnInModals() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick(); });
    timer_.start();
  }
  int unanswered = 0;

 private:
  // Each dialog gets one press; the later ticks just measure how long it has stayed open. The
  // guarded pointer turns null when a dialog is deleted, so a new one at the same address is
  // pressed as well.
  void tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (pressed_ != modal) {
      pressed_ = modal;
      since_.start();
      modal->activateWindow();
      QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
    } else if (since_.elapsed() > 500) {
      ++unanswered;
      modal->close();
    }
  }

  QTimer timer_;
  QPointer<QWidget> pressed_;
  QElapsedTimer since_;
};

// The result is the earlier of the timer's day and today, so a session that runs past midnight
// stays with the day it began. A missing timer or an impossible date such as month 13 falls back
// to today.
TEST(TimerRecordDayTest, KeepsTheTimersOwnDayUpToToday) {
  const LocalDate today = *LocalDate::fromDayKey(20250312);
  const struct {
    const char* name;
    std::optional<std::int64_t> dayKey;
    std::int64_t expected;
  } kCases[] = {
      {"no timer", std::nullopt, 20250312},
      {"started yesterday", 20250311, 20250311},
      {"started today", 20250312, 20250312},
      {"dated after today", 20250313, 20250312},
      {"no valid day", 20251340, 20250312},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::optional<HabitTimerState> timer;
    if (c.dayKey) timer = HabitTimerState{Uuid::generate(), *c.dayKey, std::nullopt, 10};
    EXPECT_EQ(timerRecordDay(timer, today).dayKey(), c.expected);
  }
}

// The result stays between 160 and 230. A height of 400 gives 210, in between, while 340 and 600
// meet the bounds; in the narrow case the width of 250 decides and gives 202.
TEST(RingSideTest, FollowsTheSmallerSideWithinBounds) {
  const struct {
    const char* name;
    double width, height;
    int side;
  } kCases[] = {
      {"height decides", 420, 400, 210},
      {"upper bound", 420, 600, 230},
      {"lower bound", 420, 340, 160},
      {"narrow", 250, 600, 202},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ringSide(c.width, c.height), c.side);
  }
}

class HabitTimerSheetTest : public TodayTest {
 protected:
  HabitTimerSheetTest() {
    // The target is ten minutes, in thousandths.
    habit = addHabit("Чтение", HabitMeasure::atLeast, Cadence::daily, {}, 10000);
    habit->setTimed(true);
    context->save();
  }
  // Each call makes a new model over the shared timers. A test that reads a failure keeps one
  // model throughout, since the failure is asked of the model.
  HabitTimerSheetModel model() { return HabitTimerSheetModel(habit, timers, *context, services, undo); }

  HabitTimerCenter timers{services};
  std::shared_ptr<Habit> habit;
};

TEST_F(HabitTimerSheetTest, ATimerFromYesterdayCountsAndRecordsOnYesterday) {
  const LocalDate yesterday = day(20250311);
  addMark(*habit, yesterday, false, 10000);
  auto sheet = model();
  // The day passed here becomes the timer's own day, which later calls with today do not change.
  sheet.mainAction(yesterday, engine(), clock.now());
  clock.advance(90);
  // Past midnight the sheet still shows yesterday's amount plus the time.
  HabitTimerView view = sheet.view(today, engine(), clock.now());
  EXPECT_EQ(view.recordDay, yesterday);
  // The 90 seconds are 1.5 minutes, or 1500, on top of the 10000 already recorded for yesterday.
  EXPECT_EQ(view.total, 11500);
  EXPECT_TRUE(view.normReached);
  EXPECT_EQ(view.timeText, "1:30");
  EXPECT_EQ(view.mainTitle, "Пауза");

  EXPECT_TRUE(sheet.record(today, clock.now()));
  EXPECT_FALSE(timers.state(habit->id()));
  EXPECT_EQ(fetchDayAmount(*habit, yesterday, *context), 11500);
  EXPECT_EQ(fetchDayAmount(*habit, today, *context), 0);
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "Время записано: Чтение");
  undo.perform(*context);
  // Undo returns to the amount before the session, not to zero.
  EXPECT_EQ(fetchDayAmount(*habit, yesterday, *context), 10000);
}

// A failed save must lose nothing: the two minutes stay banked in a paused timer, and no undo is
// offered for a change that was not stored.
TEST_F(HabitTimerSheetTest, AFailedSaveKeepsThePausedTimerAndWithdrawsTheUndo) {
  auto sheet = model();
  sheet.mainAction(today, engine(), clock.now());
  clock.advance(120);
  failWrites(true);
  EXPECT_FALSE(sheet.record(today, clock.now()));
  // Writes must work again before the second attempt below.
  failWrites(false);
  const auto timer = timers.state(habit->id());
  ASSERT_TRUE(timer);
  EXPECT_FALSE(timer->isRunning());
  EXPECT_EQ(timer->banked, 120);
  EXPECT_FALSE(undo.entry());
  EXPECT_EQ(sheet.failure(), HabitTimerSheetModel::Failure::saveFailed);
  HabitTimerView view = sheet.view(today, engine(), clock.now());
  EXPECT_EQ(view.statusLine, "Время не записалось. Таймер на паузе: попробуйте ещё раз позже или сбросьте его.");
  EXPECT_TRUE(view.showsRecord);

  // Resuming clears the failure; recording again then works.
  sheet.mainAction(today, engine(), clock.now());
  EXPECT_EQ(sheet.failure(), HabitTimerSheetModel::Failure::none);
  clock.advance(60);
  EXPECT_TRUE(sheet.record(today, clock.now()));
  // The banked 120 seconds and the 60 after resuming make three minutes.
  EXPECT_EQ(fetchDayAmount(*habit, today, *context), 3000);
}

// Unlike a failed save, a refusal cannot be cured by trying again, so the record button goes and
// reset remains.
TEST_F(HabitTimerSheetTest, ARefusedRecordingSaysWhyAndLeavesKeepOrReset) {
  auto sheet = model();
  sheet.mainAction(today, engine(), clock.now());
  clock.advance(300);
  // Archived from the timer's own day: the minutes cannot land anywhere.
  habit->setArchivedFromKey(today.dayKey());
  context->save();
  // An undo entry from an earlier action is put in place first, to show that a refused recording
  // neither replaces nor withdraws it.
  undo.show(UndoCenter::SetStep{Uuid::generate(), false, std::nullopt}, "Шаг выполнен: Прежний");
  EXPECT_FALSE(sheet.record(today, clock.now()));
  EXPECT_EQ(sheet.failure(), HabitTimerSheetModel::Failure::refused);
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "Шаг выполнен: Прежний");
  const auto timer = timers.state(habit->id());
  ASSERT_TRUE(timer);
  EXPECT_FALSE(timer->isRunning());
  EXPECT_EQ(timer->banked, 300);
  HabitTimerView view = sheet.view(today, engine(), clock.now());
  EXPECT_FALSE(view.showsRecord);
  EXPECT_TRUE(view.showsReset);
  EXPECT_NE(view.statusLine.find("не действует"), std::string::npos);
  EXPECT_EQ(fetchDayAmount(*habit, today, *context), 0);

  sheet.discard();
  EXPECT_FALSE(timers.state(habit->id()));
  EXPECT_EQ(sheet.view(today, engine(), clock.now()).mainTitle, "Старт");
}

class HabitTimerSheetViewTest : public HabitTimerSheetTest {
 protected:
  // Qt needs an application object before the first widget is created, and the test bodies create
  // the sheet.
  HabitTimerSheetViewTest() { ensureQApplication(); }
  // The sheet calls this through a function, so it gets an engine built at that moment and not one
  // from when it was opened.
  HabitTimerSheet::Inputs inputs() { return {today, engine()}; }
};

// Return from any button of the sheet, and again in whatever it opens, never
// throws a running session away: only the main action and "Отмена" answer it.
TEST_F(HabitTimerSheetViewTest, ReturnTwiceKeepsARunningTimer) {
  HabitTimerSheet sheet(habit, timers, *context, services, undo, [this] { return inputs(); });
  sheet.show();
  sheet.pressMain();
  ASSERT_TRUE(timers.state(habit->id()));
  for (QPushButton* button : sheet.findChildren<QPushButton*>()) {
    // A person cannot reach a hidden button.
    if (!button->isVisible()) continue;
    SCOPED_TRACE(button->text().toStdString());
    button->setFocus();
    const ReturnInModals confirmation;
    // The first press may open a dialog, which the helper answers; the focus is looked up again
    // for the second, as it may have moved.
    for (int press = 0; press < 2; ++press) {
      QTest::keyClick(sheet.focusWidget() ? sheet.focusWidget() : &sheet, Qt::Key_Return);
    }
    EXPECT_TRUE(timers.state(habit->id()));
  }

  // The confirmation itself answers Return with "Отмена".
  const ReturnInModals confirmation;
  sheet.pressReset();
  EXPECT_TRUE(timers.state(habit->id()));
  // The timer would also survive a dialog that the helper had to close, so this count is what
  // proves that the dialog answered Return.
  EXPECT_EQ(confirmation.unanswered, 0);
}

// In its smallest size the sheet still gives the ring its full side.
TEST_F(HabitTimerSheetViewTest, TheRingTakesItsFullSideInTheSmallestSheet) {
  HabitTimerSheet sheet(habit, timers, *context, services, undo, [this] { return inputs(); });
  sheet.resize(420, 520);
  sheet.show();
  // Lets the pending layout run before the ring is measured.
  QApplication::processEvents();
  auto* ring = sheet.findChild<ProgressRing*>();
  ASSERT_NE(ring, nullptr);
  // 230 is the upper bound of the ring's side.
  EXPECT_EQ(ring->width(), 230);
  EXPECT_EQ(ring->height(), 230);
}

}  // namespace
}  // namespace quelto::test
