// Every dialog and sheet the application opens, tried with the keys and the
// wheel: with something typed, Return runs the primary action or does
// nothing, never throwing the input away; Escape saves nothing; a wheel turn
// over a picker, focused or not, changes nothing; the focus starts in a
// field and a first Space saves nothing; Tab leaves every control.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "catalogs/goal_templates.h"
#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "domain/period.h"
#include "operations/habit_timer_center.h"
#include "operations/local_notification_center.h"
#include "platform/manual_clock.h"
#include "platform/notification_center.h"
#include "platform/subscription.h"
#include "reminders/event_export.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/health_link.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "ui/calendar/day_sheet.h"
#include "ui/calendar/month_year_picker.h"
#include "ui/components/app_router.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/screen_blocks.h"
#include "ui/goal_export/goal_export_section.h"
#include "ui/goals/editor/goal_blocks_sheet.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/editor/goal_template_picker.h"
#include "ui/goals/editor/health_link_editor.h"
#include "ui/goals/editor/health_metric_picker.h"
#include "ui/goals/logs/goal_log_sheet.h"
#include "ui/goals/logs/tracker_log_sheet.h"
#include "ui/goals/maintenance/maintenance_editor.h"
#include "ui/goals/plan/tracker_editor_sheet.h"
#include "ui/goals/step_day_picker.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_ideas_dialog.h"
#include "ui/habits/habit_share_sheet.h"
#include "ui/qt_app.h"
#include "ui/settings/language_picker_view.h"
#include "ui/settings/language_welcome.h"
#include "ui/settings/settings_screen.h"
#include "ui/settings/time_zone_picker.h"
#include "ui/stats/period_picker.h"
#include "ui/stats/stats_order_sheet.h"
#include "ui/stats/stats_screen.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/today/habit_timer_sheet.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

// Reports success for every file without starting an application, so the calendar export dialog
// goes on as if a calendar had taken the file.
class NoOpener final : public CalendarFileOpener {
 public:
  bool open(const std::filesystem::path&) override { return true; }
};

// Fixture behind the whole table of dialogs. Each test walks cases(), has the case build a fresh
// dialog, sends it keys or wheel turns and then looks at the dialog, at the saves counted by
// countSaves() and, where files matter, at the temporary folder. Members used here but not
// declared here, such as context, services and today, are inherited and so outlive everything
// declared below.
class DialogKeysTest : public TodayTest {
 public:
  // Where the keyboard starts when the dialog opens; `row` is a push button
  // of the content (not of its heading or its row of buttons) that opens or
  // picks what it names.
  enum class Start { textField, dateOrNumberField, choice, checkBox, list, calendar, row, elsewhere };
  // What a first Space does there; it never saves, writes or deletes.
  // A picker without fields closes with the choice pressed, saving nothing.
  enum class FirstSpace { typesASpace, opensTheChoices, ticks, nothing, closesWithoutSaving };

 protected:
  DialogKeysTest() { ensureQApplication(); }

  // One row of the table. The dialog is built when make is called, not when the table is, because
  // building it may also insert habits or goals into the store. The caller owns the returned
  // pointer.
  struct Case {
    const char* name;
    std::function<QDialog*()> make;
    Start start;
    FirstSpace space;
    // Escape closes it; the first-launch chooser stays until a choice.
    bool escapeCloses = true;
  };

