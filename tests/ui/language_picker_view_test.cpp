/*
 * Drives the language picker dialog, and the settings row that opens it, through real Qt widgets.
 * A test first puts a choice in place, by writing the settings key or by calling setAppLanguage(),
 * and only then builds the picker, which has to reflect it. Rows are found by object name or
 * language code, clicked, and the outcome is read back from chosenLanguage(), the dialog's state
 * or the settings row's text. The last test renders the picker in both colour schemes.
 */
#include "ui/settings/language_picker_view.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "qt_app.h"
#include "support/language_test_environment.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_label.h"
#include "ui/settings/language_row.h"
#include "ui/settings/language_settings_section.h"

namespace quelto {
namespace {

// GoogleTest builds a new fixture for each test, so choices stored by one test do not reach the
// next. The environment is a member and therefore exists before SetUp() makes the application, and
// both are ready before a test body creates a widget.
class LanguagePickerViewTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQApplication(); }

  test::ScopedLanguageEnvironment environment_{"en_US", {"en-US"}};
};

// Returns null when the picker has no such row, which the tests use to tell whether it is offered.
QAbstractButton* followSystemRow(const QWidget& picker) {
  return picker.findChild<QAbstractButton*>(QStringLiteral("followSystemRow"));
}

// Returns null when no row carries the code.
LanguageRow* rowOf(const QWidget& picker, const std::string& code) {
  for (LanguageRow* row : picker.findChildren<LanguageRow*>()) {
    if (row->item().code == code) return row;
  }
  return nullptr;
}

// The "follow the system" row depends on the query as typed, while the language list ignores
// surrounding spaces: three spaces keep all 40 rows but hide that row. A search narrows the list
// without losing the mark, so "deu" leaves one row and it is still selected.
TEST_F(LanguagePickerViewTest, FollowSystemRowOnlyForAnEmptySearchAndMarkedOnlyWithoutAChoice) {
  const struct {
    const char* name;
    const char* stored;  // "appLanguage" as stored; null when absent
    const char* query;
    bool followShown;
    bool followChecked;
    int languageRows;
    const char* selectedCode;  // the one marked language row; null for none
  } kCases[] = {
      {"nothing chosen", nullptr, "", true, true, 40, nullptr},
      {"a language chosen", "de", "", true, false, 40, "de"},
      {"spaces list everything but hide the row", nullptr, "   ", false, false, 40, nullptr},
      {"a search hides the row", "de", "deu", false, false, 1, "de"},
      {"a search matching nothing", nullptr, "zzz", false, false, 0, nullptr},
      {"an unsupported stored code counts as none", "klingon", "", true, true, 40, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.stored) {
      environment_.standard().setString(std::string(kAppLanguageKey), c.stored);
    } else {
      // All cases share one environment, so a code stored by the case before has to be removed
      // here.
      environment_.standard().remove(kAppLanguageKey);
    }
    LanguagePickerView picker;
    picker.search(QString::fromUtf8(c.query));
    // Storing the key alone loads no texts: the title keeps the language loaded at the start.
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("App language"));

    QAbstractButton* follow = followSystemRow(picker);
    EXPECT_EQ(follow != nullptr, c.followShown);
    if (follow) {
      // Without a mark the label must not exist at all. findChild() also finds hidden children, so
      // hiding it would not be enough.
      auto* check = follow->findChild<SymbolLabel*>(QStringLiteral("followSystemCheck"));
      EXPECT_EQ(check != nullptr, c.followChecked);
      if (check) {
        EXPECT_EQ(check->symbol(), "checkmark.circle.fill");
      }
    }
    const auto rows = picker.findChildren<LanguageRow*>();
    EXPECT_EQ(rows.size(), c.languageRows);
    for (const LanguageRow* row : rows) {
      // With a null selectedCode the && stops before the string comparison, which must not be
      // given a null pointer, and each row is then expected to be unmarked.
      EXPECT_EQ(row->isSelected(), c.selectedCode && row->item().code == c.selectedCode) << row->item().code;
    }
  }
}

TEST_F(LanguagePickerViewTest, ChoosingARowStoresTheChoiceAndCloses) {
  const struct {
    const char* name;
    const char* before;
    const char* press;  // a language code; null for "Как в системе"
    std::optional<std::string> after;
  } kCases[] = {
      {"a language", nullptr, "fr", "fr"},
      {"another language", "de", "uk", "uk"},
      {"follow the system", "de", nullptr, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case sets its own starting choice, so the result of the previous click does not matter;
    // nullopt clears the choice.
    setAppLanguage(c.before ? std::optional<std::string_view>(c.before) : std::nullopt);
    LanguagePickerView picker;
    // Shown first, so that the isVisible() check after the click means that the click closed the
    // dialog.
    picker.show();
    QAbstractButton* row = c.press ? static_cast<QAbstractButton*>(rowOf(picker, c.press)) : followSystemRow(picker);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(chosenLanguage(), c.after);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
  }
}

TEST_F(LanguagePickerViewTest, SettingsRowOpensThePickerAndShowsTheNewChoice) {
  setAppLanguage("de");
  LanguageSettingsSection section;
  section.show();
  auto* languageRow = section.findChild<QPushButton*>(QStringLiteral("interfaceLanguageRow"));
  ASSERT_NE(languageRow, nullptr);
  EXPECT_TRUE(languageRow->text().endsWith(QStringLiteral("Deutsch")));

  languageRow->click();
  // Reaching this line with the picker visible shows that click() returned while it was open; a
  // blocking exec() would have held the test inside the click.
  auto* picker = section.findChild<LanguagePickerView*>();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->isVisible());
  QTest::mouseClick(followSystemRow(*picker), Qt::LeftButton);
  EXPECT_EQ(chosenLanguage(), std::nullopt);
  // The same row object is read again, so the section has to update its text when the choice
  // changes, without being rebuilt.
  EXPECT_TRUE(languageRow->text().endsWith(QStringLiteral("System")));
}

TEST_F(LanguagePickerViewTest, RendersInLightAndDark) {
  // Light follows the system; dark has a language chosen: both check marks.
  for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    const bool light = scheme == ColorScheme::light;
    SCOPED_TRACE(light ? "light" : "dark");
    setAppLanguage(light ? std::nullopt : std::optional<std::string_view>("de"));
    setCurrentColorScheme(scheme);
    QApplication::setPalette(makeWidgetPalette(scheme, DarkBackground::navy, AccentTone::tovi));
    LanguagePickerView picker;
    picker.resize(420, 560);
    picker.show();
    QApplication::processEvents();
    const QPixmap shot = picker.grab();
    // QPixmap::size() counts device pixels, so this expects a device pixel ratio of 1.
    EXPECT_EQ(shot.size(), QSize(420, 560));
    // Pictures are written only when the variable is set. The folder must already exist, as save()
    // does not create it.
    if (const char* dir = std::getenv("QUELTO_SHOT_DIR")) {
      shot.save(QString::fromUtf8(dir) + (light ? QStringLiteral("/picker-light.png") : QStringLiteral("/picker-dark.png")));
    }
  }
}

}  // namespace
}  // namespace quelto
