/*
 * Pins that only the number 1, bare or wrapped in D-Bus variants, asks for reduced motion, and
 * that motion stays on without a source.
 */
#include "app/portal_reduced_motion.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(PortalReducedMotionTest, OnlyAnExplicitRequestReducesMotion) {
  const struct {
    const char* name;
    QVariant value;
    bool reduced;
  } kCases[] = {
      {"reduce", QVariant::fromValue(1u), true},
      {"no preference", QVariant::fromValue(0u), false},
      {"out of range", QVariant::fromValue(2u), false},
      {"not a number", QVariant(QStringLiteral("reduce")), false},
      {"absent", QVariant(), false},
      {"wrapped twice, as Read answers",
       QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(1u))))), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PortalReducedMotion::fromPortalValue(c.value), c.reduced);
  }
}

TEST(PortalReducedMotionTest, WithoutAnInstalledSourceMotionIsAllowed) {
  // The source is shared across the process, so clearing it first keeps an earlier installation
  // from deciding the result.
  ReducedMotion::installShared(nullptr);
  EXPECT_FALSE(ReducedMotion::shared().reduced());
}

}  // namespace
}  // namespace quelto
