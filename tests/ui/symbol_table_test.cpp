/*
 * Checks that symbol names resolve to glyphs the symbol font really has. One test pins single
 * lookups, one compares the whole table with the loaded font, and the last scans the source tree
 * for names in use and looks each one up, so a name added in code without a table row fails here.
 */
#include "ui/components/symbol_table.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "qt_app.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

// Lookup is exact: flame without its suffix and Flame.fill with a capital both fall back to the
// neutral glyph, as do the empty name and a dotted string that is no symbol.
TEST(SymbolTableTest, KnownNamesGiveTheirGlyphAndUnknownNamesTheNeutralOne) {
  const struct {
    const char* name;
    char32_t codepoint;
  } kCases[] = {
      {"flame.fill", 0xef55},      // local_fire_department
      {"figure.walk", 0xe536},     // directions_walk
      {"drop.fill", 0xe798},       // water_drop
      {"moon.zzz", 0xef44},        // bedtime
      {"checkmark", 0xe5ca},       // check
      {"flame", kNeutralSymbolCodepoint},
      {"Flame.fill", kNeutralSymbolCodepoint},
      {"", kNeutralSymbolCodepoint},
      {"main.store", kNeutralSymbolCodepoint},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(symbolCodepoint(c.name), c.codepoint);
  }
}

TEST(SymbolTableTest, TheFontLoadsAndHasEveryGlyphOfTheTable) {
  test::ensureQApplication();
  // Stops the test on failure, since metrics taken without the symbol font would describe some
  // other font.
  ASSERT_TRUE(loadSymbolFont());
  const QFontMetricsF metrics(symbolFont(24));
  EXPECT_TRUE(metrics.inFontUcs4(kNeutralSymbolCodepoint));
  for (const SymbolGlyph& row : symbolTable()) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_TRUE(isKnownSymbol(row.name));
    EXPECT_TRUE(metrics.inFontUcs4(row.codepoint)) << row.material;
  }
}

// Every symbol name the code writes: dotted names anywhere in the layers
// that choose symbols, and any name handed straight to a symbol drawing
// call. Settings keys and file names look alike and are left out.
std::set<std::string> symbolNamesInTheCode() {
  // Needs at least one dot between the quotes: "flame.fill" matches, "target" does not. The re
  // delimiter is required because the pattern itself contains a parenthesis followed by a quote,
  // which would end a plain raw string.
  static const std::regex kDotted(R"re("([a-z][a-z0-9]*(?:\.[a-z0-9]+)+)")re");
  // Catches undotted names too, but only as the first argument and on the same line as the call.
  // Dotted names found by both patterns collapse in the set.
  static const std::regex kDrawn(R"re((?:symbolIcon|SymbolLabel|stepButton|symbolCodepoint)\(\s*"([a-z][a-z0-9.]*)")re");
  // Anchored at the end, so main.store is dropped while a name with store in the middle stays.
  static const std::regex kFileName(R"re(\.(json|store|socket|png|ics|lproj|desktop|qm)$)re");
  std::set<std::string> names;
  for (const char* folder : {"src/ui", "src/catalogs", "src/domain", "src/mascot"}) {
    // Throws if a folder does not exist, so a moved layer fails the test instead of silently
    // shrinking the scan.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(QUELTO_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream file(entry.path());
      for (std::string line; std::getline(file, line);) {
        // Without a comment, find gives npos and substr keeps the whole line.
        const std::string code = line.substr(0, line.find("//"));
        if (code.find("SettingKey") != std::string::npos) continue;
        for (const std::regex* pattern : {&kDotted, &kDrawn}) {
          for (std::sregex_iterator it(code.begin(), code.end(), *pattern), end; it != end; ++it) {
            // Group 1 is the name without its quotes, in both patterns.
            const std::string name = (*it)[1];
            if (!std::regex_search(name, kFileName)) names.insert(name);
          }
        }
      }
    }
  }
  return names;
}

TEST(SymbolTableTest, EverySymbolNameInUseHasAGlyph) {
  const std::set<std::string> inCode = symbolNamesInTheCode();
  // Guards against an empty pass: flame.fill shows that the dotted pattern finds names, and
  // target, having no dot, can only come from the drawing-call pattern.
  ASSERT_TRUE(inCode.contains("flame.fill"));
  ASSERT_TRUE(inCode.contains("target"));
  for (const std::string& name : inCode) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(isKnownSymbol(name));
  }
  // The single-word names records and tables carry, which the scan cannot
  // tell from ordinary words.
  for (const char* name :
       {"archivebox", "bag", "bicycle", "calendar", "checklist", "checkmark", "circle", "equal", "flag", "gearshape",
        "gift", "globe", "graduationcap", "headphones", "iphone", "laptopcomputer", "lightbulb", "magnifyingglass",
        "minus", "number", "paperplane", "pencil", "photo", "pin", "plus", "questionmark", "ruler", "scope",
        "sparkle", "sparkles", "sunrise", "target", "timer", "trash", "trophy", "waveform", "wind", "xmark"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(isKnownSymbol(name));
  }
}

}  // namespace
}  // namespace quelto
