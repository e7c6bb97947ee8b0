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

}  // namespace
}  // namespace quelto
