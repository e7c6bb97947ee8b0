// Amounts typed into the real window: what is typed is stored as the number
// meant in the interface language, or refused with the reason and nothing
// stored.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "commands/habit_commands.h"
#include "domain/amount_reading.h"
#include "domain/localization.h"
#include "operations/habit_day_marking.h"
#include "operations/save_path.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/maintenance/maintenance_editor.h"
#include "ui/goals/plan/tracker_editor_sheet.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/qt_app.h"
#include "ui/today/day_row_frame.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/components/ink_label.h"

namespace quelto {
namespace {

using test::typeInto;

// Opens the dialog that the item `item` (a Russian source text) of the
// habit's row menu on Today opens, as the menu key does.
QDialog* openFromRowMenu(test::WindowFixture& f, const Habit& habit, const char* item) {
  f.router().setTab(AppTab::today);
  QApplication::processEvents();
  DayRowFrame* row = nullptr;
  for (DayRowFrame* each : f.window->findChildren<DayRowFrame*>()) {
    for (const QLabel* label : each->findChildren<QLabel*>()) {
      if (each->isVisible() && label->text() == QString::fromStdString(habit.title())) row = each;
    }
  }
  if (row == nullptr) return nullptr;
  const QString wanted = QString::fromStdString(localized(item));
  QTimer::singleShot(0, [wanted] {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return;
    QAction* chosen = nullptr;
    for (QAction* action : popup->actions()) {
      if (action->text() == wanted) chosen = action;
    }
    popup->close();
    if (chosen != nullptr) chosen->trigger();
  });
  QContextMenuEvent key(QContextMenuEvent::Keyboard, row->rect().center(), row->mapToGlobal(row->rect().center()));
  QApplication::sendEvent(row, &key);
  QApplication::processEvents();
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr) return nullptr;
  dialog->activateWindow();
  return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }) ? dialog : nullptr;
}

// Whether a shown label of `dialog` reads `text`.
bool shows(const QDialog& dialog, const std::string& text) {
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->isVisible() && label->text() == QString::fromStdString(text)) return true;
  }
  return false;
}

// Replaces the text of `field` by typing `text`, as a person does after
// selecting what is there.
void retype(QLineEdit* field, const char* text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  typeInto(field, QString::fromUtf8(text));
}

struct Typed {
  const char* text;
  std::optional<std::int64_t> stored;  // none: refused
  bool tooLarge = false;               // refused as too large rather than as no amount
};

struct LanguageCase {
  const char* locale;
  const char* language;
  std::vector<Typed> typed;
};

