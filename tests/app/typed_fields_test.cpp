// Day and time fields in the real window, typed into as a person does: a
// click somewhere in the field, the whole day or time in the order the field
// shows, then the sheet's own way to finish. What is stored is what was
// typed; what cannot be read is refused aloud and stores nothing. Each field
// is one Tab stop whose value a screen reader reads as the text it shows.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/window_fixture.h"
#include "mascot/tovi_settings.h"
#include "operations/save_path.h"
#include "reminders/reminder_preferences.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/whole_value_typing.h"
#include "ui/goal_export/goal_export_section.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/step_day_picker.h"
#include "ui/goals/steps_block.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/settings/settings_screen.h"

namespace quelto {
namespace {

using test::activate;
using test::settle;

// Where a click lands in a field's text: on its first part (a day, an
// hour) or on its last (a year, the minutes).
enum class Part { first, last };

// Mouse events have to go to the inner widget that takes them: the viewport of a calendar's table
// view, or the line edit inside a spin box. QAbstractSpinBox keeps its lineEdit() protected, so
// the line is reached through a property. If the property is not set the result is null, and both
// click helpers use it without a check.
QWidget* lineOf(QWidget* field) {
  if (auto* calendar = qobject_cast<QCalendarWidget*>(field)) return calendar->findChild<QTableView*>()->viewport();
  return field->property("_q_spinbox_lineedit").value<QWidget*>();
}

// Sends the click straight to the field's own line, even when another widget lies over it;
// clickTopmost is the helper for that situation. The click is placed by the width of the shown
// text, not of the widget, because a wide field has empty room after its last part. A calendar has
// no parts, so there the click lands in the middle of its table.
void clickPart(QWidget* field, Part part) {
  QWidget* line = lineOf(field);
  QPoint at = line->rect().center();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
    const int width = line->fontMetrics().horizontalAdvance(spin->text());
    // With a text 80 pixels wide, `first` clicks at x = 4 and `last` at x = 78, just inside the
    // final digit.
    at.setX(part == Part::first ? 4 : width - 2);
  }
  QTest::mouseClick(line, Qt::LeftButton, {}, at);
}

// Clicks `part` of `field` as a pointer does: on whatever shows there on
// top (the line being typed in, when one covers the field's own).
void clickTopmost(QWidget* field, Part part) {
  // Works out the same point as clickPart, then maps it into the field so that the widget to be
  // clicked can be looked up by position.
  QWidget* line = lineOf(field);
  QPoint at = line->rect().center();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
    const int width = line->fontMetrics().horizontalAdvance(spin->text());
    at.setX(part == Part::first ? 4 : width - 2);
  }
  const QPoint inField = line->mapTo(field, at);
  // childAt gives the visible child under the point, or null when nothing but the field itself is
  // there. The point is then mapped back into the coordinates of whichever widget was found.
  QWidget* top = field->childAt(inField);
  if (top == nullptr) top = field;
  QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(field, inField));
}

// Clicks `part` of `field`, selects everything first when `selectAll`, and
// types `text`.
void typeAfterClick(QWidget* field, Part part, const QString& text, bool selectAll = false) {
  // An ASSERT here ends this helper alone. The calling case goes on to finish its sheet, so one
  // missing field can bring a second failure about the stored value.
  ASSERT_NE(field, nullptr);
  clickPart(field, part);
  // Keys go to whatever holds the focus after the click, which may be the field or a widget inside
  // it. Sending them to `field` regardless would hide a click that failed to bring the focus
  // along.
  QWidget* keys = QApplication::focusWidget();
  ASSERT_NE(keys, nullptr);
  ASSERT_TRUE(keys == field || field->isAncestorOf(keys)) << "the click gives the field the focus";
  // Without this the test relies on the click alone: the text typed next has to replace the whole
  // value, not just the part under the pointer.
  if (selectAll) QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(keys, text);
}

// Message boxes are passed over, so a notice on top is not taken for the sheet under test. The
// first visible dialog wins, so a sheet left open by one case would be picked up by the next; that
// is why the loops below close what is left.
QDialog* shownDialog() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(top);
    if (dialog != nullptr && dialog->isVisible() && qobject_cast<QMessageBox*>(dialog) == nullptr) return dialog;
  }
  return nullptr;
}

// Hidden fields are skipped, so a field that appears after a switch is turned on must be looked up
// after that click has been processed. Without a name, the first visible field of the type is
// taken. The result is null when none shows.
template <class Field>
Field* shownField(QWidget& in, const QString& name = {}) {
  for (Field* field : in.findChildren<Field*>(name)) {
    if (field->isVisible()) return field;
  }
  return nullptr;
}

// Finishes a sheet with a mouse click on its main button, so the press passes through the same
// focus and click handling as a person's would.
void pressPrimary(QDialog& dialog) {
  DialogButtons* row = DialogButtons::of(&dialog);
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(row->primaryButton(), Qt::LeftButton);
}

