/*
 * Raw UTF-8 text is trimmed at its ends, tested for being blank and reduced to a single line.
 * Trimming and blankness share a table, since a text is expected to be blank exactly when its
 * trimmed form is empty. Reduction to one line works apart from them: it replaces breaks and drops
 * control characters but trims nothing.
 */
#include "domain/white_space.h"

#include <string_view>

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
      // A text that shows nothing is empty, however it is made.
      {"zero-width spaces only", "\u200B\u200B", ""},
      {"direction marks and isolates", "\u200E\u200F\u2066\u2069\u061C", ""},
      {"joiners, word joiner and byte order mark", "\u200C\u200D\u2060\uFEFF", ""},
      {"Hangul fillers and soft hyphen", "\u3164\u115F\u00AD", ""},
      {"invisible among white space", " \u200B\u00A0\u200F ", ""},
      {"control characters", "\x01\x7F", ""},
      {"a variation selector alone", "\uFE0F", ""},
      {"an emoji with its selector stays", "\u2764\uFE0F", "\u2764\uFE0F"},
      {"a joined emoji stays", " \U0001F469\u200D\U0001F4BB ", "\U0001F469\u200D\U0001F4BB"},
      {"invisible beside visible stays", "\u200FБег\u200B ", "\u200FБег\u200B"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(trimmedWhiteSpace(c.text), c.trimmed);
    EXPECT_EQ(isBlankText(c.text), std::string(c.trimmed).empty());
  }
}

// Spaces are not merged, so a line break followed by a tab leaves two. CR LF is one break but LF
// CR is two, which is why "b\n\rc" comes out with two spaces. The length 11 in the last check
// counts bytes: six for "Бег", two zeros, two for "и" and a final zero.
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
      // No field shows another control character: each goes.
      {"C0 controls and DEL go", "a\x01" "b\x1B" "c\x7F", "abc"},
      {"C1 controls go", "a\u0080b\u009Fc", "abc"},
      {"invisible format characters stay", "a\u200Bb\u200Fc", "a\u200Bb\u200Fc"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(oneLineText(c.text), c.line);
  }
  // A zero byte cannot stand in a C string literal.
  EXPECT_EQ(oneLineText(std::string_view("Бег\0\0и\0", 11)), "Беги");
}

}  // namespace
}  // namespace quelto
