// The goal and streak texts as the Russian table shows them: plural forms of
// counted texts and literal percent signs.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "domain/celebration_event.h"
#include "domain/goal_progress_phrase.h"
#include "domain/interface_language.h"
#include "domain/streaks.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

// The shipped table, read from the source tree so the test checks the very
// entries the program loads.
std::string shippedGoalsTable() {
  // The path is built from the source directory, so the result does not depend on where the test
  // is started.
  const auto path =
      std::filesystem::path(QUELTO_SOURCE_DIR) / "resources/lproj/ru.lproj/goals.json";
  std::ifstream in(path);
  std::stringstream text;
  // A file that cannot be opened leaves the text empty instead of throwing, and SetUp checks for
  // that.
  text << in.rdbuf();
  return text.str();
}

class GoalTextsRussianTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so a missing table shows up as such
    // and not as a series of wrong texts.
    ASSERT_FALSE(table_.empty());
    setAppLanguage("ru");
  }

 private:
  // Members are initialised in the order declared: the table must come before the folder that is
  // filled from it.
  const std::string table_ = shippedGoalsTable();
  test::ScopedLprojFolder folder_{{{"ru.lproj/goals.json", table_}}};
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru"}};
};

// The form depends on the last digits, not on size: 21 takes the singular "день" like 1, 3 takes
// "дня", and 7 takes "дней".
TEST_F(GoalTextsRussianTest, StreakTitlesTakePluralForms) {
  const struct {
    std::int64_t milestone;
    PeriodKind unit;
    const char* title;
  } kCases[] = {
      {3, PeriodKind::day, "3 дня подряд"},      {7, PeriodKind::day, "7 дней подряд"},
      {21, PeriodKind::day, "21 день подряд"},   {3, PeriodKind::week, "3 недели подряд"},
      {10, PeriodKind::week, "10 недель подряд"}, {1, PeriodKind::week, "1 неделя подряд"},
      {60, PeriodKind::month, "60 месяцев подряд"}, {3, PeriodKind::month, "3 месяца подряд"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(StreakHit::title(c.milestone, c.unit), c.title);
  }
  // Ten days have a name of their own, which displayTitle gives in place of the counted title.
  EXPECT_EQ(StreakHit::displayTitle(10, PeriodKind::day), "Хет-трик");
}

TEST_F(GoalTextsRussianTest, PercentSignsAreLiteral) {
  const auto phrases = goalProgressPhrase("Накопить на отпуск", GoalKind::savings, 0.9, true);
  // Fatal, because the lines below index into the vector.
  ASSERT_EQ(phrases.size(), 3u);
  EXPECT_EQ(phrases[0], "отпуск уже близко");
  EXPECT_EQ(phrases[2], "Собрано 90%");
  EXPECT_EQ(goalProgressPhrase("Цель", GoalKind::change, 0.3, true)[0], "Пройдено 30%");
  // Half of the way yields a single celebration, whose text carries the percentage with one sign.
  const auto result = CelebrationEvent::make("Марафон", 0.5, {});
  ASSERT_EQ(result.celebrations.size(), 1u);
  EXPECT_EQ(result.celebrations[0].text, "«Марафон»: пройдено 50%");
}

}  // namespace
}  // namespace quelto
