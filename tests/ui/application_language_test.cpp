#include "ui/components/application_language.h"

#include <filesystem>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "platform/in_memory_settings.h"
#include "qt_app.h"
#include "support/files.h"
#include "support/language_test_environment.h"
#include "ui/components/app_locale_date.h"

namespace quelto {
namespace {

// The language is stored in the application's settings, as the program
// stores it, so that a change reaches everything that watches the key.
class ApplicationLanguageTest : public ::testing::Test {
 protected:
  ApplicationLanguageTest() {
    test::ensureQApplication();
    font_ = QApplication::font();
    test::storeLanguageIn(settings_);
  }
  // The language's fonts stay with the application; the tests after this one
  // expect the font they started with.
  ~ApplicationLanguageTest() override { QApplication::setFont(font_); }

  QFont font_;
  InMemorySettings settings_;
  // Restores the default environment and bundle when the test ends.
  test::ScopedLanguageEnvironment scope_{"ru_RU", {"ru"}};
};

QStringList buttonTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
    for (const QAbstractButton* button : box->buttons()) texts << button->text().remove(QLatin1Char('&'));
  }
  return texts;
}

TEST_F(ApplicationLanguageTest, QtsOwnDialogsSpeakTheInterfaceLanguage) {
  ApplicationLanguage language(settings_);
  const struct {
    const char* code;
    const char* cancel;
    const char* open;
  } kCases[] = {
      {"de", "Abbrechen", "Öffnen"},
      {"fr", "Annuler", "Ouvrir"},
      {"ru", "Отмена", "Открыть"},
      // The system has no Qt texts in Hindi: the program's own catalogue speaks.
      {"hi", "रद्द करें", "खोलें"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    setAppLanguage(c.code);
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_TRUE(buttonTexts(files).contains(QString::fromUtf8(c.open))) << buttonTexts(files).join(u',').toStdString();
    EXPECT_TRUE(buttonTexts(files).contains(QString::fromUtf8(c.cancel)));
  }
}

// Qt's own English texts that its dialogs, menus and buttons can show here;
// "OK" is left out, as many languages write it so.
const char* const kQtEnglish[] = {
    "Look in:", "File name:", "Files of type:", "Directory:", "Folder", "File Folder", "File", "Detail View",
    "List View", "Back", "Forward", "Parent Directory", "Create New Folder", "New Folder", "Recent Places",
    "Sidebar", "Name", "Size", "Type", "Kind", "Date Modified", "Rename", "Delete", "Show hidden files",
    "Go back", "Go forward", "Go to the parent directory", "Change to list view mode",
    "Change to detail view mode", "Undo", "Redo", "Cut", "Copy", "Paste", "Select All",
    "Insert Unicode control character", "Step up", "Step down", "Open", "Save", "Cancel", "Close", "Apply",
    "Reset", "Discard", "Help", "Retry", "Ignore", "Abort", "Restore Defaults", "Save All", "Yes", "No",
    "Yes to All", "No to All", "Show Details...", "Hide Details...", "Choose", "Save As", "Find Directory",
};

// Words that a language writes as English does, as its own translators do.
const struct {
  const char* language;
  const char* word;
} kSameAsEnglish[] = {
    {"de", "Name"}, {"fr", "Type"},   {"nl", "Type"},   {"nl", "Help"},    {"nl", "Reset"}, {"da", "Type"},
    {"nb", "Type"}, {"es", "No"},     {"it", "No"},     {"ca", "No"},      {"id", "Folder"}, {"ms", "Folder"},
    {"fil", "Folder"}, {"fil", "File"},
};

// What a person reads in `root`: labels, buttons and their tips, list
// choices, actions (the menus they fill) and the column titles of item views.
QStringList shownTexts(const QWidget& root) {
  QStringList texts{root.windowTitle()};
  for (const QLabel* label : root.findChildren<QLabel*>()) texts << label->text();
  for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
    texts << button->text() << button->toolTip();
  }
  for (const QComboBox* box : root.findChildren<QComboBox*>()) {
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  }
  for (const QAction* action : root.findChildren<QAction*>()) texts << action->text() << action->toolTip();
  for (const QAbstractItemView* view : root.findChildren<QAbstractItemView*>()) {
    if (view->model() == nullptr) continue;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
      texts << view->model()->headerData(column, Qt::Horizontal).toString();
    }
  }
  return texts;
}