  // Stores a goal of the given raw kind and saves at once. That save must come before
  // countSaves(), or a test would count its own preparation as a save by the dialog.
  std::shared_ptr<Goal> goal(const char* kind) {
    auto made = std::make_shared<Goal>(Uuid::generate(), "Отпуск", clock.now());
    made->setKindRaw(kind);
    made->setCurrencyCode("RUB");
    context->insert(made);
    context->save();
    return made;
  }
  // The tracker is tied to its goal by id, so the goal has to be in the store already; goal() sees
  // to that by saving before it returns.
  std::shared_ptr<GoalTracker> tracker(const Goal& owner) {
    auto made = std::make_shared<GoalTracker>(Uuid::generate(), owner.id(), "Занятия", "мин", 0, clock.now());
    context->insert(made);
    context->save();
    return made;
  }
  // Takes the goal as non-const because addStep() changes it. The step is inserted first and then
  // attached, and one save covers both changes.
  std::shared_ptr<GoalStep> step(Goal& owner) {
    auto made = std::make_shared<GoalStep>(Uuid::generate(), "Купить билеты", false, 0);
    context->insert(made);
    owner.addStep(made);
    context->save();
    return made;
  }
  // Like tracker(), ties the record to its goal by id and saves before any dialog is built on it.
  std::shared_ptr<HealthLink> link(const Goal& owner) {
    auto made = std::make_shared<HealthLink>(Uuid::generate(), owner.id(), HealthMetric::steps, HealthRole::reference,
                                             clock.now());
    context->insert(made);
    context->save();
    return made;
  }
  // Serves both ways into the editor: a stored goal with no template opens it for editing, while a
  // null goal with a template starts a new one.
  GoalEditorDialog* goalEditor(std::shared_ptr<Goal> edited, std::optional<GoalTemplate> from) {
    return new GoalEditorDialog(
        std::make_unique<GoalEditorModel>(std::move(edited), std::move(from), *context, services, today));
  }
  // Builds the table. The factories capture this, so the list must not outlive the fixture, and
  // each call of make adds its own records: running "edited habit" in two tests gives two separate
  // habits. A new dialog belongs here with the start and the Space effect a user would meet, since
  // four tests take their expectations from these rows.
  std::vector<Case> cases() {
    std::vector<Case> all = {
        {"new habit", [this] { return new HabitEditorDialog({}, *context, services, nullptr, today, 1); }, Start::textField, FirstSpace::typesASpace},
        {"edited habit",
         [this] {
           return new HabitEditorDialog({addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000)}, *context,
                                        services, nullptr, today, 1);
         }, Start::textField, FirstSpace::typesASpace},
        {"habit ideas", [] { return new HabitIdeasDialog([](const HabitPreset&) {}); }, Start::textField, FirstSpace::typesASpace},
        {"share sheet", [this] { return new HabitShareSheet(addHabit("Зарядка"), engine()); }, Start::checkBox, FirstSpace::ticks},
        {"goal template picker", [] { return new GoalTemplatePicker(goalTemplates(), [](const GoalTemplate&) {}); }, Start::row, FirstSpace::closesWithoutSaving},
        {"edited goal", [this] { return goalEditor(goal("savings"), std::nullopt); }, Start::textField, FirstSpace::typesASpace},
        {"step day picker", [this] { return new StepDayPicker(step(*goal("steps")), today, 1, *context, services); }, Start::calendar, FirstSpace::nothing},
        {"goal log entry", [this] { return new GoalLogSheet(goal("savings"), nullptr, today, *context, services, undo); }, Start::textField, FirstSpace::typesASpace},
        {"action value entry",
         [this] { return new TrackerLogSheet(tracker(*goal("steps")), nullptr, today, *context, services, undo); }, Start::textField, FirstSpace::typesASpace},
        {"habit amount entry",
         [this] {
           return new HabitAmountSheet(addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000), today, today,
                                       *context, services, undo);
         }, Start::textField, FirstSpace::typesASpace},
        {"habit timer",
         [this] {
           return new HabitTimerSheet(addHabit("Чтение", HabitMeasure::atLeast, Cadence::daily, {}, 30000), timers,
                                      *context, services, undo,
                                      [this] { return HabitTimerSheet::Inputs{today, engine()}; });
         }, Start::elsewhere, FirstSpace::closesWithoutSaving},
        {"new action", [this] { return new TrackerEditorSheet(goal("steps"), nullptr, *context, services); }, Start::textField, FirstSpace::typesASpace},
        {"edited action",
         [this] {
           auto owner = goal("steps");
           return new TrackerEditorSheet(owner, tracker(*owner), *context, services);
         }, Start::textField, FirstSpace::typesASpace},
        {"maintenance", [this] { return new MaintenanceEditor(goal("target"), today, *context, services); }, Start::textField, FirstSpace::typesASpace},
        {"health link",
         [this] {
           auto owner = goal("target");
           return new HealthLinkEditor(std::make_unique<HealthLinkEditorModel>(link(*owner), owner, *context, services));
         }, Start::textField, FirstSpace::typesASpace},
        {"health metrics",
         [this] {
           return new HealthMetricPicker(
               std::make_unique<HealthMetricPickerModel>(goal("target"), *context, services, true));
         }, Start::checkBox, FirstSpace::ticks},
        {"calendar export",
         [this] {
           return new GoalExportSheet(*goal("savings"), today, EventExport::Target::calendar,
                                      GoalExportContext{folder.path(), &opener, &clock, [this] { return today; }});
         }, Start::textField, FirstSpace::typesASpace},
        {"block order",
         [this] {
           const auto owner = goal("steps");
           return new GoalBlocksSheet(GoalBlocksSheetModel(settings, owner->id(), owner->title(),
                                                           {kAllGoalBlocks.begin(), kAllGoalBlocks.end()}, {owner->id()},
                                                           true));
         }, Start::list, FirstSpace::nothing},
        {"statistics block order",
         [this] {
           // The order sheet works on the model of a statistics screen, so the screen is kept in
           // the fixture, where it outlives the sheet. It is built on first use and shared by
           // later calls within the same test.
           if (!stats) stats = std::make_unique<StatsScreen>(*context, router, settings);
           return new StatsOrderSheet(stats->model());
         }, Start::list, FirstSpace::nothing},
        {"period picker",
         [this] {
           return new PeriodPicker(PeriodPickerModel{Period::containing(PeriodKind::week, today, calendar), std::nullopt,
                                                     today, calendar},
                                   [](std::optional<Period>) {});
         }, Start::row, FirstSpace::closesWithoutSaving},
        {"month and year", [this] { return new MonthYearPicker(today, today, [](LocalDate) {}); }, Start::choice, FirstSpace::opensTheChoices},
        {"day sheet",
         [this] {
           return new DaySheet(today, *context, services, undo, hooks,
                               [this] { return DaySheet::Inputs{today, engine(), calendar}; });
         }, Start::textField, FirstSpace::typesASpace},
        {"settings",
         [this] {
           return new SettingsScreen(SettingsScreen::Environment{
               services, stores, *context, router, notificationsCenter, [this] { return engine(); },
               [this] { return today; }, [] {}});
         }, Start::row, FirstSpace::opensTheChoices},
        {"language picker", [] { return new LanguagePickerView; }, Start::textField, FirstSpace::typesASpace},
        {"time zone picker", [this] { return new TimeZonePicker(settings); }, Start::textField, FirstSpace::typesASpace},
        {"first-launch language", [] { return new LanguageWelcome; }, Start::textField, FirstSpace::typesASpace, false},
    };
    // Adds one row per template, so a new template is covered without touching the table. The
    // template is captured by value because the loop variable is gone by the time make runs.
    for (const GoalTemplate& each : goalTemplates()) {
      all.push_back({"new goal from a template", [this, each] { return goalEditor(nullptr, each); }, Start::textField,
                     FirstSpace::typesASpace});
    }
    return all;
  }

  // Makes the case's dialog and shows it with the keyboard.
  std::unique_ptr<QDialog> shownDialog(const Case& c) {
    // The caller's pointer owns the dialog, which is therefore destroyed at the end of each pass,
    // before the next case opens its own. The closer is set up before the dialog shows, so that a
    // box opened during showing is dealt with too. The check is an EXPECT because an ASSERT cannot
    // return from a function with a result.
    std::unique_ptr<QDialog> dialog(c.make());
    closeOthersThan(dialog.get());
    EXPECT_TRUE(showActive(*dialog));
    return dialog;
  }
  // Waiting for activation matters: until the window is active QApplication::focusWidget() does
  // not point into it, and the keys would have no proper target.
  static bool showActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
  }
  // The first field one can type into, in the order of the Tab key.
  static QLineEdit* firstField(QDialog& dialog) {
    // The focus chain is a ring, so the walk ends when it comes back to the dialog itself.
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
      auto* field = qobject_cast<QLineEdit*>(w);
      // Hidden, disabled and read-only fields are passed over because typing would not reach them.
      // The line edit inside a spin box or a date field is passed over as well: it belongs to a
      // picker, whose text follows the picker's own rules.
      if (field != nullptr && field->isVisible() && field->isEnabled() && !field->isReadOnly() &&
          qobject_cast<QAbstractSpinBox*>(field->parentWidget()) == nullptr) {
        return field;
      }
    }
    // Null is an ordinary answer, for instance for a dialog made of rows or of one calendar;
    // callers have to check for it.
    return nullptr;
  }
  // Falls back to the dialog when nothing has the focus, because a key click needs a widget to go
  // to.
  static QWidget* focusTarget(QDialog& dialog) {
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &dialog;
  }
  // Types into the first field, if any; returns it.
  static QLineEdit* typeSomething(QDialog& dialog) {
    // A digit is typed because it suits a name as well as an amount. The field keeps the focus
    // afterwards, so the next key sent to focusTarget() starts from the field just typed into.
    QLineEdit* field = firstField(dialog);
    if (field != nullptr) {
      field->setFocus();
      QTest::keyClicks(field, QStringLiteral("7"));
    }
    return field;
  }
  // Closes whatever a dialog opens over itself and waits on (a message box
  // run with exec), so each check goes on.
  void closeOthersThan(QDialog* dialog) {
    // Set before the early return below, so that each new case moves the exemption to its own
    // dialog even though the timer is already running.
    shown = dialog;
    // The timer is connected once per fixture; a second connect would run the slot twice on each
    // tick.
    if (closer.isActive()) return;
    closer.setInterval(20);
    // A box run with exec() blocks the test inside the key click, but its own event loop still
    // fires this timer, which closes the box within about 20 ms and lets the click return. The
    // case's dialog can be the active modal widget itself, hence the comparison with shown.
    QObject::connect(&closer, &QTimer::timeout, &closer, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != shown) modal->close();
    });
    closer.start();
  }
  // Counts the saves from now on.
  void countSaves() {
    // Call it after the dialog is built, since the factories save records of their own. The
    // counter goes back to zero and a new subscription replaces that of the previous case, so each
    // case is judged by its own saves.
    saves = 0;
    watch = services.notifications().subscribe("progressDataSaved", [this](const Notification&) { ++saves; });
  }

  // The source language: the tests find buttons by their Russian texts.
  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  AppRouter router{settings};
  StoreProvider stores{folder.path() / "stores"};
  LocalNotificationCenter notificationsCenter;
  HabitTimerCenter timers{services};
  NoOpener opener;
  // Declared after router, which it is given, so that it is destroyed before it.
  std::unique_ptr<StatsScreen> stats;
  int saves = 0;
  Subscription watch;
  QTimer closer;
  // Becomes null by itself when the dialog is destroyed, so the timer does not compare against a
  // dangling pointer between two cases.
  QPointer<QDialog> shown;
};