// A calendar file's text with its folded lines joined again.
std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  // iCalendar breaks a long line with CRLF and one space. Erasing those three characters turns
  // "SUMM\r\n ARY" into "SUMMARY", and the search resumes where the fold was, so a fold that
  // follows directly is found too.
  for (auto fold = text.find("\r\n "); fold != std::string::npos; fold = text.find("\r\n ", fold)) text.erase(fold, 3);
  return text;
}

// The tests share one way in: the helpers ask the router or a page's model for a sheet, let events
// run so that it is built, and make it active, as key presses depend on focus. They give null on
// failure, which the cases turn into a readable text or an assertion.
class TypedFieldsTest : public ::testing::Test, public test::WindowFixture {
 protected:
  void SetUp() override {
    (void)settings.set(kEveningEnabled, true);
    (void)settings.set(kEveningMinutes, std::int64_t{20 * 60});
    // Opened last, so the window comes up with the evening summary already on and set to 1200
    // minutes after midnight. settingsTime finds the field by the 20:00 it then shows.
    open();
  }

  // The page of `goal`, shown.
  GoalDetailView* goalPage(const Goal& goal) {
    // The screens learn of the goal the test saved, as of any save.
    notifications.post(std::string(kProgressDataSaved));
    // The notice has to be handled before the router is asked for the goal, or the page could be
    // requested while the screens do not yet know of it.
    settle();
    router().openGoal(goal.id(), std::nullopt);
    settle();
    // One test can visit several goals in the same window, so more than one page may exist. The id
    // picks the right one.
    for (GoalDetailView* page : window->findChildren<GoalDetailView*>()) {
      if (page->model().goal()->id() == goal.id()) return page;
    }
    return nullptr;
  }
  // The sheet of the goal's page that `open` asks for, made active.
  QDialog* goalSheet(const Goal& goal, const std::function<void(GoalDetailModel::Sheets&)>& open) {
    // `open` changes the model's sheet state, and the page answers by opening the dialog. Events
    // must run between the two, since openSheet() is asked for the result straight afterwards.
    GoalDetailView* page = goalPage(goal);
    if (page == nullptr) return nullptr;
    page->model().updateSheets(open);
    QApplication::processEvents();
    QDialog* sheet = page->openSheet();
    if (sheet == nullptr || !activate(sheet)) return nullptr;
    return sheet;
  }
  // The editor is requested through the router, as a pending new habit on the Today tab. It is
  // then found as the shown dialog, so no other dialog may be open at this point.
  QDialog* newHabitEditor() {
    router().setTab(AppTab::today);
    router().setPendingNewHabit(true);
    QApplication::processEvents();
    QDialog* editor = shownDialog();
    if (editor == nullptr || !activate(editor)) return nullptr;
    return editor;
  }
  // The settings are shown by a router flag, not by a call that returns the sheet. Callers put the
  // flag back to false when they are done, so that the next request is a change again.
  QDialog* settingsSheet() {
    router().setShowSettings(true);
    QApplication::processEvents();
    QDialog* sheet = window->findChild<SettingsScreen*>();
    if (sheet == nullptr || !activate(sheet)) return nullptr;
    return sheet;
  }
  // The settings' time field that shows `minutes`.
  QTimeEdit* settingsTime(QDialog& sheet, int minutes) {
    // The time on show is the field's identity here: 1200 minutes becomes QTime(20, 0). The lookup
    // must therefore come before any typing, and it needs the stored time to be the expected one.
    for (QTimeEdit* field : sheet.findChildren<QTimeEdit*>()) {
      if (field->isVisible() && field->time() == QTime(minutes / 60, minutes % 60)) return field;
    }
    return nullptr;
  }
  // A day key is the date written as one number: year * 10000 + month * 100 + day, so 20261130 is
  // 30.11.2026. The returned goal is the object the tests read back after the editor has saved.
  std::shared_ptr<Goal> goalDueOn(const char* kind, std::int64_t deadlineKey) {
    auto goal = addGoal("Переезд", kind);
    goal->setDeadlineKey(deadlineKey);
    context().save();
    return goal;
  }

  // Fixes how days and times are shown and the wording the tests compare, such as 30.11.2026 and
  // the Russian refusals. As a member it is built before SetUp runs, so it is in force when the
  // window opens.
  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
};

