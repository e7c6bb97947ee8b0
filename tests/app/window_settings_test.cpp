// The settings sheet as the window opens it, over stored values that came
// from an older version, another machine or a hand-edited file.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "mascot/tovi_settings.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/settings/settings_screen_model.h"

namespace quelto {
namespace {

using test::WindowFixture;

QDialog* shownSheet(const WindowFixture& f) {
  for (QDialog* dialog : f.window->findChildren<QDialog*>()) {
    if (dialog->isVisible()) return dialog;
  }
  return nullptr;
}

// A picker whose stored value is not one of its options shows the value in
// effect (Monday, sleeping by the person's sleep, every reaction) rather
// than nothing; the one checked reaction stays checked when clicked twice.
TEST(WindowSettingsTest, PickersShowTheValueInEffect) {
  const struct {
    const char* name;
    std::int64_t firstWeekday;
    const char* sleepMode;
    const char* reactionLevel;
    const char* weekdayShown;
    const char* sleepModeShown;
    const char* levelShown;
  } kCases[] = {
      {"values the pickers list", 7, "off", "important", "Воскресенье", "Не засыпать", "Только важные достижения"},
      {"values they do not list", 9, "Сон", "Important", "Понедельник", "По моему сну", "Все реакции"},
      {"below the weekdays, empty texts", 0, "", "", "Понедельник", "По моему сну", "Все реакции"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
    WindowFixture f;
    test::storeLanguageIn(f.settings);
    (void)f.settings.set(kSettingsFirstWeekday, c.firstWeekday);
    (void)f.settings.set(kToviSleepModeKey, std::string(c.sleepMode));
    (void)f.settings.set(kToviReactionLevelKey, std::string(c.reactionLevel));
    f.open();
    f.router().setShowSettings(true);
    QApplication::processEvents();
    QDialog* sheet = shownSheet(f);
    ASSERT_NE(sheet, nullptr);

    auto* weekday = sheet->findChild<QComboBox*>(QStringLiteral("firstWeekdayPicker"));
    auto* sleepMode = sheet->findChild<QComboBox*>(QStringLiteral("toviSleepMode"));
    auto* levels = sheet->findChild<QWidget*>(QStringLiteral("toviReactionLevel"));
    ASSERT_TRUE(weekday && sleepMode && levels);
    EXPECT_EQ(weekday->currentText().toStdString(), c.weekdayShown);
    EXPECT_EQ(sleepMode->currentText().toStdString(), c.sleepModeShown);

    const auto checked = [&] {
      std::string titles;
      for (auto* option : levels->findChildren<QAbstractButton*>()) {
        if (option->isChecked()) titles += (titles.empty() ? "" : ", ") + option->text().toStdString();
      }
      return titles;
    };
    EXPECT_EQ(checked(), c.levelShown);
    for (auto* option : levels->findChildren<QAbstractButton*>()) {
      if (!option->isChecked()) continue;
      QTest::mouseClick(option, Qt::LeftButton);
      QTest::mouseClick(option, Qt::LeftButton);
      break;
    }
    EXPECT_EQ(checked(), c.levelShown) << "clicking the chosen reaction twice keeps it chosen";
    f.router().setShowSettings(false);
  }
}

}  // namespace
}  // namespace quelto
