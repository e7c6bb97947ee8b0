// The Today screen inside the real window wiring, where every save publishes
// a new engine: keyboard work must carry on across those saves.
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "operations/data_services.h"
#include "operations/day_notes.h"
#include "operations/habit_timer_center.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/store_provider.h"
#include "ui/components/app_router.h"
#include "ui/components/demo_notice.h"
#include "ui/qt_app.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/root_fixture.h"
#include "ui/today/day_content.h"
#include "ui/today/day_note_field.h"
#include "ui/today/day_row_frame.h"
#include "ui/today/day_summary_card.h"
#include "ui/today/pinned_goals_row.h"
#include "ui/today/row_parts.h"
#include "ui/today/today_screen.h"
#include "ui/today/week_strip.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class TodayInPlaceTest : public TodayTest {
 protected:
  TodayInPlaceTest() {
    ensureQApplication();
    (void)settings.set(RootModel::kLanguageChosen, true);
  }

  // Shows the window over the store and gives it the keyboard.
  void open(HabitTimerCenter* timers = nullptr) {
    RootHooks hooks = recorder.hooks();
    hooks.timers = timers;
    view = std::make_unique<RootView>(services, stores, *context, hooks);
    view->resize(900, 700);
    view->show();
    view->openLink(QStringLiteral("quelto://today"));
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    screen = view->findChild<TodayScreen*>();
    ASSERT_NE(screen, nullptr);
  }
  // Keys go to the focused widget, as the keyboard's would.
  void press(Qt::Key key) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key);
  }
  // One key event per character, each to whatever has the focus then.
  void type(const QString& text) {
    for (const QChar ch : text) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(QApplication::focusWidget(), &down);
      QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(QApplication::focusWidget(), &up);
    }
  }
  template <class W>
  W* named(const QString& name) const {
    return view->findChild<W*>(name);
  }

  StoreProvider stores{folder.path()};
  RecordingRootHooks recorder;
  std::unique_ptr<RootView> view;
  TodayScreen* screen = nullptr;
};

TEST_F(TodayInPlaceTest, TypingIntoTheDayNoteStoresTheWholePhraseAndKeepsTheFocus) {
  addHabit("Зарядка");
  open();
  auto* note = view->findChild<DayNoteField*>();
  ASSERT_NE(note, nullptr);
  note->setFocus();
  type(QStringLiteral("Хороший день"));
  EXPECT_TRUE(note->hasFocus());
  EXPECT_EQ(note->toPlainText(), QStringLiteral("Хороший день"));
  const auto stored = fetchDayNote(view->model()->today(), *context);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->text(), "Хороший день");
}

TEST_F(TodayInPlaceTest, TwoQuickAddsByKeyboardCreateTwoHabits) {
  // From an empty store the first habit also replaces the first-habit card.
  open();
  QLineEdit* field = screen->dayContent()->quickAddField();
  field->setFocus();
  type(QStringLiteral("Вода"));
  press(Qt::Key_Return);
  type(QStringLiteral("Сон"));
  press(Qt::Key_Return);
  ASSERT_EQ(allHabits().size(), 2u);
  EXPECT_EQ(allHabits()[0]->title(), "Вода");
  EXPECT_EQ(allHabits()[1]->title(), "Сон");
  EXPECT_TRUE(field->hasFocus());
}

TEST_F(TodayInPlaceTest, SpaceTwiceOnAControlActsTwiceAndNeverOpensTheSettings) {
  const struct {
    const char* name;
    const char* control;
  } kCases[] = {{"plus", "plus"}, {"mark", "mark"}, {"next day", "nextDay"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    view.reset();
    for (const auto& habit : allHabits()) context->remove(habit);
    for (const auto& mark : context->fetchAll<Completion>()) context->remove(mark);
    context->save();
    auto water = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
    open();
    const LocalDate today = view->model()->today();
    auto* control = named<QAbstractButton>(QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    control->setFocus();
    int saves = 0;
    const Subscription counting = services.notifications().subscribe(
        std::string(kProgressDataSaved), [&](const Notification&) { ++saves; });
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    EXPECT_FALSE(view->router()->showSettings());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.control));
    const auto marks = context->fetch<Completion>([&](const Completion& m) { return m.habitID() == water->id(); });
    if (std::string_view(c.control) == "nextDay") {
      EXPECT_EQ(screen->model().shownDay(), LocalDate::fromDayNumber(today.dayNumber() + 2));
      continue;
    }
    EXPECT_EQ(saves, 2);
    if (std::string_view(c.control) == "plus") {
      const std::int64_t step = screen->model().engine().amount(water->id(), today) / 2;
      EXPECT_GT(step, 0);
      ASSERT_EQ(marks.size(), 1u);
      EXPECT_EQ(marks[0]->amountMilli(), 2 * step);
    } else {
      // Marked done, then the mark taken back.
      EXPECT_FALSE(screen->model().engine().isDone(water->id(), today));
    }
  }
}

