/*
 * Two lookups start from the spelling of a unit: whether it names hours, and which preset amounts
 * go with it. The tables show one way of matching for both: letter case and the blanks and tabs at
 * the ends are ignored, a line break at the end is not, and a part of a word is no match.
 */
#include "domain/unit_words.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(UnitWordsTest, IsTimeUnitMatchesHourWordsOnly) {
  const struct {
    const char* name;
    const char* unit;
    bool expected;
  } kCases[] = {
      {"russian", "ч", true},
      {"upper case and blanks", "  HOURS\t", true},
      {"german with dot", "Std.", true},
      {"greek", "ώ.", true},
      {"chinese", "小时", true},
      {"minutes are not hours", "мин", false},
      {"empty", "", false},
      {"blank", " \t ", false},
      {"partial word", "hou", false},
      {"line break kept", "h\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isTimeUnit(c.unit), c.expected);
  }
}

// A unit outside the known words falls back to the single value 1000, and so do an empty unit and
// near misses such as "стр." or "страницы".
TEST(UnitWordsTest, QuickValuesByUnit) {
  const struct {
    const char* name;
    const char* unit;
    std::vector<std::int64_t> expected;
  } kCases[] = {
      {"minutes with blanks", " Мин ", {15000, 30000}},
      {"minutes before hours", "min", {15000, 30000}},
      {"korean minutes", "분", {15000, 30000}},
      {"hours", "ч", {500, 1000}},
      {"kilometres upper case", "KM", {1000, 2000}},
      {"thai kilometres", "กม.", {1000, 2000}},
      {"pages", "Страниц", {10000, 20000}},
      {"pages with a dot are not pages", "стр.", {1000}},
      {"another page form", "страницы", {1000}},
      {"empty", "", {1000}},
      {"tab trimmed", "\tkm\t", {1000, 2000}},
      {"line break not trimmed", "km\n", {1000}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(quickValues(c.unit), c.expected);
  }
}

}  // namespace
}  // namespace quelto