// Where `focus` stands, as the table's column names it.
DialogKeysTest::Start startOf(QWidget* focus) {
  using Start = DialogKeysTest::Start;
  // The parents are searched first because the focus of a composite picker can sit in an inner
  // widget. In a calendar it is the table of days, which the list check below would otherwise take
  // for a list. The walk stops at the window, so nothing around the dialog counts.
  for (QWidget* up = focus; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
    if (qobject_cast<QCalendarWidget*>(up) != nullptr) return Start::calendar;
    if (qobject_cast<QAbstractSpinBox*>(up) != nullptr) return Start::dateOrNumberField;
    if (qobject_cast<QComboBox*>(up) != nullptr) return Start::choice;
  }
  if (qobject_cast<QLineEdit*>(focus) != nullptr || qobject_cast<QPlainTextEdit*>(focus) != nullptr ||
      qobject_cast<QTextEdit*>(focus) != nullptr) {
    return Start::textField;
  }
  if (qobject_cast<QAbstractItemView*>(focus) != nullptr) return Start::list;
  if (qobject_cast<QCheckBox*>(focus) != nullptr) return Start::checkBox;
  // A push button is judged by where it stands: inside the row of buttons or the heading it
  // belongs to the dialog's frame and gives elsewhere, and anywhere else it is a row of the
  // content.
  if (qobject_cast<QPushButton*>(focus) != nullptr) {
    for (QWidget* up = focus; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
      if (qobject_cast<DialogButtons*>(up) != nullptr || qobject_cast<SheetHeading*>(up) != nullptr) {
        return Start::elsewhere;
      }
    }
    return Start::row;
  }
  return Start::elsewhere;
}

