// What changes by itself on screen, as a screen reader and the pointer meet
// it in the real window: the undo bar and the mascot's celebrations are
// spoken as they come, a failed save is an alert that takes the focus, the
// bar stays while the keyboard is on its button, and the bar takes room
// only while it offers something, without moving what is being clicked.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "domain/date_texts.h"
#include "operations/habit_day_marking.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "store/goal.h"
#include "store/habit.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/components/accessible_events.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/undo_bar.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/habits/habit_history_view.h"
#include "ui/habits/habit_month_grid.h"
#include "ui/mascot/tovi_reaction_overlay.h"
#include "ui/root/root_model.h"
#include "ui/today/day_note_field.h"
#include "ui/today/today_screen.h"

namespace quelto {
namespace {

using test::HeardNotices;
using test::WindowFixture;

// The undo bar on view, or null.
UndoBar* shownBar(const WindowFixture& f) {
  for (UndoBar* bar : f.window->findChildren<UndoBar*>()) {
    if (bar->isVisible()) return bar;
  }
  return nullptr;
}

// The bar of the page on view, shown or not.
UndoBar* pageBar(const WindowFixture& f) {
  for (UndoBar* bar : f.window->findChildren<UndoBar*>()) {
    if (bar->parentWidget()->isVisible()) return bar;
  }
  return nullptr;
}

QAbstractButton* buttonNamed(const WindowFixture& f, const QString& name) {
  for (QAbstractButton* button : f.window->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->accessibleName() == name) return button;
  }
  return nullptr;
}

void click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
  QApplication::processEvents();
}

// Waits for an undo bar to come (after a click it waits for a second one).
UndoBar* arrivedBar(const WindowFixture& f) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return shownBar(f) != nullptr; }, 2000));
  return shownBar(f);
}

// Lets the bar's entry run out and the bar finish leaving.
void letTheOfferGo(WindowFixture& f) {
  f.scheduler.advance(11);
  EXPECT_TRUE(QTest::qWaitFor([&] { return shownBar(f) == nullptr; }, 2000));
  // The page lays itself out again on its next turn.
  QTest::qWait(20);
}

// Every change offered for undo is spoken as the bar shows it or replaces
// its message, with the keys that take it back; the mascot's celebration is
// spoken as it appears.
TEST(AnnouncementsTest, WhatAppearsByItselfIsSpoken) {
  WindowFixture f;
  f.addHabit("Зарядка");
  f.addAmountHabit("Вода", "стаканов", 2000);
  const HeardNotices heard;
  f.open();
  f.router().setTab(AppTab::today);
  QApplication::processEvents();

  const auto said = [](std::string words) { return [words] { return words; }; };
  const auto celebration = [&] {
    const auto* overlay = f.window->findChild<ToviReactionOverlay*>();
    return overlay != nullptr && overlay->cardShown() ? overlay->model()->title : std::string("(no card)");
  };
  const struct {
    const char* name;
    std::function<void()> act;
    std::function<std::string()> spoken;  // how the words last heard begin
  } kSteps[] = {
      {"a step of an amount", [&] { click(buttonNamed(f, QStringLiteral("Добавить 1 (стаканов): Вода"))); },
       said("+1: Вода. Ctrl+Z — отменить")},
      {"the same step again, read alike", [&] { click(buttonNamed(f, QStringLiteral("Добавить 1 (стаканов): Вода"))); },
       said("+1: Вода. Ctrl+Z — отменить")},
      {"a tick while the bar shows", [&] { click(f.markOf("Зарядка")); },
       said("Выполнено: Зарядка. Ctrl+Z — отменить")},
      {"the mascot's celebration", [&] { f.scheduler.advance(RootModel::kAfterSaveDelaySeconds); }, celebration},
  };
  std::size_t before = heard.words.size();
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    step.act();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.words.size() > before; }, 2000));
    // Nothing more comes for the same change.
    QTest::qWait(QApplication::doubleClickInterval());
    ASSERT_EQ(heard.words.size(), before + 1) << "spoken once";
    before = heard.words.size();
    const std::string expected = step.spoken();
    EXPECT_EQ(heard.words.back().substr(0, expected.size()), expected);
  }
  auto* overlay = f.window->findChild<ToviReactionOverlay*>();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->cardShown());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(overlay)->role(), QAccessible::Notification);
}

