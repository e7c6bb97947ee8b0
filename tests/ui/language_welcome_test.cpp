/*
 * Exercises the language chooser of the first start as a user would: clicking rows, typing a
 * search and pressing Return. The highlighted language lives in the chooser's model, apart from
 * the row widgets, so it outlasts a search that removes its row and is what the chosen signal
 * reports. Other tests check that the highlight turns the layout direction, that a row omits a
 * repeated name, and that drawing the names raises no font warning.
 */
#include "ui/settings/language_welcome.h"

#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "qt_app.h"
#include "support/language_test_environment.h"
#include "ui/settings/language_row.h"

namespace quelto {
namespace {

// The only preferred language is unsupported, so the chooser starts on English whatever the
// machine running the test prefers.
class LanguageWelcomeTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQApplication(); }

  test::ScopedLanguageEnvironment environment_{"en_US", {"xx"}};
};

// Null means that the row is gone, not merely hidden, since findChildren() also returns hidden
// widgets. Call this again after a search instead of keeping the pointer.
LanguageRow* rowOf(LanguageWelcome& welcome, const std::string& code) {
  for (LanguageRow* row : welcome.findChildren<LanguageRow*>()) {
    if (row->item().code == code) return row;
  }
  return nullptr;
}

TEST_F(LanguageWelcomeTest, ReturnConfirmsTheHighlightEvenWhenItsRowIsFilteredOut) {
  LanguageWelcome welcome;
  welcome.show();
  QSignalSpy chosen(&welcome, &LanguageWelcome::chosen);
  EXPECT_EQ(welcome.model().selection(), "en");

  ASSERT_NE(rowOf(welcome, "uk"), nullptr);
  QTest::mouseClick(rowOf(welcome, "uk"), Qt::LeftButton);
  EXPECT_EQ(welcome.model().selection(), "uk");
  EXPECT_TRUE(rowOf(welcome, "uk")->isSelected());

  auto* search = welcome.findChild<QLineEdit*>(QStringLiteral("languageSearch"));
  ASSERT_NE(search, nullptr);
  QTest::keyClicks(search, QStringLiteral("deu"));
  EXPECT_EQ(welcome.findChildren<LanguageRow*>().size(), 1);
  EXPECT_EQ(rowOf(welcome, "uk"), nullptr);

  QTest::keyClick(search, Qt::Key_Return);
  ASSERT_EQ(chosen.size(), 1);
  // The signal's first argument is the code of the highlight, "uk", although the only row listed
  // at this moment is another language.
  EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("uk"));
  // The sheet cannot be closed without a choice.
  welcome.reject();
  EXPECT_TRUE(welcome.isVisible());
}

// Every row runs the way the chooser does, so the names line up on one
// side; each name keeps its own writing direction.
TEST_F(LanguageWelcomeTest, RightToLeftLanguageTurnsTheWholeChooser) {
  LanguageWelcome welcome;
  welcome.show();
  // Looks up the row and its label on every call, so no pointer is held across a select().
  const auto native = [&](const char* code) {
    return rowOf(welcome, code)->findChild<QLabel*>(QStringLiteral("languageNative"));
  };
  EXPECT_EQ(welcome.layoutDirection(), Qt::LeftToRight);
  welcome.select(QStringLiteral("ar"));
  EXPECT_EQ(welcome.layoutDirection(), Qt::RightToLeft);
  EXPECT_TRUE(rowOf(welcome, "ar")->isSelected());
  EXPECT_FALSE(rowOf(welcome, "en")->isSelected());
  const struct {
    const char* code;
    Qt::LayoutDirection writing;
  } kCases[] = {{"he", Qt::RightToLeft}, {"ar", Qt::RightToLeft}, {"de", Qt::LeftToRight}, {"ja", Qt::LeftToRight}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(rowOf(welcome, c.code)->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(native(c.code)->layoutDirection(), c.writing);
    // The mask removes the vertical bits before comparing. AlignAbsolute stops Qt from swapping
    // left and right in a right-to-left widget, so AlignRight is the physical right side, for
    // German as well as for Arabic.
    EXPECT_EQ(native(c.code)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignAbsolute | Qt::AlignRight);
  }
  welcome.select(QStringLiteral("de"));
  EXPECT_EQ(rowOf(welcome, "he")->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(native("he")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignAbsolute | Qt::AlignLeft);
}

TEST_F(LanguageWelcomeTest, RowShowsOneLineWhenTheEnglishNameIsItsOwn) {
  LanguageWelcome welcome;
  EXPECT_EQ(rowOf(welcome, "en")->findChild<QLabel*>(QStringLiteral("languageEnglish")), nullptr);
  const auto* english = rowOf(welcome, "de")->findChild<QLabel*>(QStringLiteral("languageEnglish"));
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->text(), QStringLiteral("German"));
}

// A Qt message handler is a plain function pointer, so the lambda below cannot capture a local
// list; this static one is reachable without a capture.
std::vector<std::string>& fontWarnings() {
  static std::vector<std::string> warnings;
  return warnings;
}

// The first start's list draws every language's own name without a font
// search that ends in a warning on standard error.
TEST(LanguageWelcomeFontTest, EveryNativeNameDrawsWithoutAFontWarning) {
  test::ensureQApplication();
  fontWarnings().clear();
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.contains(QStringLiteral("OpenType support missing"))) fontWarnings().push_back(text.toStdString());
  });
  {
    LanguageWelcome welcome;
    // The unusual height brings far more rows into the drawn area than an ordinary window would.
    welcome.resize(520, 2400);
    welcome.show();
    (void)welcome.grab();
  }
  // Restored only after the chooser is destroyed, so warnings from its whole lifetime are
  // collected and later tests get the usual handler back.
  qInstallMessageHandler(previous);
  // The streamed part is evaluated only when the check fails, and then the list has a front
  // element.
  EXPECT_TRUE(fontWarnings().empty()) << fontWarnings().front();
}

}  // namespace
}  // namespace quelto
