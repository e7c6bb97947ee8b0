// Day and time fields in the real window, in languages of each kind: they
// write their value the way the texts around them do (the locale's order,
// hour cycle and digits), read left to right as one piece in a right-to-left
// window, and the arrow keys change the part under the cursor.

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "domain/date_texts.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/habits/habit_editor_dialog.h"

namespace quelto {
namespace {

struct LanguageCase {
  const char* locale;
  const char* language;
  // The habit editor's start day, 12 March 2025, as its field writes it.
  const char* startDay;
  // Whether times are written with a 12-hour clock.
  bool twelveHour;
};

const LanguageCase kLanguages[] = {
    {"ru_RU", "ru", "12.03.2025", false}, {"de_DE", "de", "12.03.2025", false},
    {"en_US", "en", "3/12/2025", true},   {"hi_IN", "hi", "12/3/2025", true},
    {"he_IL", "he", "12.3.2025", false},  {"ar_SA@numbers=latn", "ar", "12/3/2025", true},
};

class LocaleFieldsTest : public ::testing::Test {
 protected:
  // The window in the case's language, on a system of its locale.
  void open(const LanguageCase& c) {
    environment_.emplace(c.locale, std::vector<std::string>{c.language});
    test::storeLanguageIn(f_.settings, c.locale, {c.language});
    f_.open();
  }

  QDialog* shownDialog() const {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible()) return dialog;
    }
    return nullptr;
  }

  test::WindowFixture f_;
  std::optional<test::ScopedLanguageEnvironment> environment_;
};

// The settings' sleep times (23:00 and 07:00) are written as the settings
// page writes times in its texts, and Up on the field's first part changes
// the hour.
TEST_F(LocaleFieldsTest, TimeFieldsFollowTheLanguagesClock) {
  for (const LanguageCase& c : kLanguages) {
    SCOPED_TRACE(c.language);
    open(c);
    f_.router().setShowSettings(true);
    QApplication::processEvents();
    QDialog* sheet = shownDialog();
    ASSERT_NE(sheet, nullptr);
    QTimeEdit* evening = nullptr;
    QTimeEdit* morning = nullptr;
    for (QTimeEdit* field : sheet->findChildren<QTimeEdit*>()) {
      if (field->time() == QTime(23, 0)) evening = field;
      if (field->time() == QTime(7, 0)) morning = field;
    }
    ASSERT_NE(evening, nullptr);
    ASSERT_NE(morning, nullptr);
    EXPECT_EQ(evening->text().toStdString(), timeOfDayText(23 * 60));
    EXPECT_EQ(evening->text().startsWith(QStringLiteral("11")), c.twelveHour) << evening->text().toStdString();
    EXPECT_EQ(morning->text().toStdString(), timeOfDayText(7 * 60));
    EXPECT_EQ(morning->layoutDirection(), Qt::LeftToRight);
    morning->setFocus();
    QTest::keyClick(morning, Qt::Key_Home);
    QTest::keyClick(morning, Qt::Key_Up);
    QTest::keyClick(morning, Qt::Key_Up);
    EXPECT_EQ(morning->time(), QTime(9, 0));
    // The field saves as it changes: the next language starts from 07:00 again.
    morning->setTime(QTime(7, 0));
    f_.router().setShowSettings(false);
    f_.window.reset();
    environment_.reset();
  }
}

// A day field writes its day in the locale's short form with the digits of
// the texts around it, its parts in that form's order from the left, and Up
// on the first part changes that part.
TEST_F(LocaleFieldsTest, DayFieldsReadInTheLocalesOrderAndDigits) {
  for (const LanguageCase& c : kLanguages) {
    SCOPED_TRACE(c.language);
    open(c);
    f_.router().setTab(AppTab::today);
    f_.router().setPendingNewHabit(true);
    QApplication::processEvents();
    QDialog* editor = shownDialog();
    ASSERT_NE(qobject_cast<HabitEditorDialog*>(editor), nullptr);
    auto* start = editor->findChild<QDateEdit*>(QStringLiteral("habitStart"));
    ASSERT_NE(start, nullptr);
    start->setDate(QDate(2025, 3, 12));
    EXPECT_EQ(start->text().toStdString(), c.startDay);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Home);
    QTest::keyClick(start, Qt::Key_Up);
    const bool monthFirst = std::string(c.startDay).starts_with("3/");
    EXPECT_EQ(start->date(), monthFirst ? QDate(2025, 4, 12) : QDate(2025, 3, 13));
    editor->reject();
    f_.window.reset();
    environment_.reset();
  }
}

}  // namespace
}  // namespace quelto
