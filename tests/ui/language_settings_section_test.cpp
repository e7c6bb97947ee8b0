/*
 * Checks the settings section's relaunch button, using an ApplicationRelauncher whose callbacks
 * count calls instead of starting or quitting a program, and the language name the section reports
 * for the stored choice.
 */
#include "ui/settings/language_settings_section.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "qt_app.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

TEST(LanguageSettingsSectionTest, RelaunchQuitsOnlyAfterTheNewInstanceStarted) {
  test::ensureQApplication();
  const struct {
    const char* name;
    bool started;
  } kCases[] = {{"started", true}, {"could not start", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    int launches = 0;
    int quits = 0;
    // The launch callback counts the call and then, through the comma operator, returns whether
    // the start worked. That result decides between the quit callback and the alert, so exactly
    // one of the two must follow.
    LanguageSettingsSection section(ApplicationRelauncher([&] { return ++launches, c.started; }, [&] { ++quits; }));
    section.show();
    section.findChild<QPushButton*>(QStringLiteral("relaunchButton"))->click();
    QApplication::processEvents();
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(quits, c.started ? 1 : 0);
    // A failed relaunch says so; the program stays open.
    auto* alert = section.findChild<QMessageBox*>(QStringLiteral("relaunchFailedAlert"));
    EXPECT_EQ(alert != nullptr, !c.started);
  }
}

// Without a stored choice the name is "System", not the name of the language the system asks for.
TEST(LanguageSettingsSectionTest, CurrentNameFollowsTheStoredChoice) {
  const test::ScopedLanguageEnvironment environment("en_US", {"en-US"});
  EXPECT_EQ(LanguageSettingsSection::currentLanguageName(), "System");
  setAppLanguage("de");
  EXPECT_EQ(LanguageSettingsSection::currentLanguageName(), "Deutsch");
  setAppLanguage(std::nullopt);
  EXPECT_EQ(LanguageSettingsSection::currentLanguageName(), "System");
}

}  // namespace
}  // namespace quelto