// Each text typed in a row into the amount sheet opened from the habit's
// menu, Return pressed: a number it reads is the day's amount; anything else
// keeps the sheet open with the reason below the field, and Escape leaves
// the day as it was.
TEST(WindowAmountsTest, TheAmountSheetStoresTheNumberMeantOrSaysWhy) {
  const LanguageCase kCases[] = {
      {"en_US", "en", {{"0,500", 500}, {"1 000.5", 1000500}, {"0,250", 250}, {"1 5", std::nullopt},
                       {"1,000", 1000000}, {"99999999999999", std::nullopt, true}}},
      {"ru_RU", "ru", {{"1,5,5", std::nullopt}, {"1 000,5", 1000500}, {"2.000.000", std::nullopt},
                       {"٠٫٥", 500}, {"99999999999999", std::nullopt, true}, {"１２", 12000}}},
  };
  for (const LanguageCase& c : kCases) {
    SCOPED_TRACE(c.language);
    const test::ScopedLanguageEnvironment language(c.locale, {c.language});
    test::WindowFixture f;
    test::storeLanguageIn(f.settings, c.locale, {c.language});
    const auto water = f.addAmountHabit("Вода", "стаканов", 8000);
    f.open();
    std::int64_t stored = 0;
    for (const Typed& typed : c.typed) {
      SCOPED_TRACE(typed.text);
      // The sheet deletes itself once it closes.
      const QPointer<HabitAmountSheet> sheet =
          qobject_cast<HabitAmountSheet*>(openFromRowMenu(f, *water, "Ввести количество…"));
      ASSERT_NE(sheet, nullptr);
      auto* field = sheet->findChild<QLineEdit*>(QStringLiteral("amountField"));
      ASSERT_NE(field, nullptr);
      retype(field, typed.text);
      QTest::keyClick(field, Qt::Key_Return);
      QApplication::processEvents();
      const auto open = [&sheet] { return !sheet.isNull() && sheet->isVisible(); };
      if (typed.stored) {
        EXPECT_FALSE(open()) << "Return saves a number read whole";
        stored = *typed.stored;
      } else {
        ASSERT_TRUE(open()) << "Return saves nothing the sheet refuses";
        EXPECT_TRUE(shows(*sheet, typed.tooLarge ? amountTooLargeText()
                                                 : localized("Количество — число, например 3 или 2,5.")));
        QTest::keyClick(field, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(open());
      }
      EXPECT_EQ(fetchDayAmount(*water, f.today(), f.context()), stored);
    }
  }
}

// An amount sheet open while a command logs to its day: a field the person
// has not changed shows the new amount, and its step adds to that; a field
// the person changed keeps what they typed, and its first save says the
// day changed and writes nothing over it.
TEST(WindowAmountsTest, AnOpenAmountSheetFollowsAnotherWriterOrRefusesToOverwrite) {
  const struct {
    const char* name;
    const char* typed;  // null: not typed into
    bool plusBefore;    // "+1" pressed before the command
    const char* shownAfter;
    bool plusAfter;  // "+1" pressed after the command
    std::int64_t firstSave;  // none: refused, the day keeps the command's total
    std::int64_t secondSave;
  } kCases[] = {
      {"untouched", nullptr, false, "13,5", true, 14500, 0},
      {"typed into", "20", false, "20", false, 0, 20000},
      {"its step pressed", nullptr, true, "12,5", false, 0, 12500},
  };
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::WindowFixture f;
    const auto water = f.addAmountHabit("оа", "стаканов", 8000);
    ASSERT_TRUE(setHabitAmount(*water, 11500, f.today(), f.today(), "", f.context(), f.services));
    f.open();
    const QPointer<HabitAmountSheet> sheet =
        qobject_cast<HabitAmountSheet*>(openFromRowMenu(f, *water, "Ввести количество…"));
    ASSERT_NE(sheet, nullptr);
    auto* field = sheet->findChild<QLineEdit*>(QStringLiteral("amountField"));
    ASSERT_EQ(field->text(), QStringLiteral("11,5"));
    QPushButton* plus = nullptr;
    for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("+1")) plus = button;
    }
    ASSERT_NE(plus, nullptr);
    if (c.typed != nullptr) retype(field, c.typed);
    if (c.plusBefore) QTest::mouseClick(plus, Qt::LeftButton);

    logAmountFromIntent(water->id(), f.context(), f.today(), 2, f.services);
    QApplication::processEvents();
    EXPECT_EQ(field->text().toStdString(), c.shownAfter);
    if (c.plusAfter) QTest::mouseClick(plus, Qt::LeftButton);

    const auto open = [&sheet] { return !sheet.isNull() && sheet->isVisible(); };
    for (const std::int64_t stored : {c.firstSave, c.secondSave}) {
      if (!open()) break;
      field->setFocus();
      QTest::keyClick(field, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_EQ(fetchDayAmount(*water, f.today(), f.context()), stored == 0 ? 13500 : stored);
      EXPECT_EQ(open(), stored == 0) << "a save that writes closes the sheet, a refused one says why";
    }
    EXPECT_FALSE(open());
  }
}

