// The wheel, the keys and the focus in the real window, on its screens and
// the sheets they open, tried as a person tries them: a click, Tab, a list
// opened and closed, then the wheel; Delete, F2, Return and Space on what
// has the focus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "support/files.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/navigation_stack.h"
#include "ui/goal_export/goal_export_section.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/step_day_picker.h"
#include "ui/goals/steps_block.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_history_view.h"
#include "ui/qt_app.h"
#include "ui/root/root_model.h"
#include "ui/settings/settings_screen.h"
#include "ui/today/day_content.h"
#include "ui/today/today_screen.h"

namespace quelto {
namespace {

using test::activate;
using test::settle;

using test::typeInto;

// What a picker shows: a combo box's choice, a field's text, a calendar's
// day and month.
QString valueOf(QWidget* picker) {
  // The index is joined to the text so that a move between two entries with the same wording still
  // counts as a change.
  if (auto* box = qobject_cast<QComboBox*>(picker)) return QString::number(box->currentIndex()) + box->currentText();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(picker)) return spin->text();
  // Neither cast matched, so the picker has to be a calendar; the three kinds gathered by
  // wheelOverEveryPicker are the ones this function takes.
  const auto* calendar = static_cast<QCalendarWidget*>(picker);
  // The wheel over a calendar can turn the month and leave the selected date alone, so the date by
  // itself would miss it.
  return calendar->selectedDate().toString(Qt::ISODate) + QString::number(calendar->monthShown());
}

// The part of `picker` under the pointer at its centre.
QWidget* partUnderCentre(QWidget* picker) {
  // The days are drawn by a table inside the calendar, and it is the table's viewport that gets
  // the mouse and wheel events there.
  if (auto* calendar = qobject_cast<QCalendarWidget*>(picker)) return calendar->findChild<QTableView*>()->viewport();
  // childAt gives null where no child covers the centre, and then the picker itself takes the
  // event.
  QWidget* inner = picker->childAt(picker->rect().center());
  return inner != nullptr ? inner : picker;
}

// Sends one wheel event straight to `under`, handled before the call returns. The delta is in
// eighths of a degree, so 120 is one notch of 15 degrees; a negative one turns towards the user.
void turnWheel(QWidget* under, int delta) {
  const QPointF at = QRectF(under->rect()).center();
  QWheelEvent turn(at, under->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(under, &turn);
}

// Escape goes to the innermost popup first, and events run between tries so that its closing takes
// effect. The limit of three keeps a popup that ignores Escape from hanging the test.
void closePopups() {
  for (int tries = 0; tries < 3 && QApplication::activePopupWidget() != nullptr; ++tries) {
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QApplication::processEvents();
  }
}

// The order shows in the failure traces, which print the value as a number: 0 for the click, 1 for
// the keyboard, 2 for the list.
enum class Reach { click, keyboard, listOpenedAndClosed };

// Gives `picker` the focus the way `reach` says; false when that way does
// not apply to it (a number field has no list).
bool reachPicker(QWidget* picker, Reach reach) {
  switch (reach) {
    case Reach::click:
      // The click goes to the part at the centre, as a real one would, and it can open a combo
      // box's list; that list is closed so the wheel later meets the picker and not the popup.
      QTest::mouseClick(partUnderCentre(picker), Qt::LeftButton, {}, partUnderCentre(picker)->rect().center());
      closePopups();
      return true;
    case Reach::keyboard:
      picker->setFocus(Qt::TabFocusReason);
      return true;
    case Reach::listOpenedAndClosed:
      if (auto* box = qobject_cast<QComboBox*>(picker)) {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        // If the click left no popup up, the list is opened directly, so there is one to close.
        if (QApplication::activePopupWidget() == nullptr) box->showPopup();
        closePopups();
        return true;
      }
      // A date field is a spin box too, and one without a calendar popup falls through to false
      // just as a number field does.
      if (auto* date = qobject_cast<QDateEdit*>(picker); date != nullptr && date->calendarPopup()) {
        date->setFocus(Qt::TabFocusReason);
        QTest::keyClick(date, Qt::Key_F4);
        closePopups();
        return true;
      }
      return false;
  }
  return false;
}

// Turns the wheel both ways over every picker, date and number field
// `window` shows, each reached by a click, by the keyboard and by opening
// and closing its list: none changes.
void wheelOverEveryPicker(QWidget* window) {
  std::vector<QWidget*> pickers;
  for (auto* each : window->findChildren<QComboBox*>()) pickers.push_back(each);
  // This search also finds the date fields, since QDateEdit derives from QAbstractSpinBox.
  for (auto* each : window->findChildren<QAbstractSpinBox*>()) pickers.push_back(each);
  for (auto* each : window->findChildren<QCalendarWidget*>()) pickers.push_back(each);
  for (QWidget* picker : pickers) {
    // findChildren goes down through every level, so it also returns pickers in dialogs and popups
    // parented to this window. Those are windows of their own and are left out here, as are hidden
    // and disabled pickers.
    if (picker->window() != window || !picker->isVisible() || !picker->isEnabled()) continue;
    // The three ways run one after another on the same picker, without taking the focus away in
    // between.
    for (const Reach reach : {Reach::click, Reach::keyboard, Reach::listOpenedAndClosed}) {
      SCOPED_TRACE(std::string(picker->metaObject()->className()) + " «" + picker->accessibleName().toStdString() +
                   "» reached " + std::to_string(static_cast<int>(reach)));
      if (!reachPicker(picker, reach)) continue;
      // Read after the picker is reached, because reaching it may change it: a click in a calendar
      // selects the day under the pointer.
      const QString before = valueOf(picker);
      // Both directions are needed because a picker at one end can move only one way: a list at
      // index 0 ignores 120 but would go to 1 on -120. Comparing after each notch keeps a step
      // down and a step back up from cancelling out.
      for (const int delta : {-120, 120, -120}) {
        turnWheel(partUnderCentre(picker), delta);
        EXPECT_EQ(valueOf(picker), before);
      }
    }
  }
}

class WheelFocusKeysTest : public ::testing::Test, public test::WindowFixture {
 protected:
  // Set before SetUp opens the window, so the window starts with this value. 7 is Qt::Sunday,
  // while Russian weeks start on Monday, so a calendar that followed the locale instead of the
  // setting would be noticed.
  WheelFocusKeysTest() { (void)settings.set(RootModel::kFirstWeekday, std::int64_t{7}); }

  void SetUp() override { open(); }

  // Lets closed sheets go, as the event loop would.
  GoalDetailView* goalPage(const Goal& goal) {
    router().openGoal(goal.id(), std::nullopt);
    // The page is looked up only after pending events have run; the result is null if no page is
    // there, and callers check for that.
    QApplication::processEvents();
    return window->findChild<GoalDetailView*>();
  }
  // Opens a sheet of `page`, lets `check` try it, then closes it.
  void withSheet(GoalDetailView& page, const std::function<void(GoalDetailModel::Sheets&)>& open,
                 const std::function<void(QDialog&)>& check) {
    // The sheet is asked for through the page's model, and the page is then queried for the dialog
    // it opened.
    page.model().updateSheets(open);
    QApplication::processEvents();
    QDialog* sheet = page.openSheet();
    // A failed ASSERT leaves only this helper, so a caller looping over sheets goes on to the next
    // one.
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(activate(sheet));
    check(*sheet);
    // The page is asked again because `check` may have closed the sheet already. Rejecting closes
    // it without accepting what was entered.
    if (QPointer<QDialog> still = page.openSheet()) still->reject();
    settle();
  }
  // Runs `check` on the dialog that `opening` opens and waits on (exec),
  // then closes that dialog.
  static void whileModal(const std::function<void()>& opening, const std::function<void(QDialog&)>& check) {
    bool checked = false;
    // Queued before `opening` runs, because exec does not return until the dialog closes; the
    // timer fires inside the dialog's own event loop. `opening` has to enter that loop before it
    // returns, since the callback uses locals of this call.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog != nullptr && activate(dialog)) {
        check(*dialog);
        checked = true;
      }
      // Runs even when the dialog was of another type or could not be activated; a modal left open
      // would keep `opening` from ever returning.
      if (QApplication::activeModalWidget() != nullptr) QApplication::activeModalWidget()->close();
    });
    opening();
    // Fails when no dialog came up or it never became active, which would otherwise pass with
    // nothing tried.
    EXPECT_TRUE(checked);
  }
  QPushButton* exportButton(GoalDetailView& page) {
    auto* section = page.findChild<GoalExportSection*>();
    // value(0) gives null for an empty list, so a missing section and a section without buttons
    // look the same to the caller.
    return section != nullptr ? section->findChildren<QPushButton*>().value(0) : nullptr;
  }

  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
};

