#include "ui/habits/habit_ideas_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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

// A query is what the person types: one word of any length is offered as a
// habit of their own without widening the sheet, cut short with the whole
// offer in its tooltip and its name.
TEST(HabitIdeasDialogTest, ALongQueryKeepsTheSheetItsWidth) {
  test::ensureQApplication();
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  HabitIdeasDialog dialog([](const HabitPreset&) {});
  dialog.show();
  const int width = dialog.width();
  QString word;
  while (word.size() < 5000) word += QStringLiteral("Длинноесловобезпробелов");
  dialog.search(word);
  QApplication::processEvents();
  auto* offer = dialog.findChild<QPushButton*>(QStringLiteral("customIdea"));
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(dialog.width(), width);
  EXPECT_LE(offer->sizeHint().width(), width);
  for (const QScrollArea* page : dialog.findChildren<QScrollArea*>()) {
    if (page->isVisible()) {
      EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
    }
  }
  EXPECT_TRUE(offer->accessibleName().contains(word));
  EXPECT_TRUE(offer->toolTip().contains(word));
}

}  // namespace
}  // namespace quelto
