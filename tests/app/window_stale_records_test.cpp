// What the window does after the store was reloaded under it (a restore, a
// deletion of everything, demo mode on and off, a command's log): every row,
// page and sheet that was open acts on the records the store holds now, and
// a change of a record the store no longer holds fails aloud.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "backup/backup_maker.h"
#include "commands/command_request.h"
#include "commands/command_run.h"
#include "domain/localization.h"
#include "exchange/widget_publisher.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/habit_timer_center.h"
#include "operations/held_record.h"
#include "operations/save_path.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/calendar/day_sheet.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_history_view.h"
#include "ui/habits/habits_list_model.h"
#include "ui/habits/habits_list_view.h"
#include "ui/qt_app.h"
#include "ui/root/root_view.h"
#include "ui/settings/settings_data_model.h"
#include "ui/settings/settings_screen.h"
#include "ui/today/day_row_frame.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/today/today_screen.h"
#include "ui/today/today_screen_model.h"

namespace quelto {
namespace {

using test::answerBoxes;
using test::WindowFixture;

// Crosses each way the store can change with each place of the window that acts on a record, in a
// new window per pair: four changes and nine places make 36 runs. The tables kChanges and kPlaces
// hold functions, which the test at the end calls in a fixed order: fill the store, open the
// window, open the place, make the change, act, ask the store for the result. The steps share only
// ids, kept in Records, and each check looks its record up again by id. A place that the change
// closed is opened a second time, except after a deletion, where offering no action is a good
// result.
const char* const kRenamed = "Зарядка утром";

// Ids and not record pointers, because a pointer taken before the change could stand for an object
// the store no longer holds, while an id can be looked up again at any time.
struct Records {
  Uuid habit;  // "Зарядка", checked daily
  Uuid water;  // "Вода", counted
  Uuid goal;   // "Марафон", pinned, its first step planned for today
  Uuid step;   // "Купить кроссовки"
  std::filesystem::path backup;
};

Records addRecords(WindowFixture& f) {
  Records r;
  r.habit = f.addHabit("Зарядка")->id();
  // Amounts are in thousandths: 8000 is a target of 8, and the 3 typed later in the amount sheet
  // is expected in the store as 3000.
  r.water = f.addAmountHabit("Вода", "стаканов", 8000)->id();
  // Its id is not kept, since no place acts on it. The command logs to this habit by name, so the
  // amount checked for the water comes from the amount sheet alone.
  f.addAmountHabit("Чтение", "страниц", 10000);
  const auto goal = f.addGoal("Марафон", "steps");
  goal->setPinnedOrder(0);
  const auto step = f.addStep(*goal, "Купить кроссовки");
  // The planned day puts the step among Today's rows, as the pinned order above puts the goal
  // among the pinned cards; two of the places need them.
  step->setPlannedDayKey(f.today().dayKey());
  f.addStep(*goal, "Пробежать 5 км");
  f.context().save();
  r.goal = goal->id();
  r.step = step->id();
  r.backup = f.folder.path() / "copy.json";
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before a restore reads it. The copy is made after the save and holds the records not yet
  // changed by any action.
  std::ofstream(r.backup) << makeBackupData(f.context(), f.clock.now());
  return r;
}

SettingsScreen* settingsSheet(WindowFixture& f) {
  f.router().setShowSettings(true);
  QApplication::processEvents();
  return f.window->findChild<SettingsScreen*>();
}

// The answers are set up before the action starts, because the boxes they are for come up while it
// runs.
void restoreFrom(SettingsScreen& sheet, const std::filesystem::path& file) {
  answerBoxes({QString::fromStdString(localized("Восстановить")), QStringLiteral("OK")});
  sheet.runDataAction([&sheet, file] { sheet.data().offerRestore(file); });
  // Both conditions are needed: the reading can be over while a message box still waits for its
  // answer. Ten seconds is the limit, after which the expectation fails but the run goes on.
  EXPECT_TRUE(QTest::qWaitFor(
      [&sheet] {
        return !sheet.data().readingBackup && qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr;
      },
      10000));
}

// Runs the command through a publisher and timers of its own, but over the stores and services of
// the open window, so the log reaches the same data without passing through any screen.
void logByCommand(WindowFixture& f) {
  WidgetPublisher publisher{f.services, f.stores, [] { return std::optional<std::filesystem::path>(); }};
  HabitTimerCenter timers{f.services, &f.stores};
  CommandServices command{f.stores, f.services, publisher, timers, std::nullopt};
  const CommandResponse response = performCommand(command, CommandRequest{"log", "Чтение", "3"});
  EXPECT_EQ(response.kind, CommandResponse::Kind::reply) << response.text;
}

// A change made under the open window.
struct Change {
  const char* name;
  std::function<void(WindowFixture&, const Records&)> make;
  // The store holds none of the records afterwards.
  bool deletes = false;
};

// Only the deletion sets `deletes`; after the other three the records must be found again under
// the ids they had before, and the action must succeed.
const Change kChanges[] = {
    {"restore",
     [](WindowFixture& f, const Records& r) {
       restoreFrom(*settingsSheet(f), r.backup);
       f.router().setShowSettings(false);
     }},
    {"delete all data",
     [](WindowFixture& f, const Records&) {
       SettingsScreen& sheet = *settingsSheet(f);
       // One answer for each box in the order they come: go on, delete everything, then OK to the
       // closing message.
       answerBoxes({QString::fromStdString(localized("Продолжить")), QString::fromStdString(localized("Удалить всё")),
                    QStringLiteral("OK")});
       sheet.runDataAction([&sheet] { sheet.data().confirmDelete = true; });
       QTest::qWait(50);
       f.router().setShowSettings(false);
     },
     true},
    {"demo mode on and off",
     [](WindowFixture& f, const Records&) {
       // Ends with demo mode off, so the person's own records are back when the action comes.
       // Settling after each switch lets the window follow the demo data first, instead of seeing
       // only the final state.
       for (bool demo : {true, false}) {
         (void)f.settings.set(kDemoMode, demo);
         test::settle();
       }
     }},
    {"a command's log", [](WindowFixture& f, const Records&) { logByCommand(f); }},
};

// Passes over hidden widgets of the type, so a page that is still in the tree but no longer shown
// is not taken for the open one. `top` itself is not among those searched.
template <class T>
T* shown(QWidget& top) {
  for (T* each : top.findChildren<T*>()) {
    if (each->isVisible()) return each;
  }
  return nullptr;
}

// The shown modal sheet of type T, made active.
template <class T>
T* activeSheet() {
  // The cast gives null both when no modal sheet is open and when the open one is of another type;
  // callers treat the two alike, as a place that is not shown.
  auto* sheet = qobject_cast<T*>(QApplication::activeModalWidget());
  if (sheet == nullptr) return nullptr;
  sheet->activateWindow();
  // Activation is only a request to the window system, so the sheet is given back once it really
  // is the active window. Typing relies on keyboard focus, and a sheet that never becomes active
  // counts as not shown.
  return QTest::qWaitFor([sheet] { return QApplication::activeWindow() == sheet; }) ? sheet : nullptr;
}

// Clears the old text first: typing into a filled field would add to it, and a title or an amount
// would come out as a mix of old and new.
void retype(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  test::typeInto(field, text);
}

// In the open habit editor: a new title, «Сохранить». Whether an editor was
// open.
bool renameInEditor() {
  auto* editor = activeSheet<HabitEditorDialog>();
  if (editor == nullptr) return false;
  auto* title = editor->findChild<QLineEdit*>(QStringLiteral("habitTitle"));
  auto* save = editor->findChild<QAbstractButton*>(QStringLiteral("saveHabit"));
  if (title == nullptr || save == nullptr) return false;
  retype(title, QString::fromUtf8(kRenamed));
  QTest::mouseClick(save, Qt::LeftButton);
  QApplication::processEvents();
  // True says only that the save button was clicked. Whether the title reached the store is for
  // the place's `stored` to tell.
  return true;
}

// The shown button of `top` whose spoken name is `name` or begins "name: ".
QAbstractButton* buttonNamed(QWidget& top, const QString& name) {
  for (QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
    const QString spoken = button->accessibleName();
    // The colon matters: "Купить кроссовки: ..." is found, but a longer title that merely begins
    // with the same words is not.
    if (button->isVisible() && (spoken == name || spoken.startsWith(name + QStringLiteral(": ")))) return button;
  }
  return nullptr;
}

// «Изменить» among the quick buttons of the habit's day row in `top`.
QAbstractButton* rowEditButton(QWidget& top, const Uuid& habit) {
  // A row carries its habit's id as its object name, so the match does not depend on the title,
  // which these actions change.
  const QString name = QString::fromStdString(habit.toString());
  for (DayRowFrame* frame : top.findChildren<DayRowFrame*>()) {
    if (!frame->isVisible() || frame->row()->objectName() != name) continue;
    // Only the frame must be visible, not the button. The callers press it with click(), which
    // needs no pointer over the row.
    for (QAbstractButton* button : frame->quickButtons()->findChildren<QAbstractButton*>()) {
      if (button->accessibleName() == QString::fromStdString(localized("Изменить"))) return button;
    }
  }
  return nullptr;
}

// Empty when the habit is gone, which compares unequal to any title, so `renamed` is then false
// and needs no check of its own.
std::optional<std::string> storedTitle(WindowFixture& f, const Uuid& habit) {
  const auto found = currentRecord<Habit>(habit, f.context());
  return found ? std::optional<std::string>(found->title()) : std::nullopt;
}

// A step that is gone counts as not done, which lets the same check serve after a deletion.
bool stepDone(WindowFixture& f, const Uuid& step) {
  const auto found = currentRecord<GoalStep>(step, f.context());
  return found && found->isDone();
}

// Looked up at each call and not kept, since a change may make the window's screens anew. The
// screen must exist, so call it only after the window was opened.
TodayScreen& today(WindowFixture& f) { return *f.window->findChild<TodayScreen*>(); }

// An open place of the window and one action from it.
struct Place {
  const char* name;
  // Opens the place (before the change, and again after a change that closed it).
  std::function<void(WindowFixture&, const Records&)> open;
  // Acts from the place: false when the place or its target is not shown.
  std::function<bool(WindowFixture&, const Records&)> act;
  // Whether the action's result is in the store.
  std::function<bool(WindowFixture&, const Records&)> stored;
};

// Takes the records only to fit `Place::open` and does not read them, so a caller may pass an
// empty set.
void showToday(WindowFixture& f, const Records&) {
  f.router().setTab(AppTab::today);
  QApplication::processEvents();
}

bool renamed(WindowFixture& f, const Records& r) { return storedTitle(f, r.habit) == kRenamed; }

// Each `act` finds its widgets afresh and keeps nothing from `open`. What it finds may still hold
// a record from before the change, and that is the case under test.
const Place kPlaces[] = {
    {"Today's habit row, «Изменить»", showToday,
     [](WindowFixture& f, const Records& r) {
       QAbstractButton* edit = rowEditButton(*f.window, r.habit);
       if (edit == nullptr) return false;
       // The editor has to open without holding up click(), because the renaming starts only after
       // this call returns.
       edit->click();
       QApplication::processEvents();
       return renameInEditor();
     },
     renamed},
    {"Today's goal-step row", showToday,
     [](WindowFixture& f, const Records&) {
       auto* screen = f.window->findChild<TodayScreen*>();
       QAbstractButton* mark = screen ? buttonNamed(*screen, QStringLiteral("Купить кроссовки")) : nullptr;
       if (mark == nullptr) return false;
       mark->click();
       QApplication::processEvents();
       return true;
     },
     [](WindowFixture& f, const Records& r) { return stepDone(f, r.step); }},
    {"Today's pinned card", showToday,
     [](WindowFixture& f, const Records&) {
       // The card's quick action is expected to complete the planned first step, so this place
       // shares its check with the goal-step row.
       auto* quick = f.window->findChild<QAbstractButton*>(QStringLiteral("quickAction"));
       if (quick == nullptr || !quick->isVisible()) return false;
       quick->click();
       QApplication::processEvents();
       return true;
     },
     [](WindowFixture& f, const Records& r) { return stepDone(f, r.step); }},
    {"a habit's history",
     [](WindowFixture& f, const Records& r) {
       f.window->rootView()->openLink(QStringLiteral("quelto://habit/") + QString::fromStdString(r.habit.toString()));
       QApplication::processEvents();
     },
     [](WindowFixture& f, const Records&) {
       HabitHistoryView* page = shown<HabitHistoryView>(*f.window);
       auto* edit = page ? page->findChild<QAbstractButton*>(QStringLiteral("historyEdit")) : nullptr;
       if (edit == nullptr) return false;
       edit->click();
       QApplication::processEvents();
       return renameInEditor();
     },
     renamed},
    {"«Все привычки и архив»",
     [](WindowFixture& f, const Records&) {
       showToday(f, {});
       today(f).model().openAllHabits();
       QApplication::processEvents();
     },
     [](WindowFixture& f, const Records& r) {
       HabitsListView* page = shown<HabitsListView>(*f.window);
       if (page == nullptr) return false;
       QListView* list = page->activeList();
       // The cast is unchecked: the list must show a HabitsListModel directly, so a proxy model
       // put between them would break this line.
       auto* model = static_cast<HabitsListModel*>(list->model());
       for (int row = 0; row < model->rowCount(); ++row) {
         const auto habit = model->habitAt(row);
         if (!habit || habit->id() != r.habit) continue;
         // The action is an area of the row and not a widget of its own, so there is no button to
         // find. Its rectangle is worked out from the row's place and the layout direction, and
         // the click goes to the viewport, whose coordinates visualRect uses.
         const QRect button =
             HabitsListDelegate::actionRect(list->visualRect(model->index(row)), list->layoutDirection());
         QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
         QApplication::processEvents();
         return true;
       }
       return false;
     },
     [](WindowFixture& f, const Records& r) {
       const auto habit = currentRecord<Habit>(r.habit, f.context());
       // The row's action is expected to archive the habit; the record stays in the store and
       // gains the day it is archived from.
       return habit && habit->archivedFromKey().has_value();
     }},
    {"a goal's page",
     [](WindowFixture& f, const Records& r) {
       f.router().setTab(AppTab::goals);
       f.router().openGoal(r.goal, std::nullopt);
       QApplication::processEvents();
     },
     [](WindowFixture& f, const Records&) {
       GoalDetailView* page = shown<GoalDetailView>(*f.window);
       QAbstractButton* check = page ? buttonNamed(*page, QStringLiteral("Купить кроссовки")) : nullptr;
       if (check == nullptr) return false;
       check->click();
       QApplication::processEvents();
       return true;
     },
     [](WindowFixture& f, const Records& r) { return stepDone(f, r.step); }},
    {"the amount sheet",
     [](WindowFixture& f, const Records& r) {
       showToday(f, r);
       // The sheet is given the record as it is at this moment. When the change comes afterwards,
       // the sheet must still store the amount on the record then in the store.
       today(f).model().openAmountEntry(currentRecord<Habit>(r.water, f.context()), f.today());
       QApplication::processEvents();
     },
     [](WindowFixture&, const Records&) {
       auto* sheet = activeSheet<HabitAmountSheet>();
       auto* field = sheet ? sheet->findChild<QLineEdit*>(QStringLiteral("amountField")) : nullptr;
       if (field == nullptr) return false;
       retype(field, QStringLiteral("3"));
       QTest::keyClick(field, Qt::Key_Return);
       QApplication::processEvents();
       return true;
     },
     [](WindowFixture& f, const Records& r) {
       const auto water = currentRecord<Habit>(r.water, f.context());
       return water && fetchDayAmount(*water, f.today(), f.context()) == 3000;
     }},
    {"the day sheet",
     [](WindowFixture& f, const Records&) {
       f.router().setTab(AppTab::calendar);
       QApplication::processEvents();
       f.window->findChild<CalendarScreen*>()->openDay(f.today());
       QApplication::processEvents();
     },
     [](WindowFixture&, const Records& r) {
       DaySheet* sheet = activeSheet<DaySheet>();
       // Searched in the sheet and not in the whole window, since Today can have a row for the
       // same habit.
       QAbstractButton* edit = sheet ? rowEditButton(*sheet, r.habit) : nullptr;
       if (edit == nullptr) return false;
       edit->click();
       QApplication::processEvents();
       return renameInEditor();
     },
     renamed},
    {"the habit editor",
     [](WindowFixture& f, const Records& r) {
       showToday(f, r);
       today(f).model().openEditor(currentRecord<Habit>(r.habit, f.context()));
       QApplication::processEvents();
     },
     [](WindowFixture&, const Records&) { return renameInEditor(); },
     renamed},
};

// The failure alerts shown now, closed as they are counted.
int closeFailureAlerts() {
  int count = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(top);
    if (box == nullptr || !box->isVisible()) continue;
    // Other boxes are closed too but not counted, so the result is the number of failure messages
    // alone.
    if (box->text() == QString::fromStdString(localized("Изменения не сохранены"))) ++count;
    box->reject();
  }
  return count;
}

// Every place open while the store changes under it, then one action from
// it: the action's result is in the store; where the record is gone, the
// action is not offered or fails aloud, and nothing is stored.
TEST(WindowStaleRecordsTest, EveryActionAfterAReloadReachesTheStore) {
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
  for (const Change& change : kChanges) {
    for (const Place& place : kPlaces) {
      const std::string name = std::string(change.name) + " under " + place.name;
      SCOPED_TRACE(name);
      // A new fixture for each pair, so neither a renamed habit nor a finished step from one run
      // can make the next one pass.
      WindowFixture f;
      test::storeLanguageIn(f.settings);
      const Records records = addRecords(f);
      f.open();
      place.open(f, records);
      change.make(f, records);
      test::settle();
      // Read after the change, so a failure during the change itself is not put down to the
      // action.
      const std::int64_t failuresBefore = f.services.savePath().saveFailureCount();
      bool acted = place.act(f, records);
      if (!acted && !change.deletes) {
        // A change that made the window's screens anew closed the place.
        place.open(f, records);
        acted = place.act(f, records);
      }
      test::settle();
      if (change.deletes) {
        // Holds whether or not the action was offered; the two checks below apply only when it
        // was.
        EXPECT_FALSE(place.stored(f, records)) << name;
        if (acted) {
          EXPECT_GT(f.services.savePath().saveFailureCount(), failuresBefore) << name << ": no failure counted";
          // Exactly one: silence would hide the failure, and two would report a single action
          // twice.
          EXPECT_EQ(closeFailureAlerts(), 1) << name << ": the failure is not said";
        }
      } else {
        EXPECT_TRUE(acted) << name << ": the place offers no action";
        EXPECT_TRUE(place.stored(f, records)) << name << ": the action's result is not in the store";
        EXPECT_EQ(f.services.savePath().saveFailureCount(), failuresBefore) << name;
      }
      // A box left open would be the active modal widget in the next run, where activeSheet would
      // meet it instead of the sheet it looks for.
      closeFailureAlerts();
      // The window goes first and its remaining events are handled here, while the fixture's
      // stores and services still exist.
      f.window.reset();
      test::settle();
    }
  }
}

}  // namespace
}  // namespace quelto
