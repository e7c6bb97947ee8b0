#include "ui/components/application_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "platform/in_memory_settings.h"
#include "qt_app.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

// The language is stored in the application's settings, as the program
// stores it, so that a change reaches everything that watches the key.
class ApplicationLanguageTest : public ::testing::Test {
 protected:
  ApplicationLanguageTest() {
    test::ensureQApplication();
    test::storeLanguageIn(settings_);
  }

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
      // Qt ships no Hindi texts: its own English ones stay.
      {"hi", "Cancel", "Open"},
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