// The notice of a failed save is an alert that takes the keyboard focus, so
// a screen reader reads it as it opens.
TEST(AnnouncementsTest, AFailedSaveIsAnAlertThatTakesTheFocus) {
  WindowFixture f;
  f.open();
  f.notifications.post(std::string(kProgressSaveFailed));
  QMessageBox* alert = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return alert != nullptr && alert->isVisible();
  }));
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(alert);
  EXPECT_EQ(element->role(), QAccessible::AlertMessage);
  EXPECT_EQ(element->text(QAccessible::Name).toStdString(), "Изменения не сохранены");
  EXPECT_TRUE(QTest::qWaitFor([&] { return alert->isAncestorOf(QApplication::focusWidget()); }));
  alert->reject();
}

// A person who reached "Отменить" by keyboard finds it still there after the
// entry's ten seconds, and it still undoes; once the focus moves on, the bar
// goes.
TEST(AnnouncementsTest, TheBarStaysWhileItsButtonHasTheFocus) {
  const struct {
    const char* name;
    Qt::Key key;
    bool undone;
  } kCases[] = {
      {"undone after its time", Qt::Key_Space, true},
      {"the focus moves on", Qt::Key_Backtab, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    const auto habit = f.addHabit("Зарядка");
    f.open();
    f.router().setTab(AppTab::today);
    QApplication::processEvents();
    click(f.markOf("Зарядка"));
    ASSERT_EQ(f.markOf("Зарядка")->accessibleName().toStdString(), "Зарядка: Выполнено");
    UndoBar* bar = arrivedBar(f);
    ASSERT_NE(bar, nullptr);
    auto* undo = bar->findChild<QAbstractButton*>();
    undo->setFocus(Qt::TabFocusReason);
    f.scheduler.advance(15);
    QTest::qWait(300);
    ASSERT_EQ(shownBar(f), bar) << "kept while it has the focus";
    EXPECT_FALSE(bar->message().isEmpty());

    QTest::keyClick(undo, c.key);
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownBar(f) == nullptr; }, 2000)) << "gone once let go";
    EXPECT_EQ(f.markOf("Зарядка")->accessibleName().toStdString(),
              c.undone ? "Зарядка: Пока не отмечено" : "Зарядка: Выполнено");
  }
}

// The bar comes where the page's last row stood. After a click it waits a
// double click's time: the second of two quick clicks, aimed at the day's
// note at the bottom of the list, lands in the note, and what is typed next
// goes there; after a key the bar comes at once.
TEST(UndoStripTest, TheSecondOfTwoQuickClicksLandsWhereItWasAimed) {
  WindowFixture f;
  for (int i = 0; i < 8; ++i) f.addHabit("Привычка " + std::to_string(i));
  f.addAmountHabit("Вода", "стаканов", 8000);
  f.open();
  f.router().setTab(AppTab::today);
  auto* note = f.window->findChild<DayNoteField*>();
  ASSERT_NE(note, nullptr);
  // On a loaded machine the rows are laid out late: aim once the note has
  // stood still for a while.
  QPoint last(-1, -1);
  for (int still = 0, looks = 0; still < 3 && looks < 100; ++looks) {
    QTest::qWait(60);
    const QPoint now = note->mapTo(f.window.get(), QPoint());
    still = now == last ? still + 1 : 0;
    last = now;
  }
  QScrollArea* list = nullptr;
  for (auto* each : f.window->findChildren<QScrollArea*>()) {
    if (each->isVisible() && each->widget() != nullptr && each->widget()->isAncestorOf(note)) list = each;
  }
  ASSERT_NE(list, nullptr);
  // The note's lower edge at the bottom of the list, where the bar comes.
  list->verticalScrollBar()->setValue(note->mapTo(list->widget(), QPoint(0, note->height())).y() -
                                      list->viewport()->height());
  QPoint aim;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    aim = note->mapTo(f.window.get(), QPoint(note->width() / 2, note->height() - 12));
    return f.window->childAt(aim) == note->viewport();
  }));

  click(buttonNamed(f, QStringLiteral("Добавить 1 (стаканов): Вода")));
  QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, aim);
  QApplication::processEvents();
  EXPECT_TRUE(note->hasFocus());
  UndoBar* bar = arrivedBar(f);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->geometry().contains(bar->parentWidget()->mapFrom(f.window.get(), aim))) << "it came there";
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x y z"));
  EXPECT_EQ(note->toPlainText(), QStringLiteral("x y z"));
  EXPECT_EQ(bar->message().toStdString(), "+1: Вода") << "one change, from the one click";

  // A key's change is offered at once.
  letTheOfferGo(f);
  QAbstractButton* plus = buttonNamed(f, QStringLiteral("Добавить 1 (стаканов): Вода"));
  plus->setFocus(Qt::TabFocusReason);
  QTest::keyClick(plus, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_NE(shownBar(f), nullptr);
}

