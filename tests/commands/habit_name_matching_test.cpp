/*
 * Checks the text folding that makes differently typed names comparable, and the score that says
 * how well spoken words fit a habit title. A lower score is a closer fit and an empty one means no
 * match. Scores ignore case and lost marks, as the folding does.
 */
#include "commands/habit_name_matching.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(HabitNameMatchingTest, Normalisation) {
  // Width variants are folded and marks are dropped, so half-width and full-width spellings of one
  // word both end as ヨカ. Text made only of punctuation becomes empty.
  const struct {
    const char* name;
    const char* text;
    const char* normalised;
  } kCases[] = {
      {"separators collapse", "  Бег,утром!! ", "бег утром"},
      {"ё and й lose their marks", "Ёжик Йога", "ежик иога"},
      {"full-width letters", "ＹＯＧＡ", "yoga"},
      {"the ideographic space separates", "ＹＯＧＡ\u3000１０", "yoga 10"},
      {"half-width katakana", "ｱｲ", "アイ"},
      {"a half-width voiced mark goes like any mark", "ﾖｶﾞ", "ヨカ"},
      {"full-width katakana with its voiced mark", "ヨガ", "ヨカ"},
      {"half-width Hangul", "ﾡﾤ", "ㄱㄴ"},
      {"punctuation only", "?!…", ""},
      {"numbers stay", "10 000 шагов", "10 000 шагов"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(normalizeCommandText(c.text), c.normalised);
  }
  EXPECT_EQ(commandSuffixes().size(), 51u);
  // The first argument is the prefix: an empty one fits, an equal one fits, and one longer than
  // the word does not.
  EXPECT_TRUE(hasWordPrefix("", "бег"));
  EXPECT_TRUE(hasWordPrefix("бег", "бег"));
  EXPECT_FALSE(hasWordPrefix("бега", "бег"));
}

TEST(HabitNameMatchingTest, Scores) {
  // Scores rise from 0 for equal text through 1 for the start of the title, 2 for beginnings of
  // its words in any order and 3 for a piece from inside it. A title contained in a longer phrase
  // gives 4, and words that differ in their endings give 5.
  const struct {
    const char* spoken;
    const char* title;
    std::optional<std::int64_t> score;
  } kCases[] = {
      {"Пробежка", "пробежка", 0},
      {"ёлка", "Елка", 0},
      {"чтение", "Чтение книг", 1},
      {"кни чт", "Чтение книг", 2},
      {"книг", "Чтение книг", 2},
      {"ние кн", "Чтение книг", 3},
      {"отметь зарядку утром", "утром", 4},
      {"отметь пробежку", "Пробежка", 5},
      {"английского", "Английский", 5},
      {"пробежка", "отметь пробежку", 5},
      {"дом", "дым", std::nullopt},
      {"бе", "ба", std::nullopt},
      {"!!!", "Пробежка", std::nullopt},
      {"пробежку", "", std::nullopt},
      {"отметь бег сегодня", "Бег", 4},
      {"отметь бег сегодня", "Бег утром", std::nullopt},
      {"яз англ", "Английский язык", 2},
      {"англ", "Английский язык", 1},
      {"ем", "Еда", std::nullopt},
      {"чтение книг", "Чтение", 4},
      {"БЕГ", "бег", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.spoken) + " / " + c.title);
    // The order of arguments matters: "чтение" against "Чтение книг" gives 1, and the longer text
    // spoken against the shorter title gives 4.
    EXPECT_EQ(matchesHabitName(c.spoken, c.title), c.score);
  }
}

}  // namespace
}  // namespace quelto
