#pragma once

#include <cstdint>
#include <string>

namespace quelto {

// 128-bit integers for intermediates that must not overflow.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// An exact decimal number: a 128-bit integer mantissa with a power-of-ten
// scale (value = mantissa / 10^scale). Sums, differences and averages of
// stored amounts are formed with it so that no 64-bit value can overflow,
// then turned back into an integer by `clampedInteger`.
//
// Results that leave the 128-bit range saturate at its ends; every stored
// amount is a 64-bit integer, so that only happens for sums of more than
// about 10^19 of the largest values.
class Decimal {
 public:
  static constexpr int kMaxScale = 18;

  constexpr Decimal() = default;
  // The whole number `value`.
  constexpr Decimal(std::int64_t value) : mantissa_(value) {}  // NOLINT(google-explicit-constructor)
  // mantissa / 10^scale; scale is clamped to 0…kMaxScale.
  static Decimal fromScaled(Int128 mantissa, int scale);
  // The nearest decimal of a double, to kMaxScale places at most; NaN is 0,
  // infinities saturate.
  static Decimal fromDouble(double value);

  Decimal operator+(const Decimal& other) const;
  Decimal operator-(const Decimal& other) const;
  Decimal operator*(const Decimal& other) const;
  Decimal operator-() const;
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

  // This value divided by `divisor`, rounded half away from zero to `scale`
  // decimal places. Division by zero gives 0.
  Decimal divided(const Decimal& divisor, int scale = kMaxScale) const;

  // The value rounded to `places` decimal places, halves away from zero.
  Decimal rounded(int places) const;

  bool operator==(const Decimal& other) const { return compare(other) == 0; }
  auto operator<=>(const Decimal& other) const { return compare(other) <=> 0; }

  bool isZero() const { return mantissa_ == 0; }
  bool isNegative() const { return mantissa_ < 0; }
  double toDouble() const;
  // Plain text with a "." and no exponent, for tests and diagnostics: "-12.5".
  std::string toString() const;

  Int128 mantissa() const { return mantissa_; }
  int scale() const { return scale_; }

 private:
  int compare(const Decimal& other) const;

  Int128 mantissa_ = 0;
  int scale_ = 0;
};

// Turns an exact decimal into a signed 64-bit integer: values above
// INT64_MAX give INT64_MAX, values below -INT64_MAX give -INT64_MAX (one above
// the smallest 64-bit integer), anything else is rounded to the nearest whole
// number, halves away from zero.
std::int64_t clampedInteger(const Decimal& value);

// Saturating 64-bit helpers for arithmetic on stored integers.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t saturatingSub(std::int64_t a, std::int64_t b);
std::int64_t saturatingMul(std::int64_t a, std::int64_t b);
// |value| without overflow: the absolute value of INT64_MIN saturates to INT64_MAX.
std::int64_t saturatingAbs(std::int64_t value);

}  // namespace quelto