// Where the parts of the page that holds `bar` end, the bar left out, in
// the page's coordinates.
int contentBottom(const UndoBar& bar) {
  int bottom = 0;
  for (const QWidget* part : bar.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (part == &bar || !part->isVisible() || part->isWindow()) continue;
    bottom = std::max(bottom, part->geometry().bottom() + 1);
  }
  return bottom;
}

// The bar takes room at the bottom of its page only while it offers an
// undo; as it comes and goes, what is above it stays where it was: a row
// clicked again while the bar shows, and again after it left, is hit each
// time.
TEST(UndoStripTest, TheBarTakesRoomOnlyWhileItOffersAnUndo) {
  WindowFixture f;
  f.addAmountHabit("Вода", "стаканов", 8000);
  // A day of an amount is what a click on the calendar and the history
  // offers to undo.
  const auto tea = f.addAmountHabit("Чай", "чашек", 3000);
  const auto juice = f.addAmountHabit("Сок", "стаканов", 3000);
  for (const auto& habit : {tea, juice}) {
    ASSERT_TRUE(setHabitAmount(*habit, 1000, f.today(), f.today(), "", f.context(), f.services));
  }
  const auto goal = f.addGoal("Марафон", "steps");
  // The last step: marking it changes nothing above it.
  for (const char* title : {"Купить кроссовки", "Пробежать 10 км"}) f.addStep(*goal, title);
  f.open();
  const struct {
    const char* name;
    std::function<void()> show;
    // The control clicked on the page: each click is a change offered for undo.
    std::function<QWidget*()> row;
  } kPages[] = {
      {"Today", [&] { f.router().setTab(AppTab::today); },
       [&] { return static_cast<QWidget*>(buttonNamed(f, QStringLiteral("Добавить 1 (стаканов): Вода"))); }},
      {"the calendar",
       [&] {
         f.router().setTab(AppTab::calendar);
         f.window->findChild<CalendarScreen*>()->setMode(CalendarScreenModel::Mode::grid);
       },
       [&] { return f.window->findChild<HabitGridView*>()->dayCell(tea->id(), f.today()); }},
      {"the goal page", [&] { f.router().openGoal(goal->id(), std::nullopt); },
       [&] { return static_cast<QWidget*>(buttonNamed(f, QStringLiteral("Пробежать 10 км"))); }},
      {"a habit's history",
       [&] {
         f.router().setTab(AppTab::calendar);
         f.window->findChild<CalendarScreen*>()->openHistory(juice);
       },
       [&] { return f.window->findChild<HabitHistoryView*>()->monthGrid()->cellOf(f.today()); }},
  };
  for (const auto& page : kPages) {
    SCOPED_TRACE(page.name);
    page.show();
    QTest::qWait(50);
    UndoBar* bar = pageBar(f);
    ASSERT_NE(bar, nullptr);
    QWidget* host = bar->parentWidget();
    ASSERT_EQ(contentBottom(*bar), host->height()) << "no empty strip while nothing is offered";

    QWidget* row = page.row();
    ASSERT_NE(row, nullptr);
    // The row near the top of its page, where the bar never comes: the page
    // scrolls up and down (a table inside it may scroll sideways).
    QScrollBar* scroll = nullptr;
    for (QWidget* up = row->parentWidget(); up != nullptr && scroll == nullptr; up = up->parentWidget()) {
      auto* area = qobject_cast<QScrollArea*>(up);
      if (area == nullptr || area->widget() == nullptr || !area->widget()->isAncestorOf(row)) continue;
      if (area->verticalScrollBar()->maximum() == 0) continue;
      scroll = area->verticalScrollBar();
      scroll->setValue(row->mapTo(area->widget(), QPoint()).y() - 60);
    }
    // Where the row is now; a change it shows may lay the page out anew (a
    // history's figures grow a line, once the window has redrawn after the
    // save), the bar's coming and going may not.
    // On a loaded machine the redraw comes late: the place is read until it
    // holds still.
    const auto rowAt = [&] {
      f.scheduler.advance(RootModel::kAfterSaveDelaySeconds);
      QPoint at = row->mapTo(f.window.get(), row->rect().center());
      for (int still = 0, reads = 0; still < 3 && reads < 50; ++reads) {
        QTest::qWait(20);
        const QPoint again = row->mapTo(f.window.get(), row->rect().center());
        still = again == at ? still + 1 : 0;
        at = again;
      }
      return at;
    };
    for (int click = 0; click < 3; ++click) {
      SCOPED_TRACE(click == 0 ? "as the bar comes" : click == 1 ? "while it shows" : "after it left");
      // Clicked as the pointer clicks: the window finds what is under it.
      const QPoint at = rowAt();
      QWidget* under = f.window->childAt(at);
      ASSERT_TRUE(under == row || row->isAncestorOf(under)) << "the row is there, uncovered";
      QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
      const QPoint changed = rowAt();
      if (click == 0) {
        ASSERT_EQ(arrivedBar(f), bar) << "the click was a change";
      } else if (click == 2) {
        // A third click may undo the change without offering it again.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
      }
      if (shownBar(f) != bar) continue;
      const QPoint withBar = rowAt();
      // On a slow machine the bar's seconds may run out while the place is
      // read: only a place read while it still shows tells of the bar.
      if (shownBar(f) != bar) continue;
      EXPECT_EQ(withBar, changed) << "the bar came without moving the row";
      EXPECT_EQ(contentBottom(*bar), bar->geometry().top()) << "the page ends where the bar begins";
      if (click == 0) continue;
      const QPoint beforeLeaving = rowAt();
      letTheOfferGo(f);
      EXPECT_EQ(rowAt(), beforeLeaving) << "the bar went without moving the row";
      if (contentBottom(*bar) == host->height()) continue;
      // A page scrolled into the bar's room keeps the room, empty, until it
      // is scrolled back from it.
      ASSERT_NE(scroll, nullptr);
      EXPECT_GT(scroll->value(), std::max(0, scroll->maximum() - bar->height()));
      scroll->setValue(scroll->value() - bar->height());
      QTest::qWait(20);
      EXPECT_EQ(contentBottom(*bar), host->height());
    }
  }
}