// The testers' cases and every other field: a click on some part, the whole
// value typed, the sheet finished as a person finishes it.
TEST_F(TypedFieldsTest, EveryDayAndTimeFieldStoresTheWholeValueTypedAfterAClick) {
  // Each case returns what was stored as text. A step that cannot be reached returns words such as
  // "no editor" instead, which match no expected value and so name the cause in the failure. The
  // cases run in order in one window with one store.
  const struct {
    const char* name;
    // Opens the field, types into it, finishes, and gives what was stored.
    std::function<std::string()> typeAndStore;
    std::string stored;
  } kCases[] = {
      {"goal deadline, the day clicked",
       [&]() -> std::string {
         const auto goal = goalDueOn("steps", 20261130);
         QDialog* editor = goalSheet(*goal, [](auto& s) { s.editing = true; });
         if (editor == nullptr) return "no editor";
         // The click falls on the 30 of 30.11.2026. If the typing went into that part alone, month
         // and year could not come out as 03.2027.
         typeAfterClick(shownField<QDateEdit>(*editor), Part::first, QStringLiteral("31.03.2027"));
         pressPrimary(*editor);
         settle();
         return std::to_string(goal->deadlineKey().value_or(0));
       },
       "20270331"},
      {"goal deadline, the year clicked",
       [&]() -> std::string {
         const auto goal = goalDueOn("steps", 20261130);
         QDialog* editor = goalSheet(*goal, [](auto& s) { s.editing = true; });
         if (editor == nullptr) return "no editor";
         // Leaves out the leading zeros and finishes with Return instead of the button: 2028 *
         // 10000 + 2 * 100 + 1 gives 20280201.
         typeAfterClick(shownField<QDateEdit>(*editor), Part::last, QStringLiteral("1.2.2028"));
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         settle();
         return std::to_string(goal->deadlineKey().value_or(0));
       },
       "20280201"},
      {"contribution day",
       [&]() -> std::string {
         const auto goal = addGoal("Отпуск", "savings");
         QDialog* sheet = goalSheet(*goal, [](auto& s) { s.addingLog = true; });
         if (sheet == nullptr) return "no sheet";
         // An amount goes in first, so the sheet has a contribution to save and the day is the one
         // thing in question.
         QTest::keyClicks(shownField<QLineEdit>(*sheet, QStringLiteral("amountField")), QStringLiteral("100"));
         typeAfterClick(shownField<QDateEdit>(*sheet), Part::last, QStringLiteral("01.03.2025"));
         pressPrimary(*sheet);
         settle();
         const auto logs = context().fetchAll<GoalLog>();
         // No other case in this test adds a contribution, so exactly one log is expected. Any
         // other count is returned as text.
         return logs.size() == 1 ? std::to_string(logs[0]->dateKey()) : "logs: " + std::to_string(logs.size());
       },
       "20250301"},
      {"plan action day",
       [&]() -> std::string {
         const auto goal = addGoal("Марафон", "manual");
         // An entry for a plan action needs the action to exist, so it is inserted and saved
         // before the sheet is opened on it.
         auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Пробежки", "км", 0, clock.now());
         context().insert(tracker);
         context().save();
         QDialog* sheet = goalSheet(*goal, [tracker](auto& s) { s.trackerForEntry = tracker; });
         if (sheet == nullptr) return "no sheet";
         QTest::keyClicks(shownField<QLineEdit>(*sheet, QStringLiteral("amountField")), QStringLiteral("5"));
         typeAfterClick(shownField<QDateEdit>(*sheet), Part::first, QStringLiteral("05.03.2025"));
         pressPrimary(*sheet);
         settle();
         const auto logs = context().fetchAll<TrackerLog>();
         return logs.size() == 1 ? std::to_string(logs[0]->dateKey()) : "logs: " + std::to_string(logs.size());
       },
       "20250305"},
      {"check-up time of a kept result",
       [&]() -> std::string {
         const auto goal = addGoal("Вес", "target");
         QDialog* sheet = goalSheet(*goal, [](auto& s) { s.editingMaintenance = true; });
         if (sheet == nullptr) return "no sheet";
         // Clicked when it is off and left alone when it is on, since a click on a checked box
         // would turn the reminder off. Events then run, so that the time field can be found as a
         // visible one.
         for (QCheckBox* box : sheet->findChildren<QCheckBox*>()) {
           if (box->text() == QStringLiteral("Напоминать о проверке") && !box->isChecked()) box->click();
         }
         QApplication::processEvents();
         typeAfterClick(shownField<QTimeEdit>(*sheet), Part::first, QStringLiteral("18:45"));
         pressPrimary(*sheet);
         settle();
         return std::to_string(goal->maintReminderMinutes());
       },
       std::to_string(18 * 60 + 45)},
      {"habit start and reminder, Ctrl+A first",
       [&]() -> std::string {
         QDialog* editor = newHabitEditor();
         if (editor == nullptr) return "no editor";
         // The name is typed wherever the focus is when the editor opens, with no click first.
         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Run"));
         typeAfterClick(shownField<QDateEdit>(*editor, QStringLiteral("habitStart")), Part::last,
                        QStringLiteral("01.04.2025"));
         // The time field is looked up after this click and a round of events, because shownField
         // ignores it while it is hidden.
         shownField<QCheckBox>(*editor, QStringLiteral("reminderSwitch"))->click();
         QApplication::processEvents();
         // The one case that selects everything before typing. 07:30 is stored as 7 * 60 + 30 =
         // 450.
         typeAfterClick(shownField<QTimeEdit>(*editor, QStringLiteral("reminderTime")), Part::first,
                        QStringLiteral("07:30"), true);
         pressPrimary(*editor);
         settle();
         const auto habits = context().fetchAll<Habit>();
         if (habits.size() != 1) return "habits: " + std::to_string(habits.size());
         // Joins the start day and each reminder time, so "20250401 450" also proves that there is
         // exactly one reminder; a second one would add another number.
         std::string stored = std::to_string(habits[0]->startKey());
         for (const std::int64_t minutes : habits[0]->reminderTimes()) stored += " " + std::to_string(minutes);
         return stored;
       },
       "20250401 450"},
      {"evening summary, the hour clicked",
       [&]() -> std::string {
         QDialog* sheet = settingsSheet();
         if (sheet == nullptr) return "no settings";
         typeAfterClick(settingsTime(*sheet, 20 * 60), Part::first, QStringLiteral("21:15"));
         // This sheet has no save step here: leaving the field with Tab is the way to finish. The
         // setting is read while the sheet is still open, so closing the sheet cannot be what
         // stored it.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         const std::int64_t stored = settings.get(kEveningMinutes);
         router().setShowSettings(false);
         settle();
         return std::to_string(stored);
       },
       std::to_string(21 * 60 + 15)},
      {"Tovi's bedtime, the minutes clicked",
       [&]() -> std::string {
         QDialog* sheet = settingsSheet();
         if (sheet == nullptr) return "no settings";
         // Nothing in this class sets the bedtime, so the lookup counts on it starting at 23:00,
         // that is 1380 minutes. The typed 22:30 is 1350.
         typeAfterClick(settingsTime(*sheet, 23 * 60), Part::last, QStringLiteral("22:30"));
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         const std::int64_t stored = settings.get(kToviSleepStartKey);
         router().setShowSettings(false);
         settle();
         return std::to_string(stored);
       },
       std::to_string(22 * 60 + 30)},
      {"step day in the calendar",
       [&]() -> std::string {
         const auto goal = addGoal("Ремонт", "steps");
         const auto step = addStep(*goal, "Купить краску");
         auto* sheet = qobject_cast<StepDayPicker*>(goalSheet(*goal, [step](auto& s) { s.planningStep = step; }));
         if (sheet == nullptr) return "no picker";
         // The part makes no difference for a calendar: the click lands on the middle of its
         // table, where it may pick a day by itself. The day typed afterwards is the one that
         // Return must store.
         typeAfterClick(sheet->calendar(), Part::first, QStringLiteral("20.04.2025"));
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         settle();
         return std::to_string(step->plannedDayKey().value_or(0));
       },
       "20250420"},
      {"export day and time",
       [&]() -> std::string {
         const auto goal = addGoal("Отпуск", "savings");
         GoalDetailView* page = goalPage(*goal);
         auto* section = page != nullptr ? page->findChild<GoalExportSection*>() : nullptr;
         if (section == nullptr) return "no export";
         QPushButton* toExport = section->findChildren<QPushButton*>().value(0);
         std::string written = "no sheet";
         // The export click further down does not return until its modal sheet has closed. The
         // steps that fill in the sheet are therefore queued beforehand and run from the sheet's
         // own event loop. Capturing the locals by reference holds because the lambda runs before
         // this case returns.
         QTimer::singleShot(0, [&] {
           auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
           if (sheet == nullptr || !activate(sheet)) return;
           typeAfterClick(shownField<QDateEdit>(*sheet), Part::first, QStringLiteral("15.04.2025"));
           typeAfterClick(shownField<QTimeEdit>(*sheet), Part::last, QStringLiteral("18:30"));
           // The notice that follows the export closes, and the sheet with it.
           QTimer::singleShot(0, [] {
             // Queued before the button is pressed, since the press does not come back until this
             // notice is closed.
             if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
           });
           pressPrimary(*sheet);
           // From here on the sheet was reached, so "no sheet" no longer applies. An empty result
           // now means that no calendar file was written.
           written.clear();
           for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
             if (entry.path().extension() == ".ics") written += readAll(entry.path());
           }
           // A sheet still open would keep the export click waiting, and the test with it.
           if (QApplication::activeModalWidget() != nullptr) QApplication::activeModalWidget()->close();
         });
         toExport->click();
         settle();
         // The to-do is due at the typed moment (the window's zone is UTC).
         return written.find(":20250415T183000") != std::string::npos ? "15.04.2025 18:30" : written;
       },
       "15.04.2025 18:30"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.typeAndStore(), c.stored);
    // A sheet left over from a failed case would be found by shownDialog in the next one. The
    // QPointer goes null if the dialog is deleted.
    if (QPointer<QDialog> left = shownDialog()) left->reject();
    router().setShowSettings(false);
    settle();
  }
}