// What `focus` holds: a field's text, a choice, a list's current row and
// its tick, a calendar's day.
QString stateOf(QWidget* focus) {
  // Walks up in the same order as startOf(), so both functions agree on which control the focus
  // belongs to.
  for (QWidget* up = focus; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
    if (auto* calendar = qobject_cast<QCalendarWidget*>(up)) return calendar->selectedDate().toString(Qt::ISODate);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(up)) return spin->text();
    if (auto* box = qobject_cast<QComboBox*>(up)) return QString::number(box->currentIndex());
  }
  if (auto* line = qobject_cast<QLineEdit*>(focus)) return line->text();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) return plain->toPlainText();
  if (auto* rich = qobject_cast<QTextEdit*>(focus)) return rich->toPlainText();
  if (auto* box = qobject_cast<QCheckBox*>(focus)) return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
  if (auto* list = qobject_cast<QAbstractItemView*>(focus)) {
    // Row and tick go into one text, so that a move and a tick both show as a change. Row 2 with a
    // checked box reads "2:2", since Qt::Checked is 2; a list without a current row reads "-1:0".
    const QModelIndex current = list->currentIndex();
    return QStringLiteral("%1:%2").arg(current.row()).arg(current.data(Qt::CheckStateRole).toInt());
  }
  // A button has nothing to compare and yields a null string. Pressing one is therefore recognised
  // by the dialog closing or by something opening, not by its state.
  return {};
}