// The menu a right click on `target` opens, read while it is open and then
// closed: its entries and the titles of its submenus.
QStringList contextMenuTexts(QWidget& target) {
  QStringList texts;
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    opened = true;
    for (const QAction* action : menu->actions()) texts << action->text();
    menu->close();
  });
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), target.mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(&target, &click);
  // Text fields pop their menu up and return; a spin box waits in its menu.
  QElapsedTimer waited;
  waited.start();
  while (!opened && waited.elapsed() < 2000) QApplication::processEvents();
  EXPECT_TRUE(opened) << target.metaObject()->className();
  // Nothing of the menu outlives the look: the tests after this one open popups of their own.
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return texts;
}

// The English texts of Qt among `texts`, mnemonics ignored, but for the
// words `language` writes the same.
QStringList englishOfQt(const QStringList& texts, std::string_view language) {
  QStringList found;
  for (QString text : texts) {
    text = text.remove(QLatin1Char('&')).trimmed();
    for (const char* english : kQtEnglish) {
      if (text.compare(QLatin1String(english), Qt::CaseInsensitive) == 0) found << text;
    }
    for (const auto& same : kSameAsEnglish) {
      if (same.language == language && text == QLatin1String(same.word)) found.removeAll(text);
    }
  }
  return found;
}

TEST_F(ApplicationLanguageTest, QtsOwnTextsSpeakEveryInterfaceLanguage) {
  ApplicationLanguage language(settings_);
  const test::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "photos");
  test::writeText(folder.path() / "notes.txt", "a");
  for (const std::string_view code : kSupportedLanguageCodes) {
    if (code == "en") continue;
    SCOPED_TRACE(std::string(code));
    setAppLanguage(std::string(code));
    QStringList texts;

    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
      QFileDialog files(nullptr, QString(), QString::fromStdString(folder.path().string()));
      files.setOption(QFileDialog::DontUseNativeDialog);
      files.setAcceptMode(mode);
      files.setViewMode(QFileDialog::Detail);
      // The kind of a folder ("Folder") comes once the model has read it.
      auto* model = files.findChild<QFileSystemModel*>();
      ASSERT_NE(model, nullptr);
      const QModelIndex root = model->index(QString::fromStdString(folder.path().string()));
      QElapsedTimer waited;
      waited.start();
      while (model->rowCount(root) < 2 && waited.elapsed() < 5000) QApplication::processEvents();
      for (int row = 0; row < model->rowCount(root); ++row) texts << model->index(row, 2, root).data().toString();
      texts << shownTexts(files);
      texts << contextMenuTexts(*files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")));
    }

    QLineEdit field(QStringLiteral("text"));
    texts << contextMenuTexts(field);
    QPlainTextEdit note(QStringLiteral("text"));
    texts << contextMenuTexts(*note.viewport());
    QSpinBox count;
    texts << contextMenuTexts(count);

    QMessageBox alert(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel | QMessageBox::Yes |
                          QMessageBox::No | QMessageBox::Close | QMessageBox::Retry | QMessageBox::Ignore);
    alert.setDetailedText(QStringLiteral("details"));
    texts << shownTexts(alert);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Open | QDialogButtonBox::Save |
                             QDialogButtonBox::Cancel | QDialogButtonBox::Close | QDialogButtonBox::Discard |
                             QDialogButtonBox::Apply | QDialogButtonBox::Reset | QDialogButtonBox::RestoreDefaults |
                             QDialogButtonBox::Help | QDialogButtonBox::SaveAll | QDialogButtonBox::Yes |
                             QDialogButtonBox::YesToAll | QDialogButtonBox::No | QDialogButtonBox::NoToAll |
                             QDialogButtonBox::Abort | QDialogButtonBox::Retry | QDialogButtonBox::Ignore);
    texts << shownTexts(buttons);

    QDateEdit day;
    day.setCalendarPopup(true);
    useAppLocale(day);
    texts << shownTexts(*day.calendarWidget());
    texts << contextMenuTexts(*day.calendarWidget()->findChild<QSpinBox*>());

    EXPECT_EQ(englishOfQt(texts, code).join(u'|').toStdString(), "");
  }
}

TEST_F(ApplicationLanguageTest, EveryWindowTakesTheLanguagesDirection) {
  {
    ApplicationLanguage language(settings_);
    setAppLanguage("ar");
    // A dialog is a window of its own: it takes the application's direction,
    // not its parent's.
    QWidget parent;
    QDialog sheet(&parent);
    QMessageBox alert(&parent);
    EXPECT_EQ(sheet.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(alert.layoutDirection(), Qt::RightToLeft);
    setAppLanguage("he");
    EXPECT_EQ(sheet.layoutDirection(), Qt::RightToLeft);
    setAppLanguage("de");
    EXPECT_EQ(sheet.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(alert.layoutDirection(), Qt::LeftToRight);
    setAppLanguage("ar");
  }
  // Gone with its owner: the application is as it was.
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace quelto