// The habit editor's daily norm is read by the same reader: a norm it
// refuses is named and keeps the editor from saving the habit.
TEST(WindowAmountsTest, TheHabitEditorRefusesANormItCannotRead) {
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
  test::WindowFixture f;
  test::storeLanguageIn(f.settings);
  const auto water = f.addAmountHabit("Вода", "стаканов", 8000);
  f.open();
  const Typed kTyped[] = {{"2,5,5", std::nullopt}, {"99999999999999", std::nullopt, true}, {"2,5", 2500}};
  for (const Typed& typed : kTyped) {
    SCOPED_TRACE(typed.text);
    const QPointer<HabitEditorDialog> editor = qobject_cast<HabitEditorDialog*>(openFromRowMenu(f, *water, "Изменить"));
    ASSERT_NE(editor, nullptr);
    auto* norm = editor->findChild<QLineEdit*>(QStringLiteral("habitTarget"));
    ASSERT_NE(norm, nullptr);
    retype(norm, typed.text);
    QTest::keyClick(norm, Qt::Key_Return);
    QApplication::processEvents();
    const bool open = !editor.isNull() && editor->isVisible();
    if (typed.stored) {
      EXPECT_FALSE(open);
      EXPECT_EQ(water->plan().currentDayTarget(), *typed.stored);
    } else {
      ASSERT_TRUE(open);
      EXPECT_TRUE(shows(*editor, typed.tooLarge ? amountTooLargeText()
                                                : localized("Количество — число, например 3 или 2,5.")));
      EXPECT_EQ(water->plan().currentDayTarget(), 8000);
      editor->reject();
      QApplication::processEvents();
    }
  }
}

// The sheet of `goal`'s page that `open` asks for, made active.
QDialog* goalSheet(test::WindowFixture& f, const Goal& goal,
                   const std::function<void(GoalDetailModel::Sheets&)>& open) {
  f.notifications.post(std::string(kProgressDataSaved));
  QApplication::processEvents();
  f.router().openGoal(goal.id(), std::nullopt);
  test::settle();
  for (GoalDetailView* page : f.window->findChildren<GoalDetailView*>()) {
    if (page->model().goal()->id() != goal.id()) continue;
    page->model().updateSheets(open);
    QApplication::processEvents();
    QDialog* sheet = page->openSheet();
    return sheet != nullptr && test::activate(sheet) ? sheet : nullptr;
  }
  return nullptr;
}

// Whether the bar of `sheet` says `message` (shown) or nothing (none).
void expectBar(const InkLabel* bar, const std::optional<std::string>& message) {
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->isVisible(), message.has_value());
  if (message) {
    EXPECT_EQ(bar->text().toStdString(), *message);
  }
}