TEST_F(WheelFocusKeysTest, TheWheelChangesNoPickerOnAnyScreenOrSheet) {
  struct Shown {
    std::shared_ptr<Goal> goal;
    std::shared_ptr<GoalTracker> tracker;
    std::shared_ptr<HealthLink> link;
  };
  // Makes a goal that has a step, a tracker and a health link, since three of the sheets below
  // need one of these to open on.
  const auto goal = [this](const char* kind) {
    Shown made{addGoal("Отпуск", kind), nullptr, nullptr};
    made.goal->setCurrencyCode("RUB");
    addStep(*made.goal, "Купить билеты");
    made.tracker = std::make_shared<GoalTracker>(Uuid::generate(), made.goal->id(), "Занятия", "мин", 0, clock.now());
    context().insert(made.tracker);
    made.link = std::make_shared<HealthLink>(Uuid::generate(), made.goal->id(), HealthMetric::steps,
                                             HealthRole::reference, clock.now());
    context().insert(made.link);
    context().save();
    return made;
  };
  const auto noButtonFirst = [](QDialog& sheet) {
    // Also passes when nothing has the focus, because casting a null widget gives null.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(QApplication::focusWidget()), nullptr)
        << "the focus starts on a button of " << sheet.metaObject()->className();
  };
  for (const char* kind : {"steps", "savings", "change", "target", "manual"}) {
    SCOPED_TRACE(kind);
    const Shown shown = goal(kind);
    GoalDetailView* page = goalPage(*shown.goal);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(activate(window.get()));
    wheelOverEveryPicker(window.get());
    // The pickers are compared by what they show; this checks that the stored goal kept its status
    // as well.
    EXPECT_EQ(shown.goal->statusRaw(), "inProgress");
    const auto step = shown.goal->steps().front();
    const auto tracker = shown.tracker;
    const auto link = shown.link;
    // Seven sheets for each of five kinds make 35 openings, and the export sheet follows once for
    // each kind.
    const std::vector<std::function<void(GoalDetailModel::Sheets&)>> sheets = {
        [](auto& s) { s.editing = true; },
        [step](auto& s) { s.planningStep = step; },
        [](auto& s) { s.addingLog = true; },
        [](auto& s) { s.addingTracker = true; },
        [tracker](auto& s) { s.trackerForEntry = tracker; },
        [](auto& s) { s.editingMaintenance = true; },
        [link](auto& s) { s.editingHealth = link; },
    };
    for (const auto& open : sheets) {
      withSheet(*page, open, [&](QDialog& sheet) {
        // Checked first, because the wheel test moves the focus from picker to picker.
        noButtonFirst(sheet);
        wheelOverEveryPicker(&sheet);
      });
    }
    QPushButton* toExport = exportButton(*page);
    ASSERT_NE(toExport, nullptr);
    // This sheet is opened with a blocking call, so it goes through whileModal and not withSheet.
    whileModal([toExport] { toExport->click(); },
               [&](QDialog& sheet) {
                 noButtonFirst(sheet);
                 wheelOverEveryPicker(&sheet);
               });
  }

  router().setShowSettings(true);
  QApplication::processEvents();
  auto* settingsSheet = window->findChild<SettingsScreen*>();
  ASSERT_NE(settingsSheet, nullptr);
  ASSERT_TRUE(activate(settingsSheet));
  // The stored value is compared too, in case a picker writes the setting without showing a
  // change.
  const std::int64_t weekday = settings.get(RootModel::kFirstWeekday);
  wheelOverEveryPicker(settingsSheet);
  EXPECT_EQ(settings.get(RootModel::kFirstWeekday), weekday);
  router().setShowSettings(false);
  QApplication::processEvents();

}