// A second click into a field already being typed in, anywhere in it, and
// the whole value typed again: that value is stored, in every sheet. A
// sheet's own way to finish never closes it over a text that does not read.
TEST_F(TypedFieldsTest, ASecondClickIntoAFieldBeingTypedInReadsTheWholeValueTypedNext) {
  // Opening, typing and reading back are separate steps here, because the loop itself makes both
  // clicks and checks the focus between them.
  const struct {
    const char* name;
    // Opens the field and gives it, or null.
    std::function<QWidget*()> open;
    Part first;
    QString typedFirst;
    Part second;
    QString typedSecond;
    std::function<std::string()> stored;
    std::string expected;
  } kCases[] = {
      {"evening summary",
       [&]() -> QWidget* {
         QDialog* sheet = settingsSheet();
         return sheet != nullptr ? settingsTime(*sheet, 20 * 60) : nullptr;
       },
       Part::first, QStringLiteral("21:15"), Part::last, QStringLiteral("21:45"),
       [&] { return std::to_string(settings.get(kEveningMinutes)); }, std::to_string(21 * 60 + 45)},
      {"evening summary, half typed first",
       [&]() -> QWidget* {
         // A lone 2 is not a time yet. The second click lands on the hour, and the 22:05 typed
         // next must replace that 2 instead of joining it as 222:05.
         QDialog* sheet = settingsSheet();
         return sheet != nullptr ? settingsTime(*sheet, 20 * 60) : nullptr;
       },
       Part::last, QStringLiteral("2"), Part::first, QStringLiteral("22:05"),
       [&] { return std::to_string(settings.get(kEveningMinutes)); }, std::to_string(22 * 60 + 5)},
      {"goal deadline",
       [&]() -> QWidget* {
         const auto goal = goalDueOn("steps", 20261130);
         QDialog* editor = goalSheet(*goal, [](auto& s) { s.editing = true; });
         return editor != nullptr ? shownField<QDateEdit>(*editor) : nullptr;
       },
       Part::first, QStringLiteral("01.12.2026"), Part::last, QStringLiteral("31.03.2027"),
       [&] {
         // The editor is looked up again because the one found while opening was local to that
         // step. This is the one case that has to press a button before its value is stored.
         QDialog* editor = shownDialog();
         if (editor == nullptr) return std::string("no editor");
         pressPrimary(*editor);
         settle();
         const auto goals = context().fetchAll<Goal>();
         // This test adds a single goal, so the last one fetched is the one that was edited.
         return std::to_string(goals.back()->deadlineKey().value_or(0));
       },
       "20270331"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the evening time the sheet is looked up by.
    settings.set(kEveningMinutes, std::int64_t{20 * 60});
    QWidget* field = c.open();
    ASSERT_NE(field, nullptr);
    // The topmost widget is clicked, not the field's own line: once typing has begun, a line may
    // cover it, and the second click has to work there too.
    clickTopmost(field, c.first);
    QTest::keyClicks(QApplication::focusWidget(), c.typedFirst);
    clickTopmost(field, c.second);
    // The focus must be on the field itself after the second click, since the keys that follow are
    // sent to it directly.
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, c.typedSecond);
    EXPECT_EQ(WholeValueTyping::of(*field)->problem(), QString());
    // No Tab or Return comes before this. For the settings cases the typed time must already be
    // stored while the field still has the focus.
    EXPECT_EQ(c.stored(), c.expected);
    if (QPointer<QDialog> left = shownDialog()) left->reject();
    router().setShowSettings(false);
    settle();
  }
  {
    SCOPED_TRACE("«Готово» over a time that does not read");
    settings.set(kEveningMinutes, std::int64_t{20 * 60});
    // Held in a QPointer because the sheet may be deleted once it is accepted; the check after the
    // second press allows for either outcome.
    const QPointer<QDialog> sheet = settingsSheet();
    ASSERT_NE(sheet, nullptr);
    QTimeEdit* evening = settingsTime(*sheet, 20 * 60);
    ASSERT_NE(evening, nullptr);
    clickTopmost(evening, Part::first);
    QTest::keyClicks(evening, QStringLiteral("25:00"));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("settingsDone")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(sheet->isVisible()) << "the typed time is not dropped";
    EXPECT_EQ(WholeValueTyping::of(*evening)->problem(),
              QStringLiteral("Не удалось прочитать время. Введите его так: 20:00."));
    // The focus is back on the field that was refused, so Ctrl+A and a new time can follow without
    // another click.
    EXPECT_EQ(QApplication::focusWidget(), evening);
    QTest::keyClick(evening, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(evening, QStringLiteral("21:30"));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("settingsDone")), Qt::LeftButton);
    settle();
    EXPECT_TRUE(sheet.isNull() || !sheet->isVisible());
    // The same button now closes the sheet, and 21:30 is stored as 1290 minutes.
    EXPECT_EQ(settings.get(kEveningMinutes), 21 * 60 + 30);
    router().setShowSettings(false);
    settle();
  }
}