// A bound of a kept result: empty is no bound, a number is stored, and text
// that is no number (or too large) is named under the fields and stores
// nothing until it is mended.
TEST(WindowAmountsTest, TheMaintenanceEditorRefusesABoundItCannotRead) {
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
  const std::string noNumber = "Значение — число, например 79,5.";
  const struct {
    const char* name;
    const char* low;
    const char* high;
    std::optional<std::string> refusal;  // none: saved
    std::optional<std::int64_t> storedLow;
    std::optional<std::int64_t> storedHigh;
  } kCases[] = {
      {"letters after the number", "74kg", "76", noNumber, std::nullopt, std::nullopt},
      {"no number at all", "", "много", noNumber, std::nullopt, std::nullopt},
      {"too large", "99999999999999", "", amountTooLargeText(), std::nullopt, std::nullopt},
      {"both bounds", "74", "76,5", std::nullopt, 74000, 76500},
      {"only the upper bound", "", "76", std::nullopt, std::nullopt, 76000},
      {"blank is no bound", " ", "", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::WindowFixture f;
    test::storeLanguageIn(f.settings);
    const auto goal = f.addGoal("Вес", "target");
    f.open();
    const QPointer<MaintenanceEditor> editor = qobject_cast<MaintenanceEditor*>(
        goalSheet(f, *goal, [](auto& s) { s.editingMaintenance = true; }));
    ASSERT_NE(editor, nullptr);
    const auto bounds = editor->rangeRow()->findChildren<QLineEdit*>();
    ASSERT_EQ(bounds.size(), 2);
    typeInto(bounds[0], QString::fromUtf8(c.low));
    typeInto(bounds[1], QString::fromUtf8(c.high));
    expectBar(editor->validationBar(), c.refusal);
    EXPECT_EQ(editor->saveButton()->isEnabled(), !c.refusal.has_value());
    QTest::keyClick(bounds[1], Qt::Key_Return);
    test::settle();
    if (c.refusal) {
      ASSERT_FALSE(editor.isNull());
      EXPECT_TRUE(editor->isVisible()) << "nothing typed is dropped as no bound";
      EXPECT_FALSE(goal->maintenanceOn());
      // Mended, the message goes at once and the same key saves.
      retype(bounds[0], "74");
      retype(bounds[1], "76");
      expectBar(editor->validationBar(), std::nullopt);
      EXPECT_TRUE(editor->saveButton()->isEnabled());
      QTest::keyClick(bounds[1], Qt::Key_Return);
      test::settle();
      EXPECT_TRUE(editor.isNull() || !editor->isVisible());
      EXPECT_EQ(goal->maintLowMilli(), 74000);
      EXPECT_EQ(goal->maintHighMilli(), 76000);
    } else {
      EXPECT_TRUE(editor.isNull() || !editor->isVisible());
      EXPECT_TRUE(goal->maintenanceOn());
      EXPECT_EQ(goal->maintLowMilli(), c.storedLow);
      EXPECT_EQ(goal->maintHighMilli(), c.storedHigh);
    }
  }
}

// A plan action's quick values are checked as they are typed: a wrong one is
// named at once with «Сохранить» disabled, and mending it takes the message
// away and enables «Сохранить» without touching another field.
TEST(WindowAmountsTest, ThePlanActionEditorSaysAtOnceWhyAQuickValueIsRefused) {
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
  test::WindowFixture f;
  test::storeLanguageIn(f.settings);
  const auto goal = f.addGoal("Марафон", "manual");
  f.open();
  const QPointer<TrackerEditorSheet> sheet =
      qobject_cast<TrackerEditorSheet*>(goalSheet(f, *goal, [](auto& s) { s.addingTracker = true; }));
  ASSERT_NE(sheet, nullptr);
  typeInto(sheet->nameField(), QStringLiteral("Пробежки"));
  const struct {
    const char* quick;
    std::optional<std::string> refusal;
  } kTyped[] = {
      {"2 x", "«x» — не число. Назовите количество цифрами, например 2,5."},
      {"2 0", "Количество должно быть больше нуля."},
      {"2 99999999999999", amountTooLargeText()},
      {"2 5", std::nullopt},
  };
  for (const auto& typed : kTyped) {
    SCOPED_TRACE(typed.quick);
    retype(sheet->quickField(), typed.quick);
    expectBar(sheet->validationBar(), typed.refusal);
    EXPECT_EQ(sheet->saveButton()->isEnabled(), !typed.refusal.has_value());
  }
  QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
  test::settle();
  EXPECT_TRUE(sheet.isNull() || !sheet->isVisible());
  const auto trackers = f.context().fetchAll<GoalTracker>();
  ASSERT_EQ(trackers.size(), 1u);
  EXPECT_EQ(trackers[0]->quickValues(), (std::vector<std::int64_t>{2000, 5000}));
}


// The shown line field of `dialog` that a screen reader reads as `name`, or null.
QLineEdit* fieldReadAs(const QDialog& dialog, const char* name) {
  for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
    if (field->isVisible() && QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name) == QString::fromUtf8(name)) {
      return field;
    }
  }
  return nullptr;
}

