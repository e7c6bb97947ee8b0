/*
 * Feeds texts with Unicode direction marks to terminalDirectionText and compares the result byte
 * for byte. The flag for the line's direction decides first: a left-to-right line loses its marks,
 * while in a right-to-left line the content of each isolate decides. The rows move from single
 * isolates to nested, unpaired and malformed input.
 */
#include <string>

#include <gtest/gtest.h>

#include "domain/language_direction.h"

namespace quelto {
namespace {

// Macros rather than constants, because adjacent string literals join at compile time and the rows
// below rely on that.
#define FSI "\u2068"
#define LRI "\u2066"
#define PDI "\u2069"
#define RLM "\u200F"

// A reply keeps a direction mark only where a right-to-left line needs it:
// around a Latin name, or a number with a sign or spaces in it. Bare digits
// need none, and plain terminals show every mark as a box.
TEST(TerminalDirectionTextTest, KeepsOnlyTheMarksARightToLeftLineNeeds) {
  const struct {
    const char* name;
    std::string text;
    // With false, even the isolate around "Run" goes; with true, "Run 2" keeps its pair and "1"
    // loses it.
    bool rightToLeft;
    std::string expected;
  } kCases[] = {
      {"left to right: none at all", "Marked: " FSI "Run" PDI " " RLM "5", false, "Marked: Run 5"},
      {"right-to-left name needs none", "סומן: " FSI "ריצה" PDI ".", true, "סומן: ריצה."},
      {"Latin name keeps its isolate", "סומן: " FSI "Run 2" PDI ".", true, "סומן: " FSI "Run 2" PDI "."},
      {"bare numbers need none", "בוצע " FSI "1" PDI " מתוך " FSI "2" PDI, true, "בוצע 1 מתוך 2"},
      {"a number with its marks needs none", "נרשם " FSI "3.5" PDI " " FSI "50%" PDI " " LRI "1/2" PDI, true,
       "נרשם 3.5 50% 1/2"},
      {"Arabic digits need none", "تم " FSI "١٢٫٥" PDI, true, "تم ١٢٫٥"},
      {"a signed number keeps its isolate", "נרשם " LRI "+5" PDI " מתוך " FSI "8" PDI, true,
       "נרשם " LRI "+5" PDI " מתוך 8"},
      {"a pair with spaces keeps its isolate", "בוצע " LRI "1 / 2" PDI, true, "בוצע " LRI "1 / 2" PDI},
      {"a right-to-left name with a number needs none", "סומן: " FSI "ריצה 5" PDI, true, "סומן: ריצה 5"},
      {"an isolated name needs no second isolate around it", FSI "ריצה " FSI "Run" PDI PDI " ok", true,
       "ריצה " FSI "Run" PDI " ok"},
      {"nor does a list of isolated names", FSI "\u2067" FSI "Read 20" PDI " (" FSI "2" PDI " מתוך " FSI "21" PDI
       " כוסות), " FSI "Run" PDI PDI PDI ".", true, FSI "Read 20" PDI " (2 מתוך 21 כוסות), " FSI "Run" PDI "."},
      {"an isolated name with a loose number keeps the outer one", FSI FSI "Run" PDI " 5" PDI, true,
       FSI FSI "Run" PDI " 5" PDI},
      {"inner name without need, outer with", FSI "a " FSI "ריצה" PDI PDI, true, FSI "a ריצה" PDI},
      {"the locale's own marks stay right to left", "عدد " RLM "5", true, "عدد " RLM "5"},
      {"a lone closing mark goes", "סומן" PDI, true, "סומן"},
      {"an unclosed isolate around a Latin name stays", "נרשם " FSI "Run", true, "נרשם " FSI "Run"},
      {"an unclosed isolate around a number goes", "נרשם " FSI "5", true, "נרשם 5"},
      {"bytes that are not UTF-8 are copied", std::string("a\xff") + FSI "b" PDI, false, "a\xff" "b"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // An opening mark and its closing mark stay or go together. In nested isolates the outer pair
    // goes when the inner one already covers the Latin name, but stays when a loose " 5" stands
    // beside it. A closing mark without an opening one is dropped.
    EXPECT_EQ(terminalDirectionText(c.text, c.rightToLeft), c.expected);
  }
}

}  // namespace
}  // namespace quelto
