#include "domain/white_space.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(WhiteSpaceTest, TrimsUnicodeWhiteSpaceAtBothEndsOnly) {
  const struct {
    const char* name;
    const char* text;
    const char* trimmed;
  } kCases[] = {
      {"ASCII spaces and line breaks", " \t Бег\r\n", "Бег"},
      {"no-break spaces", "\u00A0Бег\u202F", "Бег"},
      {"ideographic and em spaces", "\u3000\u2003Бег\u3000", "Бег"},
      {"line and paragraph separators", "\u2028Бег\u2029", "Бег"},
      {"inner spaces stay", "\u00A0Чай\u00A0с мёдом ", "Чай\u00A0с мёдом"},
      {"only white space", "\u00A0\u3000\u202F\n", ""},
      {"empty", "", ""},
      {"no white space", "Бег", "Бег"},
      {"broken UTF-8 counts as text", "\xC3 ", "\xC3"},
      {"zero-width space is not white space", "\u200BБег", "\u200BБег"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(trimmedWhiteSpace(c.text), c.trimmed);
    EXPECT_EQ(isBlankText(c.text), std::string(c.trimmed).empty());
  }
}

TEST(WhiteSpaceTest, OneLineTextTurnsEachLineBreakAndTabIntoOneSpace) {
  const struct {
    const char* name;
    const char* text;
    const char* line;
  } kCases[] = {
      {"pasted lines", "Первая строка\nВторая строка\n\tТретья", "Первая строка Вторая строка  Третья"},
      {"CR LF is one break", "Чай\r\nкофе", "Чай кофе"},
      {"lone CR and LF CR", "a\rb\n\rc", "a b  c"},
      {"vertical tab and form feed", "a\vb\fc", "a b c"},
      {"Unicode line breaks", "a\u0085b\u2028c\u2029d", "a b c d"},
      {"other spaces stay", "a\u00A0b\u3000c  d", "a\u00A0b\u3000c  d"},
      {"breaks at the ends become spaces", "\nБег\t", " Бег "},
      {"broken UTF-8 stays", "\xC2\nx\xE2\x80", "\xC2 x\xE2\x80"},
      {"empty", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(oneLineText(c.text), c.line);
  }
}

}  // namespace
}  // namespace quelto
