/*
 * Checks decimal arithmetic at its edges: rounding into a 64-bit integer, exact sums beyond that
 * range, and helpers that stop at the limits of plain integers. Results are compared as text where
 * the number of decimals shown matters.
 */
#include "domain/decimal.h"

#include <limits>

#include <gtest/gtest.h>

namespace quelto {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// fromScaled(25, 1) is 2.5, which rounds away from zero to 3. The lowest result is -kMax and not
// kMin, so a clamped value can always be negated.
TEST(DecimalTest, ClampedIntegerRoundsHalfAwayAndClamps) {
  const struct {
    const char* name;
    Decimal value;
    std::int64_t expected;
  } kCases[] = {
      {"half up", Decimal::fromScaled(25, 1), 3},
      {"half down negative", Decimal::fromScaled(-25, 1), -3},
      {"below half", Decimal::fromScaled(249, 2), 2},
      {"max", Decimal(kMax), kMax},
      {"above max", Decimal(kMax) + Decimal(1), kMax},
      {"min clamps one above", Decimal(kMin), -kMax},
      {"just above -max rounds down to min", Decimal(-kMax) - Decimal::fromScaled(6, 1), -kMax},
      {"sum of extremes", Decimal(kMax) + Decimal(kMax) + Decimal(kMax), kMax},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clampedInteger(c.value), c.expected);
  }
}

TEST(DecimalTest, ArithmeticIsExact) {
  EXPECT_EQ((Decimal::fromDouble(0.1) + Decimal::fromDouble(0.2)).toString(), "0.3");
  EXPECT_EQ(Decimal(10).divided(Decimal(4), 2).toString(), "2.50");
  EXPECT_EQ(Decimal(-2).divided(Decimal(3), 3).toString(), "-0.667");
  // Dividing by zero gives zero instead of failing, so callers get no signal of it.
  EXPECT_EQ(Decimal(1).divided(Decimal(0)), Decimal(0));
  EXPECT_EQ((Decimal(kMin) - Decimal(kMax)).toString(), "-18446744073709551615");
  EXPECT_EQ(Decimal::fromScaled(12345, 3).rounded(1).toString(), "12.3");
  EXPECT_LT(Decimal::fromScaled(-1, 18), Decimal(0));
  EXPECT_EQ(Decimal::fromDouble(1e20).toString(), "100000000000000000000");
}

TEST(DecimalTest, SaturatingHelpers) {
  EXPECT_EQ(saturatingAdd(kMax, 1), kMax);
  // Unlike clampedInteger, these helpers do go down to kMin.
  EXPECT_EQ(saturatingSub(kMin, 1), kMin);
  EXPECT_EQ(saturatingMul(kMax, -2), kMin);
  EXPECT_EQ(saturatingAbs(kMin), kMax);
  EXPECT_EQ(saturatingAdd(-5, 3), -2);
}

}  // namespace
}  // namespace quelto