// Delete on a clicked step asks first; "Отмена", Return and Escape keep the
// step, "Удалить" deletes it.
TEST_F(WheelFocusKeysTest, DeleteOnAStepAsksBeforeDeleting) {
  auto goal = addGoal("Переезд", "steps");
  const auto step = addStep(*goal, "Собрать коробки");
  GoalDetailView* page = goalPage(*goal);
  ASSERT_NE(page, nullptr);
  // The same row widget serves all three tries, so a refused deletion has to leave it in place.
  StepRow* row = page->findChild<StepsBlock*>()->row(step->id());
  ASSERT_NE(row, nullptr);
  const auto stepCount = [this] { return context().count<GoalStep>(); };
  for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
    row->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(row, Qt::Key_Delete);
    // The question is already up when keyClick returns, so it is opened without blocking; an exec
    // in the key handler would hold keyClick until someone answered.
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(question, nullptr) << "Delete asks first";
    // Nothing may be deleted while the question is still open.
    EXPECT_EQ(stepCount(), 1U);
    ASSERT_TRUE(activate(question));
    // The key goes to whatever has the focus in the question, so Return here shows that the button
    // it presses by default is not the deleting one.
    QTest::keyClick(QApplication::focusWidget(), answer);
    QApplication::processEvents();
    EXPECT_EQ(stepCount(), 1U);
  }
  // The last try gives the row its focus with a real click instead of setFocus.
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
  QTest::keyClick(row, Qt::Key_Delete);
  auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  ASSERT_NE(question, nullptr);
  for (QAbstractButton* button : question->buttons()) {
    // Found by role, so the label's wording does not matter. With no such button the step would
    // stay and the count below would fail.
    if (question->buttonRole(button) == QMessageBox::DestructiveRole) button->click();
  }
  QApplication::processEvents();
  EXPECT_EQ(stepCount(), 0U);
}