// A number typed into an editor that does not read is refused aloud, in
// every editor and field: the reason stands on screen, the field tells it as
// its description, it is said once as it comes (not again for a keystroke
// that keeps it), and a number that reads takes it back.
TEST(WindowAmountsTest, EveryEditorRefusesATypedNumberAloud) {
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
  test::WindowFixture f;
  test::storeLanguageIn(f.settings);
  const auto water = f.addAmountHabit("Вода", "стаканов", 8000);
  const auto bike = f.addGoal("Велосипед", "savings");
  const auto weight = f.addGoal("Вес", "change");
  const auto marathon = f.addGoal("Марафон", "manual");
  const test::HeardNotices heard;
  f.open();
  const auto habitEditor = [&] { return openFromRowMenu(f, *water, "Изменить"); };
  const auto goalEditor = [&](const Goal& goal) {
    return [&f, &goal] { return goalSheet(f, goal, [](auto& s) { s.editing = true; }); };
  };
  // The plan action editor, named, with a range as its threshold.
  const auto actionEditor = [&] {
    auto* sheet = qobject_cast<TrackerEditorSheet*>(goalSheet(f, *marathon, [](auto& s) { s.addingTracker = true; }));
    if (sheet == nullptr) return static_cast<QDialog*>(nullptr);
    typeInto(sheet->nameField(), QStringLiteral("Бег"));
    sheet->thresholdPicker()->setFocus();
    QTest::keyClick(sheet->thresholdPicker(), Qt::Key_End);
    return static_cast<QDialog*>(sheet);
  };
  const std::string aNumber = "Значение — число, например 79,5.";
  const struct {
    const char* name;
    std::function<QDialog*()> open;
    const char* field;  // as a screen reader reads it
    const char* before;  // typed into another field first
    const char* beforeField;
    const char* typed;
    const char* more;  // typed after it, keeping the reason
    const char* mended;
    std::string why;
  } kCases[] = {
      {"a habit's norm", habitEditor, "Норма в день", nullptr, nullptr, "2,5,5", "5", "3",
       "Количество — число, например 3 или 2,5."},
      {"a habit's step", habitEditor, "Шаг кнопки «+»", nullptr, nullptr, "x", "y", "1",
       "Шаг кнопки «+» — число, например 1 или 0,5. Пустое поле — шаг подберётся сам."},
      {"a goal's sum", goalEditor(*bike), "Сумма цели", nullptr, nullptr, "x", "y", "100",
       "Сумма — число, например 150 или 12,50."},
      {"a goal's sum of zero", goalEditor(*bike), "Сумма цели", nullptr, nullptr, "0", "0", "100",
       "Укажите сумму цели."},
      {"a goal's start sum", goalEditor(*bike), "Уже есть", "100", "Сумма цели", "-5", "0", "5",
       "Стартовый остаток — число, например 150 или 12,50."},
      {"a measured goal's start", goalEditor(*weight), "Сейчас", nullptr, nullptr, "80,5,5", "5", "80", aNumber},
      {"a measured goal's change", goalEditor(*weight), "На сколько изменить", nullptr, nullptr, "0", "0", "5",
       "Укажите, на сколько изменить показатель."},
      {"an action's quick values", actionEditor, "Быстрые значения", nullptr, nullptr, "2 0", "0", "2 5",
       "Количество должно быть больше нуля."},
      {"an action's lower bound", actionEditor, "От", nullptr, nullptr, "x", "y", "1",
       "Укажите обе границы диапазона."},
      {"an action's upper bound", actionEditor, "До", "5", "От", "0", "0", "9", "Нижняя граница больше верхней."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QPointer<QDialog> editor = c.open();
    ASSERT_NE(editor, nullptr);
    if (c.before != nullptr) {
      QLineEdit* other = fieldReadAs(*editor, c.beforeField);
      ASSERT_NE(other, nullptr);
      retype(other, c.before);
    }
    QLineEdit* field = fieldReadAs(*editor, c.field);
    ASSERT_NE(field, nullptr);
    const auto description = [field] {
      return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description).toStdString();
    };
    const std::size_t before = heard.words.size();
    retype(field, c.typed);
    const bool said = QTest::qWaitFor([&] { return heard.words.size() > before; }, 2000);
    EXPECT_TRUE(said) << "said nothing";
    if (said) {
      EXPECT_EQ(heard.words.back(), c.why);
    }
    EXPECT_EQ(description(), c.why);
    EXPECT_TRUE(shows(*editor, c.why)) << "and stands on screen";
    typeInto(field, QString::fromUtf8(c.more));
    QTest::qWait(20);
    EXPECT_EQ(heard.words.size(), before + 1) << "said once as it came";
    EXPECT_EQ(description(), c.why);
    retype(field, c.mended);
    EXPECT_NE(description(), c.why) << "a number that reads is not refused";
    editor->reject();
    test::settle();
  }
}

}  // namespace
}  // namespace quelto