// Whether an event file was written into `folder`.
bool holdsEvent(const std::filesystem::path& folder) {
  // With an error code the iterator over a folder that cannot be opened equals the end iterator,
  // so the answer is false rather than an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.path().extension() == ".ics") return true;
  }
  return false;
}

// Accepting and staying open are both fine here, while a rejection fails. This catches a Return
// that lands on a cancelling button instead of the primary one.
TEST_F(DialogKeysTest, ReturnWithTypedInputRunsThePrimaryActionOrNothing) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<QDialog> dialog = shownDialog(c);
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    QLineEdit* field = typeSomething(*dialog);
    // Read back from the field instead of assuming "7": an edited record already has text in it,
    // and a field may reformat what is typed.
    const QString typed = field != nullptr ? field->text() : QString();
    QTest::keyClick(focusTarget(*dialog), Qt::Key_Return);
    EXPECT_EQ(rejected.count(), 0) << "Return threw the input away";
    // A dialog that closed without rejecting has used the input, so the text is compared just for
    // one that is still open, for example because the primary action refused the value.
    if (dialog->isVisible() && field != nullptr) {
      EXPECT_EQ(field->text(), typed);
    }
  }
}

TEST_F(DialogKeysTest, EscapeSavesNothing) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<QDialog> dialog = shownDialog(c);
    // Counting starts before the typing, so a field that saved on each keystroke would fail here
    // too.
    countSaves();
    typeSomething(*dialog);
    QTest::keyClick(focusTarget(*dialog), Qt::Key_Escape);
    EXPECT_EQ(saves, 0);
    // Checks both directions: the dialogs that Escape closes must be gone, and the first-launch
    // chooser, whose row has false, must still be there.
    EXPECT_EQ(dialog->isVisible(), !c.escapeCloses);
  }
}

// The value a picker shows.
QString valueOf(QWidget* picker) {
  // Expects a combo box, a spin box or a calendar. The last cast is unchecked, so a new kind of
  // picker needs its own branch before it.
  if (auto* box = qobject_cast<QComboBox*>(picker)) return QString::number(box->currentIndex());
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(picker)) return spin->text();
  return static_cast<QCalendarWidget*>(picker)->selectedDate().toString(Qt::ISODate);
}