// Every row of the goal editor's steps is renamed in place by a
// double-click and by F2, whatever the goal's result, the required stages'
// flags included.
TEST_F(WheelFocusKeysTest, EveryStepIsRenamedInPlaceForEveryResult) {
  for (const char* kind : {"steps", "savings", "change", "target", "manual"}) {
    SCOPED_TRACE(kind);
    auto goal = addGoal("Запуск проекта", kind);
    for (const char* title : {"Идея", "Тестирование", "Запуск"}) addStep(*goal, title);
    GoalDetailView* page = goalPage(*goal);
    ASSERT_NE(page, nullptr);
    withSheet(*page, [](auto& s) { s.editing = true; }, [&](QDialog& sheet) {
      auto* editor = qobject_cast<GoalEditorDialog*>(&sheet);
      ASSERT_NE(editor, nullptr);
      QListWidget* list = editor->stepList();
      // The editor lists the three added steps and no further rows, whatever the kind.
      ASSERT_EQ(list->count(), 3);
      for (int row = 0; row < list->count(); ++row) {
        for (const bool byKey : {false, true}) {
          SCOPED_TRACE(std::to_string(row) + (byKey ? " F2" : " double-click"));
          // Measured again on each pass, since the rename before it may have changed the layout.
          const QRect rect = list->visualItemRect(list->item(row));
          const QPoint onTitle(rect.left() + 40, rect.center().y());
          // The click makes this row the current one, and F2 edits the current item.
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onTitle);
          if (byKey) {
            QTest::keyClick(list, Qt::Key_F2);
          } else {
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onTitle);
          }
          auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
          ASSERT_NE(field, nullptr) << "no editor opened";
          // A line edit elsewhere in the sheet would pass the check above; an in-place editor is a
          // child of the list's viewport.
          ASSERT_TRUE(list->viewport()->isAncestorOf(field));
          // The name differs on each pass, so text left from the last one cannot pass: row 1
          // becomes "Этап 1b" by double-click and then "Этап 1a" by F2.
          const QString renamed = QStringLiteral("Этап %1%2").arg(row).arg(QChar(byKey ? u'a' : u'b'));
          // Selecting the old title makes the typed text replace it instead of adding to it.
          field->selectAll();
          typeInto(field, renamed);
          QTest::keyClick(field, Qt::Key_Return);
          list->setFocus();
          QApplication::processEvents();
          EXPECT_EQ(list->item(row)->text(), renamed);
        }
      }
    });
  }
}