// A change offered for undo is told after the change of the focused mark's
// name it comes with: a screen reader speaking the changed name would cut
// off words told before it.
TEST(AnnouncementsTest, TheUndoOfferIsToldAfterTheNameItChanged) {
  WindowFixture f;
  f.addHabit("Зарядка");
  f.open();
  f.router().setTab(AppTab::today);
  QApplication::processEvents();
  QAbstractButton* mark = f.markOf("Зарядка");
  ASSERT_NE(mark, nullptr);
  mark->setFocus(Qt::TabFocusReason);
  // What the focused mark reads as the offer is told.
  std::vector<std::string> markReads;
  const auto watch = watchAccessibleEvents([&](QAccessibleEvent& event) {
    QAccessibleInterface* element = event.accessibleInterface();
    if (event.type() == QAccessible::ObjectShow && element != nullptr &&
        element->role() == QAccessible::Notification) {
      markReads.push_back(mark->accessibleName().toStdString());
    }
  });
  QTest::keyClick(mark, Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !markReads.empty(); }, 2000));
  EXPECT_EQ(markReads.front(), "Зарядка: Выполнено") << "the offer was told before the mark's new name";
  EXPECT_EQ(f.markOf("Зарядка"), mark);
}

// Ctrl+[ and Ctrl+] leave the focus where it was: the day now shown is said.
TEST(AnnouncementsTest, TheDayKeysSayTheDayShown) {
  WindowFixture f;
  f.addHabit("Зарядка");
  const HeardNotices heard;
  f.open();
  f.router().setTab(AppTab::today);
  QApplication::processEvents();
  const LocalDate today = f.today();
  const struct {
    const char* name;
    Qt::Key key;
    LocalDate shown;
  } kPresses[] = {
      {"back a day", Qt::Key_BracketLeft, LocalDate::fromDayNumber(today.dayNumber() - 1)},
      {"back again", Qt::Key_BracketLeft, LocalDate::fromDayNumber(today.dayNumber() - 2)},
      {"forward", Qt::Key_BracketRight, LocalDate::fromDayNumber(today.dayNumber() - 1)},
  };
  for (const auto& step : kPresses) {
    SCOPED_TRACE(step.name);
    const std::size_t before = heard.words.size();
    test::press(step.key, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.words.size() > before; }, 2000));
    EXPECT_EQ(heard.words.back(), weekdayDayMonthText(step.shown));
  }
}

