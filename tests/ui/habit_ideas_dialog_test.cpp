#include "ui/habits/habit_ideas_dialog.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include "support/language_test_environment.h"
#include "ui/qt_app.h"

namespace quelto {
namespace {

// A screen reader hears an idea's title, then its schedule with the
// weekdays named in full, as the row's short days are not read well.
TEST(HabitIdeasDialogTest, AnIdeaRowGivesItsSpokenSummary) {
  test::ensureQApplication();
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  HabitIdeasDialog dialog([](const HabitPreset&) {});
  const struct {
    const char* id;
    const char* name;
    const char* spoken;
  } kCases[] = {
      {"gym", "Тренировка в зале", "Понедельник, Среда, Пятница"},
      {"plan-day", "Составить план на день", "По будням"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    bool found = false;
    for (const QAbstractButton* row : dialog.findChildren<QAbstractButton*>(QStringLiteral("ideaRow"))) {
      if (row->property("ideaID").toString() != QString::fromUtf8(c.id)) continue;
      found = true;
      EXPECT_EQ(row->accessibleName(), QString::fromUtf8(c.name));
      EXPECT_EQ(row->accessibleDescription(), QString::fromUtf8(c.spoken));
    }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace quelto