// Sends one vertical wheel turn to the middle of the picker. Over a calendar a real turn lands on
// the viewport of its table of days, so that is where the event goes; the calendar must have such
// a table.
void turnWheel(QWidget* picker, int delta) {
  QWidget* under = picker;
  if (auto* calendar = qobject_cast<QCalendarWidget*>(picker)) under = calendar->findChild<QTableView*>()->viewport();
  const QPointF at = QRectF(under->rect()).center();
  // The distance is in eighths of a degree: 120 is 15 degrees, one notch of a common mouse wheel,
  // and the sign gives the direction.
  QWheelEvent turn(at, under->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  // Delivered synchronously, so the caller can read the picker's value on the very next line.
  QApplication::sendEvent(under, &turn);
}

TEST_F(DialogKeysTest, TheWheelChangesNoPickerFocusedOrNot) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<QDialog> dialog = shownDialog(c);
    countSaves();
    std::vector<QWidget*> pickers;
    // The three kinds are gathered by base class, so number, date and time fields all arrive
    // through QAbstractSpinBox.
    for (auto* each : dialog->findChildren<QComboBox*>()) pickers.push_back(each);
    for (auto* each : dialog->findChildren<QAbstractSpinBox*>()) pickers.push_back(each);
    for (auto* each : dialog->findChildren<QCalendarWidget*>()) pickers.push_back(each);
    for (QWidget* picker : pickers) {
      // findChildren() also descends into child windows, which are not part of this dialog's
      // surface. Disabled pickers are left out because they take no input anyway.
      if (picker->window() != dialog.get() || !picker->isEnabled()) continue;
      for (const bool focused : {false, true}) {
        // The unfocused round comes first and moves the focus to a text field outside the picker,
        // if there is one. The second round focuses the picker, the state in which Qt's own
        // pickers react to the wheel most readily.
        if (focused) {
          picker->setFocus(Qt::TabFocusReason);
        } else if (QLineEdit* field = firstField(*dialog); field != nullptr && !picker->isAncestorOf(field)) {
          field->setFocus();
        }
        // Both directions are needed because a picker at the end of its range hides one of them. A
        // combo box at index 0 stays at 0 when turned up by 120 even if it obeys the wheel, but
        // turning it down by 120 would move it to 1.
        for (const int delta : {-120, 120}) {
          const QString before = valueOf(picker);
          turnWheel(picker, delta);
          EXPECT_EQ(valueOf(picker), before) << picker->metaObject()->className() << " "
                                             << picker->accessibleName().toStdString() << (focused ? " focused" : "");
        }
      }
    }
    EXPECT_EQ(saves, 0);
  }
}

// Where the keyboard starts: the first field, or the list of a dialog
// without one, or the first row of a dialog of rows to choose from, never a
// button of the dialog's frame; a first Space there saves, writes and
// deletes nothing.
TEST_F(DialogKeysTest, TheFocusStartsInAFieldAndAFirstSpaceSavesNothing) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<QDialog> dialog = shownDialog(c);
    countSaves();
    // Held in a QPointer because the Space may close or rebuild the part of the dialog that owns
    // the widget; the pointer then turns null and the state afterwards reads as empty.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // Asserted, as the lines below use the pointer; a failure ends the whole test, not just this
    // case.
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(dialog->isAncestorOf(focus));
    EXPECT_EQ(startOf(focus), c.start) << focus->metaObject()->className();
    const QString before = stateOf(focus);
    QTest::keyClick(focus, Qt::Key_Space);
    // A calendar shows what was typed in a label of its own for a moment;
    // let it go before the dialog does.
    for (QWidget* up = focus; up != nullptr; up = up->parentWidget()) {
      if (qobject_cast<QCalendarWidget*>(up) != nullptr) QTest::qWait(1700);
    }
    // A list drops down, or a sheet of choices opens over the dialog.
    QWidget* modal = QApplication::activeModalWidget();
    // Must be read before the next line closes the popups, after which no trace of a list that
    // dropped down would be left. The dialog itself is excluded because it may be the active modal
    // widget.
    const bool opened = QApplication::activePopupWidget() != nullptr || (modal != nullptr && modal != dialog.get());
    while (QApplication::activePopupWidget() != nullptr) QApplication::activePopupWidget()->close();
    const QString after = focus ? stateOf(focus) : QString();
    // The order decides. A closed dialog comes first, since its state no longer matters. Opening
    // comes before the comparison because a dropped list leaves the index as it was. Then "Вода"
    // becoming "Вода " counts as a typed space, and "off" becoming "on" falls through to a tick.
    const FirstSpace did = !dialog->isVisible()        ? FirstSpace::closesWithoutSaving
                           : opened                    ? FirstSpace::opensTheChoices
                           : after == before           ? FirstSpace::nothing
                           : after.endsWith(u' ')      ? FirstSpace::typesASpace
                                                       : FirstSpace::ticks;
    EXPECT_EQ(did, c.space) << before.toStdString() << " → " << after.toStdString();
    // This check and the next prove the second half of closesWithoutSaving, which above was
    // concluded from the dialog's being gone.
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(holdsEvent(folder.path())) << "nothing written";
  }
}