// A typed amount that does not read is refused aloud as well as on screen,
// in each sheet that takes one: the field tells why, the words are spoken
// as the text turns unreadable, and Return, which then presses nothing, has
// them spoken again.
TEST(AnnouncementsTest, AnAmountThatDoesNotReadIsRefusedAloud) {
  WindowFixture f;
  const auto water = f.addAmountHabit("Вода", "стаканов", 8000);
  const auto weight = f.addGoal("Вес", "change");
  const HeardNotices heard;
  f.open();
  const struct {
    const char* name;
    std::function<void()> open;
    const char* why;
  } kSheets[] = {
      {"a habit's amount",
       [&] {
         f.router().setTab(AppTab::today);
         QApplication::processEvents();
         f.window->findChild<TodayScreen*>()->model().openAmountEntry(water, f.today());
       },
       "Количество — число, например 3 или 2,5."},
      {"a goal's entry",
       [&] {
         f.router().openGoal(weight->id(), std::nullopt);
         QApplication::processEvents();
         f.window->findChild<GoalDetailView*>()->model().updateSheets([](auto& s) { s.addingLog = true; });
       },
       "Значение — число, например 79,5."},
  };
  for (const auto& c : kSheets) {
    SCOPED_TRACE(c.name);
    c.open();
    QTest::qWait(20);
    QWidget* sheet = QApplication::activeModalWidget();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(test::activate(sheet));
    const std::string why = c.why;
    auto* field = sheet->findChild<QLineEdit*>(QStringLiteral("amountField"));
    ASSERT_NE(field, nullptr);
    const std::size_t before = heard.words.size();
    QTest::keyClicks(field, QStringLiteral("x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.words.size() > before; }, 2000));
    EXPECT_EQ(heard.words.back(), why);
    QTest::keyClicks(field, QStringLiteral("y"));
    QTest::qWait(20);
    EXPECT_EQ(heard.words.size(), before + 1) << "said once as it turned unreadable";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description).toStdString(), why);
    bool shown = false;
    for (QLabel* label : sheet->findChildren<QLabel*>()) shown |= label->isVisible() && label->text().toStdString() == why;
    EXPECT_TRUE(shown) << "and stands on screen";
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.words.size() == before + 2; }, 2000));
    EXPECT_EQ(heard.words.back(), why);
    EXPECT_TRUE(sheet->isVisible());
    // Mended, the field no longer tells the reason.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("3"));
    EXPECT_EQ(field->text().toStdString(), "3");
    EXPECT_NE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description).toStdString(), why);
    static_cast<QDialog*>(sheet)->reject();
    test::settle();
  }
}

}  // namespace
}  // namespace quelto
