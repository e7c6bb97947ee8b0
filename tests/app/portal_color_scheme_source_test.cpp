/*
 * Pins how a desktop portal value becomes a color scheme: 1 is dark, 2 is light, and 0, an
 * unlisted number or a text is unknown.
 */
#include "app/portal_color_scheme_source.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(PortalColorSchemeSourceTest, ReadsThePortalValueThroughItsVariants) {
  const struct {
    const char* name;
    QVariant value;
    SystemColorScheme scheme;
  } kCases[] = {
      {"prefers dark", QVariant::fromValue(1u), SystemColorScheme::dark},
      {"prefers light", QVariant::fromValue(2u), SystemColorScheme::light},
      {"no preference", QVariant::fromValue(0u), SystemColorScheme::unknown},
      {"out of range", QVariant::fromValue(7u), SystemColorScheme::unknown},
      {"not a number", QVariant(QStringLiteral("dark")), SystemColorScheme::unknown},
      {"wrapped twice, as Read answers",
       QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(1u))))),
       SystemColorScheme::dark},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // In the last row the value sits inside two D-Bus variants, so both layers must come off
    // before 1 reads as dark.
    EXPECT_EQ(PortalColorSchemeSource::fromPortalValue(c.value), c.scheme);
  }
}

}  // namespace
}  // namespace quelto
