/*
 * Drives the goal editor window through real widgets, with key presses and clicks, and checks what
 * reaches its model and the store. The dialog() helper wraps a fresh GoalEditorModel in a window;
 * a test then usually shows it, finds widgets by type, caption or item data, acts on them and
 * compares the model, the widgets and the goals in the context. Searching by caption ties these
 * tests to the Russian texts of the form. Some tests go beneath the window, to the photo loader
 * and to the model's handling of overlapping photo picks.
 */
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <QCalendarWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "catalogs/goal_templates.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "support/files.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/qt_app.h"

namespace quelto {
namespace {

using test::typeInto;

class GoalEditorDialogTest : public test::StoreTest {
 protected:
  // Qt needs a QApplication before the first widget is created, so the fixture makes sure of it
  // ahead of each test body.
  GoalEditorDialogTest() { test::ensureQApplication(); }
  // A null goal with a template opens the form for a new goal; a goal with no template opens it
  // for editing. Today is fixed at 12 March 2025, the day a new deadline starts from. The dialog
  // owns the model, which works on the fixture's context, so a test can see its saves there.
  std::unique_ptr<GoalEditorDialog> dialog(std::shared_ptr<Goal> goal, std::optional<GoalTemplate> t) {
    return std::make_unique<GoalEditorDialog>(
        std::make_unique<GoalEditorModel>(std::move(goal), std::move(t), *context, services, day(20250312)));
  }
};

TEST_F(GoalEditorDialogTest, ReturnSavesOnlyOnceTheInputIsValid) {
  auto editor = dialog(nullptr, purchaseTemplate());
  EXPECT_GE(editor->minimumWidth(), 600);
  EXPECT_GE(editor->minimumHeight(), 760);
  editor->show();
  // A search without an object name gives the first line edit found, and the test relies on that
  // being the title.
  auto* title = editor->findChild<QLineEdit*>();
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(editor->saveButton()->isEnabled());
  // Being the default button is what lets Return in the title field trigger Save further down.
  EXPECT_TRUE(editor->saveButton()->isDefault());
  EXPECT_FALSE(editor->messageBar()->isVisible());

  QTest::keyClicks(title, QStringLiteral("Bike"));
  // Changing the model's field directly tells the window nothing, so its message and button stay
  // as they were until the next key press.
  editor->model().targetText.clear();
  QTest::keyClicks(title, QStringLiteral(" "));  // any edit re-evaluates
  EXPECT_EQ(editor->messageBar()->text().toStdString(), "Укажите сумму цели.");
  EXPECT_FALSE(editor->saveButton()->isEnabled());
  // Qt ignores click() on a disabled button, so the store must still be empty afterwards.
  editor->saveButton()->click();
  EXPECT_TRUE(context->fetchAll<Goal>().empty());

  editor->model().targetText = "1000";
  QTest::keyClicks(title, QStringLiteral("!"));
  EXPECT_TRUE(editor->saveButton()->isEnabled());
  // The three rounds of typing add up to "Bike !". Return now reaches the enabled default button,
  // which saves one goal and closes the dialog as accepted.
  QTest::keyClick(title, Qt::Key_Return);
  ASSERT_EQ(context->fetchAll<Goal>().size(), 1U);
  EXPECT_EQ(context->fetchAll<Goal>()[0]->title(), "Bike !");
  EXPECT_EQ(editor->result(), QDialog::Accepted);
}

// The deadline's row comes and goes with "Есть срок", its label with it,
// and its day reads in the program's locale even where the system's is
// another.
TEST_F(GoalEditorDialogTest, TheDeadlineRowFollowsItsSwitchAndReadsInTheAppLocale) {
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru-RU"});
  // A default-constructed QLocale is a copy of Qt's current default, kept here so that it can be
  // put back for later code.
  const QLocale system;
  // American English is the default just while the dialog is built. A date field that took its
  // locale from Qt would then show the month first, and the text check below would fail.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  auto editor = dialog(nullptr, purchaseTemplate());
  QLocale::setDefault(system);
  editor->show();
  auto* deadline = editor->findChild<QDateEdit*>();
  ASSERT_NE(deadline, nullptr);
  QLabel* label = nullptr;
  QCheckBox* hasDeadline = nullptr;
  for (auto* each : editor->findChildren<QLabel*>()) {
    if (each->text() == QStringLiteral("Срок")) label = each;
  }
  for (auto* each : editor->findChildren<QCheckBox*>()) {
    if (each->text() == QStringLiteral("Есть срок")) hasDeadline = each;
  }
  ASSERT_NE(label, nullptr);
  ASSERT_NE(hasDeadline, nullptr);

  // isVisible() is also false for any widget whose window is not shown, so these two checks mean
  // something only because show() came first.
  EXPECT_FALSE(deadline->isVisible());
  EXPECT_FALSE(label->isVisible()) << "no label without its field";
  hasDeadline->click();
  EXPECT_TRUE(deadline->isVisible());
  EXPECT_TRUE(label->isVisible());
  // The fixture's today, 20250312, read day first: 12.03.2025.
  EXPECT_EQ(deadline->text(), QStringLiteral("12.03.2025"));
  EXPECT_EQ(deadline->calendarWidget()->locale().language(), QLocale::Russian) << "the popup's month names";
  hasDeadline->click();
  EXPECT_FALSE(label->isVisible());
}

// Picking another currency in the form changes the money action's hint at
// once, and the plan action saved from it counts in that currency.
TEST_F(GoalEditorDialogTest, TheSavingActionFollowsThePickedCurrency) {
  // An American region with Russian as the language makes the template start in dollars while the
  // captions stay Russian.
  const test::ScopedLanguageEnvironment language("en_US", {"ru"});
  auto editor = dialog(nullptr, purchaseTemplate());
  editor->show();
  QComboBox* currency = nullptr;
  for (auto* each : editor->findChildren<QComboBox*>()) {
    // The form has several combo boxes; the one whose item data includes RUB is the currency
    // picker.
    if (each->findData(QStringLiteral("RUB")) >= 0) currency = each;
  }
  ASSERT_NE(currency, nullptr);
  QCheckBox* saving = nullptr;
  for (auto* each : editor->findChildren<QCheckBox*>()) {
    if (each->text().startsWith(QStringLiteral("Откладывать"))) saving = each;
  }
  ASSERT_NE(saving, nullptr);
  // The detail under the switch, which is also its spoken description.
  const auto detail = [&] { return saving->accessibleDescription(); };
  // The dollar sign may stand before or after the amount, so its place is not checked, just its
  // presence and the closing words.
  EXPECT_TRUE(detail().contains(QLatin1Char('$')) && detail().endsWith(QStringLiteral(" в неделю")))
      << detail().toStdString();

  currency->setFocus();
  // Down moves one entry at a time, as a person would, so the form hears of each choice. The bound
  // on i ends the loop if RUB is not reached, and since Down goes towards the end of the list, RUB
  // has to stand below the starting currency.
  for (int i = 0; i < currency->count() && currency->currentData() != QStringLiteral("RUB"); ++i) {
    QTest::keyClick(currency, Qt::Key_Down);
  }
  ASSERT_EQ(currency->currentData(), QStringLiteral("RUB"));
  EXPECT_TRUE(detail().endsWith(QStringLiteral("₽ в неделю"))) << detail().toStdString();
  saving->click();
  // Save needs a title. The target sum is already filled in by the template, so nothing else has
  // to be typed.
  QTest::keyClicks(editor->findChild<QLineEdit*>(), QStringLiteral("Bike"));
  editor->saveButton()->click();
  const auto trackers = context->fetchAll<GoalTracker>();
  ASSERT_EQ(trackers.size(), 1U);
  EXPECT_EQ(trackers[0]->unit(), "₽");
}

TEST_F(GoalEditorDialogTest, StepsListFollowsTicksDeletionsAndTemplateOffers) {
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
  context->insert(goal);
  for (int i = 0; i < 2; ++i) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг " + std::to_string(i), false, i);
    // The sort order equals the index, so rows 0 and 1 of the list match "Шаг 0" and "Шаг 1".
    context->insert(step);
    goal->addStep(step);
  }
  context->save();
  auto editor = dialog(goal, std::nullopt);
  editor->show();
  QListWidget* list = editor->stepList();
  ASSERT_EQ(list->count(), 2);
  // The tick is set on the list item, and the list's change signal has to carry it to the step at
  // the same index in the model.
  list->item(1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(editor->model().steps[1].isDone);
  list->setCurrentRow(0);
  // Delete removes the current row, not the ticked one. The ticked "Шаг 1" moves from index 1 to 0
  // and must keep its tick, which the saved goal confirms.
  QTest::keyClick(list, Qt::Key_Delete);
  ASSERT_EQ(editor->model().steps.size(), 1U);
  EXPECT_EQ(editor->model().steps[0].title, "Шаг 1");
  editor->trySave();
  ASSERT_EQ(goal->steps().size(), 1U);
  EXPECT_TRUE(goal->steps()[0]->isDone());
}

// The goal form's kind picker.
QComboBox* kindPicker(QWidget& editor) {
  // The savings title picks out the kind picker among the form's combo boxes. Without a match the
  // result is null, which chooseKind asserts against.
  const QString savings = QString::fromStdString(GoalKind(GoalKind::savings).title());
  for (auto* combo : editor.findChildren<QComboBox*>()) {
    if (combo->findText(savings) >= 0) return combo;
  }
  return nullptr;
}

// Qt emits activated for a choice made by a person but not for setCurrentIndex, so the signal is
// sent by hand to run the form's handler. A failed ASSERT returns from this helper alone, and the
// calling test goes on.
void chooseKind(QWidget& editor, GoalKind kind) {
  QComboBox* picker = kindPicker(editor);
  ASSERT_NE(picker, nullptr);
  const int index = picker->findData(static_cast<int>(kind));
  picker->setCurrentIndex(index);
  Q_EMIT picker->activated(index);
}

// While shown, the phrases follow what is typed and chosen: the title of a
// goal whose progress they name, the kind of a new goal.
TEST_F(GoalEditorDialogTest, CaptionPhrasesFollowTheTitleAndTheKind) {
  auto bike = std::make_shared<Goal>(Uuid::generate(), "Купить велосипед", clock.now());
  bike->setKindRaw("savings");
  bike->setTargetMinor(10000);
  context->insert(bike);
  // 5000 of the 10000 minor units are in, so the goal has progress for the phrases to name.
  context->insert(std::make_shared<GoalLog>(Uuid::generate(), bike->id(), day(20250310), 5000, "", clock.now()));
  context->save();
  const struct {
    const char* name;
    std::shared_ptr<Goal> goal;
    std::function<void(GoalEditorDialog&)> change;
  } kCases[] = {
      {"the title of a saved goal", bike,
       [](GoalEditorDialog& editor) {
         auto* title = editor.findChild<QLineEdit*>();
         title->selectAll();
         typeInto(title, QStringLiteral("Купить самокат"));
       }},
      {"the kind of a new goal", nullptr, [](GoalEditorDialog& editor) { chooseKind(editor, GoalKind::savings); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The case without a goal needs a template, while a saved goal is opened without one.
    auto editor = dialog(c.goal, c.goal ? std::nullopt : std::optional(customTemplate()));
    editor->show();
    // Asks the dialog for its buttons on each call, so it also sees buttons made after a change.
    const auto shown = [&] {
      std::vector<std::string> texts;
      for (QPushButton* phrase : editor->captionPhrases()) texts.push_back(phrase->accessibleName().toStdString());
      return texts;
    };
    QPushButton* suggest = nullptr;
    for (auto* button : editor->findChildren<QPushButton*>()) {
      // The button is looked up by its closed caption and the pointer is kept, because the click
      // below changes that caption.
      if (button->text() == QStringLiteral("Предложить подпись")) suggest = button;
    }
    ASSERT_NE(suggest, nullptr);
    suggest->click();
    EXPECT_EQ(suggest->text(), QStringLiteral("Скрыть предложения"));
    const std::vector<std::string> before = shown();
    ASSERT_FALSE(before.empty());
    c.change(*editor);
    // The two checks work together: the first fails if the phrases did not move, the second if
    // they moved to something other than what the model suggests now.
    EXPECT_NE(shown(), before);
    EXPECT_EQ(shown(), editor->model().captionSuggestions());

    // Clicking a phrase puts its text into the model's caption; the list stays open until the
    // toggle is clicked again.
    editor->captionPhrases().back()->click();
    EXPECT_EQ(editor->model().caption, shown().back());
    suggest->click();
    EXPECT_TRUE(editor->captionPhrases().empty());
  }
}

// Under the steps kind each row carries its required flag at its trailing
// end, named for a screen reader, which a click flips without renaming or
// selecting the row; another kind hides the flags and keeps what they said.
TEST_F(GoalEditorDialogTest, EachStageShowsItsRequiredFlag) {
  auto editor = dialog(nullptr, projectTemplate());
  editor->show();
  QListWidget* list = editor->stepList();
  ASSERT_GE(list->count(), 2);
  // The flag is drawn inside the row, not as a widget of its own, so the test reads it from the
  // item's accessible description. An item without the flag gives an empty string.
  const auto flag = [&](int row) { return list->item(row)->data(Qt::AccessibleDescriptionRole).toString(); };
  const auto clickFlag = [&](int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    // The row's rectangle is in viewport coordinates and item views take mouse events on the
    // viewport. Ten pixels in from the right edge lands on the flag.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 10, rect.center().y()));
  };
  EXPECT_EQ(flag(0), QStringLiteral("Обязательный этап"));
  clickFlag(0);
  EXPECT_FALSE(editor->model().steps[0].isRequired);
  EXPECT_EQ(flag(0), QStringLiteral("Необязательный шаг"));
  EXPECT_EQ(flag(1), QStringLiteral("Обязательный этап"));
  // An in-place rename would show up as a line edit inside the viewport.
  EXPECT_EQ(list->viewport()->findChild<QLineEdit*>(), nullptr) << "no rename began";

  // Savings comes first and must blank the flag, then steps must bring it back. The checks after
  // the loop show that the row is still optional, so the trip through another kind did not reset
  // it.
  for (const GoalKind k : {GoalKind::savings, GoalKind::steps}) {
    chooseKind(*editor, k);
    EXPECT_EQ(flag(0).isEmpty(), k != GoalKind::steps);
  }
  EXPECT_EQ(flag(0), QStringLiteral("Необязательный шаг"));
  EXPECT_FALSE(editor->model().steps[0].isRequired);
}

// A template step taken as a row leaves the offers; renaming that row in
// place brings its offer back, and naming a row like it takes it away.
TEST_F(GoalEditorDialogTest, RenamingARowRecomputesTheTemplateOffers) {
  auto editor = dialog(nullptr, purchaseTemplate());
  editor->show();
  // Collected anew on each call, because the offers change with the rows.
  const auto offers = [&] {
    QStringList texts;
    for (auto* button : editor->templateOffers()->findChildren<QPushButton*>()) texts << button->text();
    return texts;
  };
  const QString choose = QStringLiteral("Добавить «Выбрать модель»");
  const QString compare = QStringLiteral("Добавить «Сравнить цены»");
  ASSERT_EQ(offers(), (QStringList{choose, compare}));
  for (auto* button : editor->templateOffers()->findChildren<QPushButton*>()) {
    if (button->text() == choose) button->click();
  }
  // Lets work queued by the click run before the rows and offers are read.
  QApplication::processEvents();
  ASSERT_EQ(editor->stepList()->count(), 1);
  EXPECT_EQ(offers(), QStringList{compare});

  // The cases run in turn on the same row. The first title matches no template step, so both are
  // offered; the second equals "Сравнить цены", so that offer goes and the other stays.
  const struct {
    const char* name;
    QString title;
    QStringList offered;
  } kCases[] = {
      {"renamed away from the template", QStringLiteral("Выбрать модель и цвет"), QStringList{choose, compare}},
      {"renamed like another template step", QStringLiteral("Сравнить цены"), QStringList{choose}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QListWidget* list = editor->stepList();
    list->editItem(list->item(0));
    QLineEdit* rename = nullptr;
    // Inside this loop the name editor means a line edit and hides the dialog of the same name.
    for (auto* editor : list->viewport()->findChildren<QLineEdit*>()) {
      if (editor->isVisible()) rename = editor;  // not the one closed before, yet to go
    }
    ASSERT_NE(rename, nullptr);
    // With the old title selected, typing replaces it instead of adding to it.
    rename->selectAll();
    typeInto(rename, c.title);
    QTest::keyClick(rename, Qt::Key_Return);
    // The list commits the renamed text on its next turn.
    QApplication::processEvents();
    EXPECT_EQ(editor->model().steps[0].title, c.title.toStdString());
    EXPECT_EQ(offers(), c.offered);
  }
}

// A picked "photo" that is a pipe or an endless device is not read: the
// load ends at once with nothing instead of waiting or filling memory.
TEST(CoverPhotoTest, APipeOrADeviceIsNotRead) {
  test::TempFolder folder;
  const auto pipe = folder.path() / "photo.jpg";
  // Nothing writes to this pipe, so an ordinary blocking open for reading would hang the test. The
  // .jpg ending shows that the name does not decide.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto device = folder.path() / "endless.jpg";
  // Reached through a link, so the device's type shows only once the link is followed.
  std::filesystem::create_symlink("/dev/zero", device);
  for (const auto& file : {pipe, device}) {
    SCOPED_TRACE(file.filename().string());
    EXPECT_FALSE(loadCoverPhoto(file.string()).read);
  }
}

// startPhotoPick hands out a ticket and finishPhotoPick delivers a load for it. When the second
// load arrives first, Bytes{2} is kept and the late Bytes{1} is ignored. A removal after both
// picks makes both tickets stale, so neither load brings a photo back.
TEST_F(GoalEditorDialogTest, TheLastPhotoPickWins) {
  const PhotoLoad first{true, Bytes{1}};
  const PhotoLoad second{true, Bytes{2}};
  const struct {
    const char* name;
    bool removeAfterPicks;
    bool firstFinishesLast;
    std::optional<Bytes> kept;
  } kCases[] = {
      {"in order", false, false, Bytes{2}},
      {"a slow first load after the second pick", false, true, Bytes{2}},
      {"a load finishing after the removal", true, true, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalEditorModel editor(nullptr, customTemplate(), *context, services, day(20250312));
    const auto one = editor.startPhotoPick();
    const auto two = editor.startPhotoPick();
    if (c.removeAfterPicks) editor.removePhoto();
    if (c.firstFinishesLast) {
      editor.finishPhotoPick(two, second);
      editor.finishPhotoPick(one, first);
    } else {
      editor.finishPhotoPick(one, first);
      editor.finishPhotoPick(two, second);
    }
    EXPECT_EQ(editor.imageData, c.kept);
  }
}

TEST_F(GoalEditorDialogTest, APickedFileBecomesACoverOrRemovesIt) {
  // Wider and taller than a stored cover, so the saved picture must come out smaller.
  QImage big(4000, 3000, QImage::Format_RGB32);
  big.fill(Qt::darkGreen);
  const std::string picture = (folder.path() / "big.png").string();
  ASSERT_TRUE(big.save(QString::fromStdString(picture)));
  const std::string junk = (folder.path() / "junk.jpg").string();
  test::writeText(junk, "no picture");
  const struct {
    const char* name;
    std::string path;
    bool hasPhoto;
  } kCases[] = {
      {"a large picture", picture, true},
      {"bytes that are no picture remove the photo", junk, false},
      {"a file that cannot be read changes nothing", (folder.path() / "missing.png").string(), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto editor = dialog(nullptr, customTemplate());
    // A one-byte mark for a photo chosen earlier: it must survive a file that cannot be read and
    // go away for bytes that are no picture.
    editor->model().imageData = Bytes{9};
    // Attached before the pick, so that a signal sent while the file loads is recorded.
    QSignalSpy applied(editor.get(), &GoalEditorDialog::photoApplied);
    editor->pickPhotoFile(QString::fromStdString(c.path));
    // wait() counts signals that arrive after it begins, so it relies on the load reporting back
    // through the event loop. The long limit leaves room for slow machines and does not delay a
    // normal run.
    ASSERT_TRUE(applied.wait(20000));
    EXPECT_EQ(editor->model().imageData.has_value(), c.hasPhoto);
    if (c.path == picture) {
      const Bytes& data = *editor->model().imageData;
      // Decoded strictly as JPEG although the picked file was a PNG, which shows that the cover
      // was encoded again and not copied.
      const QImage stored = QImage::fromData(QByteArray(reinterpret_cast<const char*>(data.data()),
                                                        static_cast<qsizetype>(data.size())), "JPEG");
      // 4000 by 3000 scaled by 0.3 gives 1200 by 900, with the 4:3 shape kept.
      EXPECT_EQ(stored.size(), QSize(1200, 900));
    }
  }
}

// Return in the new-step field adds the step and empties the field; it
// neither saves nor closes the editor, even with Save enabled, and a second
// Return on the empty field adds nothing.
TEST_F(GoalEditorDialogTest, ReturnInTheStepFieldOnlyAddsTheStep) {
  auto editor = dialog(nullptr, customTemplate());
  editor->show();
  editor->activateWindow();
  // Keyboard focus needs an active window, and setFocus below depends on it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
  // A title makes Save enabled; otherwise Return could not have triggered it and the test would
  // prove nothing.
  QTest::keyClicks(editor->findChild<QLineEdit*>(), QStringLiteral("Repairs"));
  ASSERT_TRUE(editor->saveButton()->isEnabled());
  QLineEdit* field = nullptr;
  for (auto* each : editor->findChildren<QLineEdit*>()) {
    // The placeholder text tells the new-step field from the other line edits.
    if (each->placeholderText() == QString::fromStdString(editor->model().newStepPlaceholder())) field = each;
  }
  ASSERT_NE(field, nullptr);
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("Buy paint"));
  QTest::keyClick(field, Qt::Key_Return);
  // The first Return already emptied the field, so this one must add nothing and must not fall
  // through to the default button.
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_EQ(editor->model().steps.size(), 1U);
  EXPECT_EQ(editor->model().steps[0].title, "Buy paint");
  EXPECT_EQ(field->text(), QString());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(context->fetchAll<Goal>().empty()) << "nothing was saved";
}

// A deadline is stored as a day key that must read back as a day: the field
// offers no day outside 1900–9999, and such a day set in the form is refused
// with the message the habit editor gives instead of being stored and lost.
TEST_F(GoalEditorDialogTest, ADeadlineOutsideTheStorableYearsIsNeitherOfferedNorStored) {
  auto editor = dialog(nullptr, customTemplate());
  auto* deadline = editor->findChild<QDateEdit*>();
  ASSERT_NE(deadline, nullptr);
  EXPECT_EQ(deadline->minimumDate(), QDate(1900, 1, 1));
  EXPECT_EQ(deadline->maximumDate(), QDate(9999, 12, 31));

  // The fields are set on the model because the date field itself cannot produce a day in 1800.
  GoalEditorModel& model = editor->model();
  model.title = "Поездка";
  model.hasDeadline = true;
  model.deadline = LocalDate(1800, 12, 17);
  EXPECT_EQ(model.validationMessage(), "Дата должна быть между 1900 и 9999 годами.");
  editor->trySave();
  EXPECT_TRUE(context->fetchAll<Goal>().empty());

  // The first allowed day, which shows that the lower limit is inclusive.
  model.deadline = LocalDate(1900, 1, 1);
  EXPECT_EQ(model.validationMessage(), std::nullopt);
  editor->trySave();
  // Read through a reopened context, so the day has really gone to the store as a key and back.
  ASSERT_EQ(reopen()->fetchAll<Goal>().size(), 1U);
  EXPECT_EQ(reopen()->fetchAll<Goal>()[0]->deadline(), LocalDate(1900, 1, 1));
}

}  // namespace
}  // namespace quelto
