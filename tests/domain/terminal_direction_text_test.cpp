#include <string>

#include <gtest/gtest.h>

#include "domain/language_direction.h"

namespace quelto {
namespace {

#define FSI "\u2068"
#define LRI "\u2066"
#define PDI "\u2069"
#define RLM "\u200F"

// A reply keeps a direction mark only where a right-to-left line needs it:
// around a piece with Latin letters or digits. Plain terminals show every
// other mark as a box.
TEST(TerminalDirectionTextTest, KeepsOnlyTheMarksARightToLeftLineNeeds) {
  const struct {
    const char* name;
    std::string text;
    bool rightToLeft;
    std::string expected;
  } kCases[] = {
      {"left to right: none at all", "Marked: " FSI "Run" PDI " " RLM "5", false, "Marked: Run 5"},
      {"right-to-left name needs none", "סומן: " FSI "ריצה" PDI ".", true, "סומן: ריצה."},
      {"Latin name keeps its isolate", "סומן: " FSI "Run 2" PDI ".", true, "סומן: " FSI "Run 2" PDI "."},
      {"number keeps its isolate", "נרשם " LRI "+5" PDI " מתוך " FSI "8" PDI, true,
       "נרשם " LRI "+5" PDI " מתוך " FSI "8" PDI},
      {"outer isolate needed for an inner one", FSI "ריצה " FSI "5" PDI PDI " ok", true,
       FSI "ריצה " FSI "5" PDI PDI " ok"},
      {"inner name without need, outer with", FSI "a " FSI "ריצה" PDI PDI, true, FSI "a ריצה" PDI},
      {"the locale's own marks stay right to left", "عدد " RLM "5", true, "عدد " RLM "5"},
      {"a lone closing mark goes", "סומן" PDI, true, "סומן"},
      {"an unclosed isolate around a number stays", "נרשם " FSI "5", true, "נרשם " FSI "5"},
      {"bytes that are not UTF-8 are copied", std::string("a\xff") + FSI "b" PDI, false, "a\xff" "b"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(terminalDirectionText(c.text, c.rightToLeft), c.expected);
  }
}

}  // namespace
}  // namespace quelto