// A mark and, at once, a click on the day note and typing: the undo bar that
// comes with the mark covers nothing, so the click lands in the note, and
// the clicked button took no focus, so every key goes into the note and no
// mark changes again.
TEST_F(TodayInPlaceTest, AMarkThenAClickOnTheNoteAndTypingKeepEveryMarkAndTheWholeText) {
  for (int i = 0; i < 8; ++i) addHabit("Привычка " + std::to_string(i));
  auto coffee = addHabit("Кофе", HabitMeasure::atMost, Cadence::daily, {}, 2000);
  open();
  QTest::qWait(50);  // the rows laid out
  const LocalDate today = view->model()->today();
  auto* note = view->findChild<DayNoteField*>();
  ASSERT_NE(note, nullptr);
  QAbstractButton* plus = nullptr;
  for (auto* each : view->findChildren<QAbstractButton*>(QStringLiteral("plus"))) {
    if (each->isVisible()) plus = each;
  }
  ASSERT_NE(plus, nullptr);
  // On a loaded machine the rows are laid out late: aim once the note has
  // stood still for a while.
  QPoint last(-1, -1);
  for (int still = 0, looks = 0; still < 3 && looks < 100; ++looks) {
    QTest::qWait(60);
    const QPoint now = note->mapTo(view.get(), QPoint());
    still = now == last ? still + 1 : 0;
    last = now;
  }
  // The note's lower edge at the bottom of the list, where a bar would come.
  QScrollArea* list = nullptr;
  for (auto* each : view->findChildren<QScrollArea*>()) {
    if (each->widget() != nullptr && each->widget()->isAncestorOf(note)) list = each;
  }
  ASSERT_NE(list, nullptr);
  const int noteBottom = note->mapTo(list->widget(), QPoint(0, note->height())).y();
  list->verticalScrollBar()->setValue(noteBottom - list->viewport()->height());
  QApplication::processEvents();
  const QPoint aim = note->mapToGlobal(QPoint(note->width() / 2, note->height() - 12));
  ASSERT_TRUE(list->viewport()->rect().contains(list->viewport()->mapFromGlobal(aim)));

  QTest::mouseClick(plus, Qt::LeftButton);
  QApplication::processEvents();
  // The second click lands on whatever stands there now.
  QWidget* hit = view->childAt(view->mapFromGlobal(aim));
  ASSERT_NE(hit, nullptr);
  QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFromGlobal(aim));
  // Real key codes, so a space would press a focused button.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x y z"));

  EXPECT_TRUE(note->hasFocus());
  EXPECT_EQ(note->toPlainText(), QStringLiteral("x y z"));
  EXPECT_EQ(screen->model().engine().amount(coffee->id(), today), 1000) << "one mark, from the one click";
  const auto stored = fetchDayNote(today, *context);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->text(), "x y z");
}

// A row hidden on purpose stays hidden when the header places it: the demo
// notice shows only in demo mode.
TEST_F(TodayInPlaceTest, TheDemoNoticeShowsOnlyInDemoMode) {
  addHabit("Зарядка");
  open();
  view->openLink(QStringLiteral("quelto://today"));  // the header reconciles again
  QApplication::processEvents();
  const auto notices = screen->findChildren<DemoNotice*>();
  ASSERT_FALSE(notices.empty());
  for (const DemoNotice* notice : notices) EXPECT_FALSE(notice->isVisible());
  (void)settings.set(kDemoMode, true);
  QApplication::processEvents();
  EXPECT_TRUE(std::any_of(notices.begin(), notices.end(), [](const DemoNotice* n) { return n->isVisible(); }));
}