// The export sheet offers the days every stored date may take.
TEST_F(WheelFocusKeysTest, TheExportSheetsDayStaysWithin1900And9999) {
  auto goal = addGoal("Отпуск", "savings");
  GoalDetailView* page = goalPage(*goal);
  ASSERT_NE(page, nullptr);
  QPushButton* toExport = exportButton(*page);
  ASSERT_NE(toExport, nullptr);
  whileModal([toExport] { toExport->click(); },
             [](QDialog& sheet) {
               auto* day = sheet.findChild<QDateEdit*>();
               ASSERT_NE(day, nullptr);
               // One date far below the limit and one on the last day before it; the field has to
               // move both up into 1900 or later.
               for (const QDate typed : {QDate(1800, 12, 18), QDate(1899, 12, 31)}) {
                 day->setDate(typed);
                 EXPECT_GE(day->date().year(), 1900);
               }
               EXPECT_EQ(day->maximumDate(), QDate(9999, 12, 31));
             });
}

// The step day picker speaks the interface's language, starts its weeks on
// the chosen weekday and takes the highlighted day on Return.
TEST_F(WheelFocusKeysTest, TheStepDayPickerFollowsTheLanguageAndTakesReturn) {
  auto goal = addGoal("Переезд", "steps");
  const auto step = addStep(*goal, "Собрать коробки");
  GoalDetailView* page = goalPage(*goal);
  ASSERT_NE(page, nullptr);
  // The second round opens the picker on a step the first round has already planned, so it also
  // covers replacing a day.
  for (const int daysAhead : {2, 5}) {
    SCOPED_TRACE(daysAhead);
    page->model().updateSheets([step](auto& s) { s.planningStep = step; });
    QApplication::processEvents();
    auto* picker = qobject_cast<StepDayPicker*>(page->openSheet());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(activate(picker));
    QCalendarWidget* calendar = picker->calendar();
    // Qt's own object name for the month button inside QCalendarWidget.
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    // Any letter from the Cyrillic block will do, so the check holds in whichever month the test
    // runs.
    EXPECT_TRUE(month->text().contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))))
        << month->text().toStdString();
    // Comes from the 7 stored in the fixture's constructor.
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
    ASSERT_TRUE(calendar->isAncestorOf(QApplication::focusWidget())) << "the focus starts on the calendar";
    for (int i = 0; i < daysAhead; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Read from the calendar before Return closes the picker. It is not worked out from today, so
    // the test does not depend on the day the calendar opens on.
    const QDate chosen = calendar->selectedDate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(page->openSheet(), nullptr) << "Return picks the day and closes";
    ASSERT_TRUE(step->plannedDayKey().has_value());
    // The step stores its day as a key, so the Qt date is turned into the same form before
    // comparing.
    EXPECT_EQ(*step->plannedDayKey(), LocalDate(chosen.year(), chosen.month(), chosen.day()).dayKey());
  }
}