// A text that does not read is kept as typed and refused aloud when the
// typing ends: the field says why, the sheet does not save, and the value
// stays as it was. Escape puts the value back.
TEST_F(TypedFieldsTest, ATextThatDoesNotReadIsShownAsWrongAndStoresNothing) {
  {
    SCOPED_TRACE("a deadline that does not exist");
    const auto goal = goalDueOn("steps", 20261130);
    QDialog* editor = goalSheet(*goal, [](auto& s) { s.editing = true; });
    ASSERT_NE(editor, nullptr);
    auto* deadline = shownField<QDateEdit>(*editor);
    // Well formed but impossible: February 2027 has 28 days.
    typeAfterClick(deadline, Part::first, QStringLiteral("31.02.2027"));
    pressPrimary(*editor);
    QApplication::processEvents();
    EXPECT_TRUE(editor->isVisible()) << "the editor stays open";
    EXPECT_EQ(goal->deadlineKey(), 20261130);
    WholeValueTyping* typing = WholeValueTyping::of(*deadline);
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(typing->shownText(), QStringLiteral("31.02.2027")) << "what was typed stays";
    // The example in the message is the value the field held before, 30.11.2026, in the form the
    // field expects. The time refusals do the same with 20:00.
    EXPECT_EQ(typing->problem(), QStringLiteral("Не удалось прочитать дату. Введите её так: 30.11.2026."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(deadline)->text(QAccessible::Description), typing->problem());
    EXPECT_EQ(QApplication::focusWidget(), deadline) << "the field that says why has the focus";
    // Mended, the same press saves it.
    QTest::keyClick(deadline, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(deadline, QStringLiteral("28.02.2027"));
    // The refusal goes away as soon as the new text reads, before the button is pressed again.
    EXPECT_TRUE(typing->problem().isEmpty());
    pressPrimary(*editor);
    settle();
    EXPECT_EQ(goal->deadlineKey(), 20270228);
  }
  {
    SCOPED_TRACE("a contribution on a day still to come");
    const auto goal = addGoal("Отпуск", "savings");
    QDialog* sheet = goalSheet(*goal, [](auto& s) { s.addingLog = true; });
    ASSERT_NE(sheet, nullptr);
    QTest::keyClicks(shownField<QLineEdit>(*sheet, QStringLiteral("amountField")), QStringLiteral("100"));
    auto* day = shownField<QDateEdit>(*sheet);
    // This day reads without trouble but lies after 12.03.2025, the last day the field takes. The
    // message therefore names the allowed range instead of showing how to write a date.
    typeAfterClick(day, Part::first, QStringLiteral("20.03.2025"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(context().count<GoalLog>(), 0u);
    EXPECT_EQ(WholeValueTyping::of(*day)->problem(), QStringLiteral("Дата должна быть с 01.01.1900 по 12.03.2025."));
    sheet->reject();
    settle();
  }
  {
    SCOPED_TRACE("an evening summary at 25 o'clock");
    QDialog* sheet = settingsSheet();
    ASSERT_NE(sheet, nullptr);
    QTimeEdit* evening = settingsTime(*sheet, 20 * 60);
    ASSERT_NE(evening, nullptr);
    // Starts listening before anything is typed, so the spoken refusal cannot be missed. It may
    // come a little after Tab, so the check further down waits for it.
    const test::HeardNotices heard;
    typeAfterClick(evening, Part::first, QStringLiteral("25:00"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), evening) << "Tab still leaves";
    EXPECT_EQ(settings.get(kEveningMinutes), 20 * 60);
    WholeValueTyping* typing = WholeValueTyping::of(*evening);
    EXPECT_EQ(typing->shownText(), QStringLiteral("25:00"));
    const QString why = QStringLiteral("Не удалось прочитать время. Введите его так: 20:00.");
    EXPECT_EQ(typing->problem(), why);
    // Said aloud, and written on screen beside the field, not only in a tip
    // that waits for the pointer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.words.empty() && heard.words.back() == why.toStdString(); }));
    // Looks through the sheet's visible labels for the exact refusal. It is called once after the
    // refusal and once after Escape, to see the note come and go.
    const auto noteShown = [&] {
      for (QLabel* label : sheet->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == why) return true;
      }
      return false;
    };
    EXPECT_TRUE(noteShown());
    // Tab moved the focus away, so it is given back first; otherwise Escape would not be a key
    // pressed in this field.
    evening->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(evening, Qt::Key_Escape);
    EXPECT_FALSE(typing->isTyping());
    EXPECT_EQ(evening->text(), QStringLiteral("20:00"));
    EXPECT_TRUE(typing->problem().isEmpty());
    EXPECT_FALSE(noteShown()) << "the note goes with the refusal";
    EXPECT_TRUE(sheet->isVisible()) << "the first Escape puts the value back, it does not close the sheet";
    EXPECT_EQ(settings.get(kEveningMinutes), 20 * 60);
    router().setShowSettings(false);
    settle();
  }
}

// Lines pasted into a one-line field show as one line and are stored as
// shown: each line break and tab one space, on every path that stores such a
// text (a habit's name, a new step, a contribution's note, the name of an
// exported event).
TEST_F(TypedFieldsTest, PastedLinesAreStoredOnOneLineAsTheFieldShowsThem) {
  // The second line break is followed by a tab. Each becomes a space of its own, so two spaces
  // stand before the last word in the expected text.
  const QString pasted = QStringLiteral("Первая строка\nВторая строка\n\tТретья");
  const std::string shown = "Первая строка Вторая строка  Третья";
  // Goes through the clipboard and Ctrl+V, so the field's own handling of pasted text runs;
  // setting the text directly would pass it by.
  const auto paste = [&](QWidget* field) {
    QApplication::clipboard()->setText(pasted);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  };
  const struct {
    const char* name;
    std::function<std::string()> pasteAndStore;
  } kCases[] = {
      {"habit name",
       [&]() -> std::string {
         QDialog* editor = newHabitEditor();
         if (editor == nullptr) return "no editor";
         paste(shownField<QLineEdit>(*editor, QStringLiteral("habitTitle")));
         pressPrimary(*editor);
         settle();
         const auto habits = context().fetchAll<Habit>();
         return habits.size() == 1 ? habits[0]->title() : "habits: " + std::to_string(habits.size());
       }},
      {"new step",
       [&]() -> std::string {
         const auto goal = addGoal("Ремонт", "steps");
         GoalDetailView* page = goalPage(*goal);
         auto* steps = page != nullptr ? page->findChild<StepsBlock*>() : nullptr;
         if (steps == nullptr) return "no steps";
         paste(steps->newStepField());
         // A new step has no sheet to confirm: Return in its field is what adds it.
         QTest::keyClick(steps->newStepField(), Qt::Key_Return);
         settle();
         const auto made = goal->steps();
         return made.size() == 1 ? made[0]->title() : "steps: " + std::to_string(made.size());
       }},
      {"contribution note",
       [&]() -> std::string {
         const auto goal = addGoal("Отпуск", "savings");
         QDialog* sheet = goalSheet(*goal, [](auto& s) { s.addingLog = true; });
         if (sheet == nullptr) return "no sheet";
         QTest::keyClicks(shownField<QLineEdit>(*sheet, QStringLiteral("amountField")), QStringLiteral("100"));
         paste(shownField<QLineEdit>(*sheet, QStringLiteral("noteField")));
         pressPrimary(*sheet);
         settle();
         const auto logs = context().fetchAll<GoalLog>();
         return logs.size() == 1 ? logs[0]->note() : "logs: " + std::to_string(logs.size());
       }},
      {"exported event",
       [&]() -> std::string {
         const auto goal = addGoal("Отпуск", "savings");
         GoalDetailView* page = goalPage(*goal);
         auto* section = page != nullptr ? page->findChild<GoalExportSection*>() : nullptr;
         if (section == nullptr) return "no export";
         std::string written = "no sheet";
         // Queued for the same reason as in the export case above: the click that opens the sheet
         // returns after the sheet has closed.
         QTimer::singleShot(0, [&] {
           auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
           if (sheet == nullptr || !activate(sheet)) return;
           auto* title = shownField<QLineEdit>(*sheet, QStringLiteral("goalExportTitle"));
           // Selected first, so the paste replaces any title the sheet already holds and the
           // exported event carries the pasted text alone.
           title->selectAll();
           paste(title);
           QTimer::singleShot(0, [] {
             if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
           });
           pressPrimary(*sheet);
           written.clear();
           for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
             if (entry.path().extension() == ".ics") written += readAll(entry.path());
           }
           if (QApplication::activeModalWidget() != nullptr) QApplication::activeModalWidget()->close();
         });
         section->findChildren<QPushButton*>().value(0)->click();
         settle();
         const auto summary = written.find("SUMMARY:");
         if (summary == std::string::npos) return written;
         // The title runs from just past "SUMMARY:" to the carriage return that ends its line.
         // readAll has joined folded lines by now; otherwise a long title would be cut at its
         // first fold.
         const auto start = summary + std::string("SUMMARY:").size();
         return written.substr(start, written.find('\r', start) - start);
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.pasteAndStore(), shown);
    if (QPointer<QDialog> left = shownDialog()) left->reject();
    settle();
  }
}

// A name that shows nothing (zero-width spaces, direction marks, a Hangul
// filler) is an empty name, refused on every path that takes one as an
// empty name is: nothing is stored and no nameless row appears.
TEST_F(TypedFieldsTest, ANameThatShowsNothingIsRefusedAsAnEmptyOne) {
  // Trimming white space would not empty this text: it takes off neither the zero-width characters
  // nor the Hangul filler, which counts as a letter. The plain space in the middle is the one
  // ordinary blank.
  const QString invisible = QStringLiteral("\u200B\u200F \u2060\u3164");
  const auto paste = [&](QWidget* field) {
    QApplication::clipboard()->setText(invisible);
    field->setFocus(Qt::MouseFocusReason);
    // Replaces what the field holds. In the goal editor that is the name "Переезд", which would
    // otherwise stay and make the text a visible name.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  };
  const struct {
    const char* name;
    // Pastes the name, tries to finish, and gives what was stored.
    std::function<std::string()> pasteAndStore;
    std::string stored;
  } kCases[] = {
      {"quick add on Today",
       [&]() -> std::string {
         router().setTab(AppTab::today);
         settle();
         QWidget* row = window->findChild<QWidget*>(QStringLiteral("quickAdd"));
         auto* field = row != nullptr ? row->findChild<QLineEdit*>() : nullptr;
         if (field == nullptr) return "no field";
         paste(field);
         QTest::keyClick(field, Qt::Key_Return);
         settle();
         // Counts the whole store, so the habit editor case after this one would also fail if a
         // nameless habit were left behind here.
         return "habits: " + std::to_string(context().count<Habit>());
       },
       "habits: 0"},
      {"habit editor",
       [&]() -> std::string {
         QDialog* editor = newHabitEditor();
         if (editor == nullptr) return "no editor";
         paste(shownField<QLineEdit>(*editor, QStringLiteral("habitTitle")));
         pressPrimary(*editor);
         settle();
         return "habits: " + std::to_string(context().count<Habit>());
       },
       "habits: 0"},
      {"goal editor",
       [&]() -> std::string {
         const auto goal = addGoal("Переезд", "steps");
         QDialog* editor = goalSheet(*goal, [](auto& s) { s.editing = true; });
         if (editor == nullptr) return "no editor";
         // The title field is reached through the focus, which the editor is expected to give it
         // on opening. A different focus widget is reported in words.
         auto* title = qobject_cast<QLineEdit*>(QApplication::focusWidget());
         if (title == nullptr) return "the title field has no focus";
         paste(title);
         pressPrimary(*editor);
         settle();
         // The old name must survive, since a refused save changes nothing on the goal.
         return goal->title();
       },
       "Переезд"},
      {"new step",
       [&]() -> std::string {
         const auto goal = addGoal("Ремонт", "steps");
         GoalDetailView* page = goalPage(*goal);
         auto* steps = page != nullptr ? page->findChild<StepsBlock*>() : nullptr;
         if (steps == nullptr) return "no steps";
         paste(steps->newStepField());
         QTest::keyClick(steps->newStepField(), Qt::Key_Return);
         settle();
         return "steps: " + std::to_string(goal->steps().size());
       },
       "steps: 0"},
      {"plan action",
       [&]() -> std::string {
         const auto goal = addGoal("Марафон", "manual");
         QDialog* sheet = goalSheet(*goal, [](auto& s) { s.addingTracker = true; });
         if (sheet == nullptr) return "no sheet";
         paste(shownField<QLineEdit>(*sheet, QStringLiteral("trackerName")));
         pressPrimary(*sheet);
         settle();
         return "actions: " + std::to_string(context().count<GoalTracker>());
       },
       "actions: 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.pasteAndStore(), c.stored);
    // A refused name is expected to leave its sheet open, so closing it here is part of the normal
    // run and not just a clean-up after a failure.
    if (QPointer<QDialog> left = shownDialog()) left->reject();
    settle();
  }
}

// Tab leaves a day or time field at once and Shift+Tab comes back to it,
// with a focus event each way; its value reads as the text it shows.
TEST_F(TypedFieldsTest, EachFieldIsOneTabStopReadAsItsText) {
  // Made before the table because the goal editor case opens this goal; the other two cases do not
  // use it.
  const auto goal = goalDueOn("steps", 20261130);
  const struct {
    const char* name;
    std::function<QDialog*()> open;
  } kCases[] = {
      {"habit editor", [&] { return newHabitEditor(); }},
      {"goal editor", [&] { return goalSheet(*goal, [](auto& s) { s.editing = true; }); }},
      {"settings", [&] { return settingsSheet(); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QDialog* sheet = c.open();
    ASSERT_NE(sheet, nullptr);
    // Counted so that a sheet showing no day or time field fails instead of passing with nothing
    // checked.
    int fields = 0;
    for (QDateTimeEdit* field : sheet->findChildren<QDateTimeEdit*>()) {
      if (!field->isVisible()) continue;
      ++fields;
      SCOPED_TRACE(field->text().toStdString());
      field->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), field);
      // By itself a QDateTimeEdit uses Tab to step from one section to the next, for example from
      // day to month. One press has to leave the whole field.
      QTest::keyClick(field, Qt::Key_Tab);
      QWidget* next = QApplication::focusWidget();
      EXPECT_NE(next, field) << "one Tab leaves the field";
      if (next != nullptr && next != field) {
        // Sent to the widget that received the focus, as that is where a person would press it.
        // The condition above avoids sending keys to a null widget.
        QTest::keyClick(next, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), field) << "Shift+Tab comes back";
      }
      QAccessibleInterface* element = QAccessible::queryAccessibleInterface(field);
      ASSERT_NE(element, nullptr);
      EXPECT_EQ(element->text(QAccessible::Value), field->text());
      // Not every element offers a value interface. Where there is one, it has to give the same
      // text as the field shows.
      if (QAccessibleValueInterface* value = element->valueInterface()) {
        EXPECT_EQ(value->currentValue().toString(), field->text()) << "a value read as a number says 0";
      }
      ASSERT_NE(element->textInterface(), nullptr);
      // Reads the full range, from 0 to the character count, so a text interface that exposes just
      // one section would be caught.
      EXPECT_EQ(element->textInterface()->text(0, element->textInterface()->characterCount()), field->text());
    }
    EXPECT_GT(fields, 0);
    // The editors close by being rejected; the settings also need the router's flag put back, so
    // both are done whichever sheet was open.
    sheet->reject();
    router().setShowSettings(false);
    settle();
  }
}

}  // namespace
}  // namespace quelto