TEST_F(TodayInPlaceTest, ThePinnedStripKeepsItsScrollPositionAfterAQuickAction) {
  addHabit("Зарядка");
  for (int i = 0; i < 4; ++i) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель " + std::to_string(i), clock.now());
    goal->setKindRaw("steps");
    goal->setPinnedOrder(i);
    context->insert(goal);
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг", false, 0);
    context->insert(step);
    goal->addStep(step);
  }
  context->save();
  open();
  // Tall enough that the list needs no vertical scroll bar before or after
  // the step is done, so the strip keeps its width.
  view->resize(900, 1000);
  PinnedGoalsRow* strip = screen->pinnedGoals();
  ASSERT_NE(strip, nullptr);
  QApplication::processEvents();
  QScrollBar* bar = strip->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  const int position = bar->value();
  const auto buttons = strip->findChildren<QAbstractButton*>(QStringLiteral("quickAction"));
  ASSERT_FALSE(buttons.empty());
  QTest::mouseClick(buttons.back(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(screen->pinnedGoals(), strip);
  EXPECT_EQ(strip->horizontalScrollBar()->value(), position);
}

}  // namespace
}  // namespace quelto::test

namespace quelto::test {
namespace {

// Counts the layout requests that reach the day's list: its rows' box, any
// widget above it, or a row's frame.
class ListLayouts : public QObject {
 public:
  explicit ListLayouts(QWidget* rowsBox) : rowsBox_(rowsBox) { qApp->installEventFilter(this); }
  ~ListLayouts() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget == rowsBox_ || widget->isAncestorOf(rowsBox_) || qobject_cast<DayRowFrame*>(widget) != nullptr) {
        ++count;
      }
    }
    return false;
  }

 private:
  QWidget* rowsBox_;
};

TEST_F(TodayInPlaceTest, HoveringARowAndARunningTimersSecondLayNothingOut) {
  addHabit("Зарядка");
  auto timed = addHabit("Медитация", HabitMeasure::atLeast, Cadence::daily, {}, 20000);
  timed->setTimed(true);
  context->save();
  HabitTimerCenter timers(services);
  open(&timers);
  timers.start(*timed, view->model()->today(), 0, clock.now(), context.get());
  QApplication::processEvents();
  const auto frames = screen->findChildren<DayRowFrame*>();
  ASSERT_EQ(frames.size(), 2);
  auto* live = screen->findChild<LiveLine*>();
  ASSERT_NE(live, nullptr);
  ASSERT_TRUE(live->isVisible());
  // The start's own relayout settles first, however slowly the machine runs.
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(50);
  }

  ListLayouts layouts(frames[0]->parentWidget());
  // The pointer onto one row, then onto the other, then away.
  for (DayRowFrame* frame : frames) {
    const QPointF inside(10, 10);
    QEnterEvent enter(inside, frame->mapTo(view.get(), inside), frame->mapToGlobal(inside));
    QApplication::sendEvent(frame, &enter);
    QApplication::processEvents();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frame, &leave);
    QApplication::processEvents();
  }
  // Two seconds of the running timer.
  const QString before = live->text();
  for (int second = 0; second < 2; ++second) {
    clock.advance(1);
    QTest::qWait(1100);
  }
  EXPECT_NE(live->text(), before);
  EXPECT_EQ(layouts.count, 0);
}

TEST_F(TodayInPlaceTest, ATickMovesTheSummaryRingAndTheWeekStripInPlace) {
  addHabit("Зарядка");
  addHabit("Чтение");
  open();
  auto* summary = named<DaySummaryCard>(QStringLiteral("day-summary"));
  auto* strip = view->findChild<WeekStrip*>();
  ASSERT_NE(summary, nullptr);
  ASSERT_NE(strip, nullptr);
  const QString spokenBefore = summary->accessibleName();
  const int place = (view->model()->today().weekday() - static_cast<int>(view->model()->firstWeekday()) + 7) % 7;
  auto* today = named<QAbstractButton>(QStringLiteral("weekday%1").arg(place));
  ASSERT_NE(today, nullptr);
  const QString cellBefore = today->accessibleDescription();

  named<QAbstractButton>(QStringLiteral("mark"))->click();
  QApplication::processEvents();

  // The same card and strip, still shown (a remade one is hidden and goes), showing the new share.
  EXPECT_EQ(named<DaySummaryCard>(QStringLiteral("day-summary")), summary);
  EXPECT_EQ(view->findChild<WeekStrip*>(), strip);
  EXPECT_TRUE(summary->isVisible());
  EXPECT_TRUE(strip->isVisible());
  EXPECT_NE(summary->accessibleName(), spokenBefore);
  EXPECT_NE(today->accessibleDescription(), cellBefore);
}

}  // namespace
}  // namespace quelto::test