// A file that is no backup, chosen for a restore in the settings: the
// notice shows the error icon and the message as its text; Return and
// Escape close it.
TEST_F(WheelFocusKeysTest, TheRestoreNoticeShowsAnErrorAndClosesWithReturnAndEscape) {
  const std::filesystem::path junk = folder.path() / "junk.json";
  test::writeText(junk, "not a backup");
  router().setShowSettings(true);
  QApplication::processEvents();
  auto* sheet = window->findChild<SettingsScreen*>();
  ASSERT_NE(sheet, nullptr);
  QPushButton* restore = nullptr;
  for (auto* button : sheet->findChildren<QPushButton*>()) {
    // Matched by its Russian label, which relies on the fixture's language.
    if (button->text() == QStringLiteral("Восстановить из копии")) restore = button;
  }
  ASSERT_NE(restore, nullptr);
  const QString message = QStringLiteral("Это не резервная копия Квелто или файл повреждён.");
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Escape");
    bool noticeSeen = false;
    bool closed = false;
    // Restoring brings up two modal dialogs in turn, the file dialog and then the notice, so a
    // repeating timer looks at whichever is on top at each tick.
    QTimer steps;
    steps.setInterval(20);
    QObject::connect(&steps, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        // Typed as a person would: a file dialog whose name field has the
        // focus ignores a file selected from outside.
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
          name->setText(QString::fromStdString(junk.string()));
        } else {
          files->selectFile(QString::fromStdString(junk.string()));
        }
        // accept is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's version.
        static_cast<QDialog*>(files)->accept();
      } else if (auto* notice = qobject_cast<QMessageBox*>(modal); notice != nullptr && !noticeSeen) {
        // Set before the wait below, which runs events, so a later tick does not handle the same
        // notice again.
        noticeSeen = true;
        EXPECT_EQ(notice->text(), message);
        EXPECT_NE(notice->windowTitle(), message);
        EXPECT_EQ(notice->icon(), QMessageBox::Critical);
        notice->activateWindow();
        // The key is sent only once the notice is active, because until then the focus may be in
        // another window or nowhere.
        if (QTest::qWaitFor([notice] { return QApplication::activeWindow() == notice; })) {
          QTest::keyClick(QApplication::focusWidget(), key);
        }
        // Noted before the fallback close, so a notice that ignored the key is still taken down
        // but counts as not closed.
        closed = !notice->isVisible();
        if (!closed) notice->close();
      }
    });
    steps.start();
    restore->click();
    // The file is read away from the window; its notice follows the reading.
    EXPECT_TRUE(QTest::qWaitFor([&] { return noticeSeen; }, 10000));
    steps.stop();
    EXPECT_TRUE(closed);
  }
  router().setShowSettings(false);
}

// Return on a focused habit row opens its history in the tab, as a click
// does, with the focus in the page; its back button, pressed from the
// keyboard, returns to the day with the focus on the row that opened it.
TEST_F(WheelFocusKeysTest, ReturnOnAFocusedHabitRowOpensItsHistory) {
  addHabit("Зарядка");
  router().setTab(AppTab::today);
  QApplication::processEvents();
  auto* today = window->findChild<TodayScreen*>();
  ASSERT_NE(today, nullptr);
  // The second round shows that the row still opens its history after a return from it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(activate(window.get()));
    QWidget* open = today->dayContent()->findChild<QWidget*>(QStringLiteral("open"));
    ASSERT_NE(open, nullptr);
    open->setFocus(Qt::TabFocusReason);
    QTest::keyClick(open, Qt::Key_Return);
    QApplication::processEvents();
    auto* page = qobject_cast<HabitHistoryView*>(today->navigation()->top());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    // The history has to be a page inside the main window, not a window of its own.
    EXPECT_EQ(page->window(), window.get());
    auto* back = page->findChild<QAbstractButton*>(QStringLiteral("historyBack"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), back);
    QTest::keyClick(back, Qt::Key_Space);
    // A depth of 1 means that only the day is left on the stack; the wait allows for a return that
    // takes more than one pass of events.
    ASSERT_TRUE(QTest::qWaitFor([today] { return today->navigation()->depth() == 1; }));
    // Compares the very same widget, so the day's row must survive the visit to the history and
    // not be built anew.
    EXPECT_EQ(QApplication::focusWidget(), open);
  }
}

}  // namespace
}  // namespace quelto
