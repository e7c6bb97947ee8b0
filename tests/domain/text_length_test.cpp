/*
 * Measures texts in UTF-16 units and shortens them to a limit in those units, though the strings
 * themselves are UTF-8. Cuts may fall only between whole visible characters, so a result can be
 * shorter than the limit.
 */
#include "domain/text_length.h"

#include <string>

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(TextLengthTest, LengthsCountWhatATextFieldCounts) {
  const struct {
    const char* name;
    std::string text;
    std::size_t length;
  } kCases[] = {
      {"empty", "", 0},
      {"Latin", "Run", 3},
      {"Cyrillic, two bytes each", "Бег", 3},
      {"an emoji beyond U+FFFF counts two", "\xF0\x9F\x8F\x83", 2},
      {"a stray byte counts one", "a\xFF" "b", 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf16Length(c.text), c.length);
  }
}

TEST(TextLengthTest, CutsKeepWholeCharacters) {
  const std::string runner = "\xF0\x9F\x8F\x83";                       // U+1F3C3, two units
  // The joiner takes one unit between two emoji of two units each. With "a" in front the text has
  // six, and a limit of 4 leaves just "a".
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA7";  // man ZWJ girl, five units
  const struct {
    const char* name;
    std::string text;
    std::size_t maxLength;
    std::string cut;
    std::string elided;
  } kCases[] = {
      {"fits exactly", "Бег", 3, "Бег", "Бег"},
      {"one letter over", "Бегу", 3, "Бег", "Бе…"},
      {"never half of a surrogate pair", "ab" + runner, 3, "ab", "ab…"},
      {"an accent stays with its letter", "Cafe\xCC\x81", 4, "Caf", "Caf…"},
      {"an emoji sequence stays whole", "a" + family, 4, "a", "a…"},
      {"nothing allowed", "Бег", 0, "", "…"},
      {"a stray byte is cut like a letter", "ab\xFF" "cd", 3, "ab\xFF", "ab…"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cutToLength(c.text, c.maxLength), c.cut);
    // The ellipsis takes one unit of the limit: "Бегу" at 3 is cut to "Бег" but elided to "Бе…".
    // At 0 the ellipsis still remains.
    EXPECT_EQ(elidedText(c.text, c.maxLength), c.elided);
  }
}

// One unbroken word of a hundred thousand letters is cut to a name.
TEST(TextLengthTest, AVeryLongWordIsCutToTheLimit) {
  std::string word;
  for (int i = 0; i < 100'000; ++i) word += "Ш";
  const std::string cut = cutToLength(word, kMaxTitleLength);
  EXPECT_EQ(utf16Length(cut), kMaxTitleLength);
  // Called without a limit, so this also pins the default to kMaxTitleLength, ellipsis included.
  const std::string elided = elidedText(word);
  EXPECT_EQ(utf16Length(elided), kMaxTitleLength);
  EXPECT_TRUE(elided.ends_with("…"));
}

}  // namespace
}  // namespace quelto
