#include "ui/components/symbol_table.h"

#include <string>

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "qt_app.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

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
  ASSERT_TRUE(loadSymbolFont());
  const QFontMetricsF metrics(symbolFont(24));
  EXPECT_TRUE(metrics.inFontUcs4(kNeutralSymbolCodepoint));
  for (const SymbolGlyph& row : symbolTable()) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_TRUE(isKnownSymbol(row.name));
    EXPECT_TRUE(metrics.inFontUcs4(row.codepoint)) << row.material;
  }
}

}  // namespace
}  // namespace quelto