TEST_F(DialogKeysTest, TabLeavesEveryControl) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<QDialog> dialog = shownDialog(c);
    std::vector<QWidget*> controls;
    // Gathers what the Tab key can reach. A widget with a focus proxy hands its focus to another
    // one, so it could not be tested on its own.
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog.get(); w = w->nextInFocusChain()) {
      if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr) {
        controls.push_back(w);
      }
    }
    for (QWidget* control : controls) {
      control->setFocus(Qt::TabFocusReason);
      // Some widgets accept the Tab policy yet pass the focus on when they get it; there is
      // nothing to leave in that case.
      if (!control->hasFocus()) continue;
      // A date or time field steps through its day, month and year first.
      for (int presses = 0; presses < 3 && control->hasFocus(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      EXPECT_FALSE(control->hasFocus()) << control->metaObject()->className() << " "
                                        << control->objectName().toStdString();
      // Once the dialog has closed, the remaining controls could not take the focus and would be
      // skipped unnoticed, so the test ends here.
      ASSERT_TRUE(dialog->isVisible());
    }
  }
}

// A question before something is destroyed answers Return and Escape with
// "Отмена": the thing stays.
TEST_F(DialogKeysTest, QuestionsBeforeDestroyingAnswerReturnAndEscapeWithCancel) {
  // Each row names the dialog and the exact text of its destroying button. The text is matched
  // literally, so rewording a button means changing it here as well.
  const struct {
    const char* name;
    std::function<QDialog*()> make;
    const char* button;
  } kCases[] = {
      {"habit deletion",
       [this] { return new HabitEditorDialog({addHabit("Вода")}, *context, services, nullptr, today, 1); },
       "Удалить привычку"},
      {"goal deletion", [this] { return goalEditor(goal("manual"), std::nullopt); }, "Удалить цель"},
      {"action deletion",
       [this] {
         auto owner = goal("steps");
         return new TrackerEditorSheet(owner, tracker(*owner), *context, services);
       },
       "Удалить действие"},
      {"health link disconnection",
       [this] {
         auto owner = goal("target");
         return new HealthLinkEditor(std::make_unique<HealthLinkEditorModel>(link(*owner), owner, *context, services));
       },
       "Отключить показатель"},
  };
  for (const auto& c : kCases) {
    // The dialog and its records are made anew for each key, so the Escape round does not depend
    // on how the Return round ended.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(std::string(c.name) + (key == Qt::Key_Return ? ", Return" : ", Escape"));
      std::unique_ptr<QDialog> dialog(c.make());
      // Shown directly and not through shownDialog(), whose timer would close the question before
      // the key is sent.
      ASSERT_TRUE(showActive(*dialog));
      countSaves();
      QPushButton* destroy = nullptr;
      for (auto* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8(c.button)) destroy = button;
      }
      ASSERT_NE(destroy, nullptr);
      // As the default button it would be pressed by a Return typed in one of the dialog's fields.
      EXPECT_FALSE(destroy->isDefault());
      // The question has to open without blocking: a box run with exec() would keep click() from
      // returning, and the lines below would not get to answer it.
      destroy->click();
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(question, nullptr);
      // The key must go to the button that has the focus in the question, and that is known once
      // the question is the active window. Sending it there tests the button a user's Return would
      // really press.
      question->activateWindow();
      ASSERT_TRUE(QTest::qWaitFor([question] { return QApplication::activeWindow() == question; }));
      ASSERT_TRUE(question->isAncestorOf(QApplication::focusWidget()));
      QTest::keyClick(QApplication::focusWidget(), key);
      EXPECT_FALSE(question->isVisible());
      // Together with the dialog still being open, this shows that the answer was taken as a
      // cancel and the deletion did not run.
      EXPECT_EQ(saves, 0);
      EXPECT_TRUE(dialog->isVisible());
    }
  }
}

}  // namespace
}  // namespace quelto::test
