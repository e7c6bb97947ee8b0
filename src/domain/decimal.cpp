/*
 * Does decimal arithmetic on a 128-bit integer mantissa with a power-of-ten scale between 0 and
 * 18. Sums, differences and comparisons first bring both operands to the larger scale, products
 * add the scales, and quotients shift one side by a power of ten before the integer division.
 * Results go through `fromScaled`, which brings the scale into range, and digits are cut off
 * through `divRound`, so halves go away from zero throughout. The 64-bit helpers at the end work
 * on plain integers and clamp on overflow instead of wrapping.
 */
#include "domain/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace quelto {
namespace {

// All bits set, shifted right once, gives 2^127 - 1. The minimum is then built as -max - 1,
// because negating 2^127 directly would overflow.
constexpr Int128 kInt128Max = static_cast<Int128>((~static_cast<UInt128>(0)) >> 1);
constexpr Int128 kInt128Min = -kInt128Max - 1;

// `n` must not exceed 38, since 10^39 does not fit in an Int128. Zero or a negative `n` gives 1.
Int128 pow10(int n) {
  Int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

Int128 saturate(Int128 a, Int128 b, bool subtract) {
  Int128 result;
  const bool overflow =
      subtract ? __builtin_sub_overflow(a, b, &result) : __builtin_add_overflow(a, b, &result);
  if (!overflow) return result;
  // Only same-sign addition (or opposite-sign subtraction) overflows, so the
  // sign of `a` tells the direction.
  return a < 0 ? kInt128Min : kInt128Max;
}

Int128 saturatingMul128(Int128 a, Int128 b) {
  Int128 result;
  if (!__builtin_mul_overflow(a, b, &result)) return result;
  // A product can overflow only when both factors are nonzero, so comparing their signs is enough
  // to pick the end of the range.
  return ((a < 0) != (b < 0)) ? kInt128Min : kInt128Max;
}

// Brings `m` (at scale `from`) to scale `to` >= from, saturating.
Int128 upscale(Int128 m, int from, int to) { return saturatingMul128(m, pow10(to - from)); }

// Divides with rounding half away from zero.
Int128 divRound(Int128 num, Int128 den) {
  if (den == 0) return 0;
  // C++ division truncates toward zero and the remainder takes the sign of `num`, so only the last
  // step below can move `q` away from zero.
  Int128 q = num / den;
  Int128 r = num % den;
  // |2r| >= |den| means the remainder is at least a half.
  Int128 absR = r < 0 ? -r : r;
  Int128 absD = den < 0 ? -den : den;
  // Comparing with `absD - absR` avoids doubling the remainder, which could overflow. For -250 /
  // 100, q is -2 and r is -50; 50 >= 50 holds, so q becomes -3. The direction comes from the
  // operands because `q` may be 0 and then has no sign.
  if (absR >= absD - absR) q += ((num < 0) != (den < 0)) ? -1 : 1;
  return q;
}

}  // namespace

Decimal Decimal::fromScaled(Int128 mantissa, int scale) {
  Decimal d;
  d.scale_ = std::clamp(scale, 0, kMaxScale);
  d.mantissa_ = scale > kMaxScale ? divRound(mantissa, pow10(scale - kMaxScale)) : mantissa;
  // A negative scale means trailing zeros: mantissa 12 at scale -2 becomes 1200 at scale 0. This
  // replaces the value set one line above. The cap of 38 keeps `pow10` within 128 bits.
  if (scale < 0) d.mantissa_ = saturatingMul128(mantissa, pow10(std::min(-scale, 38)));
  return d;
}

Decimal Decimal::fromDouble(double value) {
  if (std::isnan(value)) return Decimal();
  if (std::isinf(value)) return fromScaled(value < 0 ? kInt128Min : kInt128Max, 0);
  // Use the shortest text that reads back as the same double, so 0.1 is 0.1
  // and not its binary neighbour.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  // Seventeen significant digits identify any double, so the buffer already holds a text that
  // reads back exactly. The loop tries shorter ones first and stops at the first that does: one
  // digit is enough for 0.1.
  for (int precision = 1; precision <= 17; ++precision) {
    char candidate[64];
    std::snprintf(candidate, sizeof candidate, "%.*g", precision, value);
    if (std::strtod(candidate, nullptr) == value) {
      std::snprintf(buffer, sizeof buffer, "%s", candidate);
      break;
    }
  }
  // Parse mantissa digits and exponent of the shortest form.
  const char* p = buffer;
  bool negative = false;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  Int128 mantissa = 0;
  int scale = 0;
  bool fraction = false;
  bool saturated = false;
  for (; *p && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      fraction = true;
      continue;
    }
    if (mantissa > kInt128Max / 10 - 10) {
      saturated = true;
      if (!fraction) continue;
      break;
    }
    // The point itself is skipped and each digit after it raises the scale, so "1.5" gives
    // mantissa 15 and scale 1.
    mantissa = mantissa * 10 + (*p - '0');
    if (fraction) ++scale;
  }
  int exponent = (*p == 'e' || *p == 'E') ? std::atoi(p + 1) : 0;
  // A positive exponent lowers the scale and a negative one raises it. "1.5e-07" has scale 1 -
  // (-7) = 8, and "1e+21" has scale -21, which `fromScaled` turns into trailing zeros.
  scale -= exponent;
  (void)saturated;
  if (negative) mantissa = -mantissa;
  return fromScaled(mantissa, scale);
}

Decimal Decimal::operator+(const Decimal& other) const {
  const int scale = std::max(scale_, other.scale_);
  return fromScaled(saturate(upscale(mantissa_, scale_, scale), upscale(other.mantissa_, other.scale_, scale), false),
                    scale);
}

Decimal Decimal::operator-(const Decimal& other) const {
  const int scale = std::max(scale_, other.scale_);
  return fromScaled(saturate(upscale(mantissa_, scale_, scale), upscale(other.mantissa_, other.scale_, scale), true),
                    scale);
}

// Subtracting from zero instead of negating the mantissa lets the smallest 128-bit value saturate
// to the largest.
Decimal Decimal::operator-() const { return Decimal() - *this; }

Decimal Decimal::operator*(const Decimal& other) const {
  int scale = scale_ + other.scale_;
  Int128 m = saturatingMul128(mantissa_, other.mantissa_);
  if (scale > kMaxScale) {
    // Two operands at scale 18 give scale 36, so the 18 surplus digits are rounded off here.
    m = divRound(m, pow10(scale - kMaxScale));
    scale = kMaxScale;
  }
  return fromScaled(m, scale);
}

Decimal Decimal::divided(const Decimal& divisor, int scale) const {
  if (divisor.mantissa_ == 0) return Decimal();
  scale = std::clamp(scale, 0, kMaxScale);
  // value/divisor = (m1/10^s1) / (m2/10^s2); the result's mantissa at `scale`
  // is m1 * 10^(scale - s1 + s2) / m2.
  const int shift = scale - scale_ + divisor.scale_;
  Int128 num = mantissa_;
  Int128 den = divisor.mantissa_;
  // The power of ten goes to whichever side keeps the exponent non-negative. 2 / 3 at scale 2 has
  // shift 2: 200 / 3 is 66 with remainder 2, which rounds to 67, that is 0.67. Rounding 2.50 / 1
  // to scale 0 has shift -2: 250 / 100 gives 3.
  if (shift >= 0) {
    num = saturatingMul128(num, pow10(shift));
  } else {
    den = saturatingMul128(den, pow10(-shift));
  }
  return fromScaled(divRound(num, den), scale);
}

Decimal Decimal::rounded(int places) const {
  places = std::clamp(places, 0, kMaxScale);
  // A value with no more places than asked for is returned as it is, without padding zeros.
  if (places >= scale_) return *this;
  return fromScaled(divRound(mantissa_, pow10(scale_ - places)), places);
}

// Values are compared, not representations: 1.5 and 1.50 both become 150 at scale 2 and are equal.
int Decimal::compare(const Decimal& other) const {
  const int scale = std::max(scale_, other.scale_);
  const Int128 a = upscale(mantissa_, scale_, scale);
  const Int128 b = upscale(other.mantissa_, other.scale_, scale);
  return a < b ? -1 : (a > b ? 1 : 0);
}

double Decimal::toDouble() const { return std::strtod(toString().c_str(), nullptr); }

std::string Decimal::toString() const {
  // The magnitude is taken as unsigned, and adding 1 before negating keeps the smallest mantissa
  // from overflowing.
  UInt128 magnitude =
      mantissa_ < 0 ? static_cast<UInt128>(-(mantissa_ + 1)) + 1 : static_cast<UInt128>(mantissa_);
  // Digits are collected least significant first, then reversed.
  std::string reversed;
  int position = 0;
  // The loop runs past the last nonzero digit until one digit stands before the point. Mantissa 5
  // at scale 2 collects "50.0", which reversed is "0.05".
  do {
    if (scale_ > 0 && position == scale_) reversed.push_back('.');
    reversed.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
    ++position;
  } while (magnitude != 0 || position <= scale_);
  if (mantissa_ < 0) reversed.push_back('-');
  return std::string(reversed.rbegin(), reversed.rend());
}

std::int64_t clampedInteger(const Decimal& value) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const Int128 whole = value.scale() == 0 ? value.mantissa() : divRound(value.mantissa(), pow10(value.scale()));
  if (whole > kMax) return kMax;
  // The lower limit is the mirror of the upper one, so negating the result cannot overflow;
  // INT64_MIN itself comes back as -INT64_MAX.
  if (whole < -static_cast<Int128>(kMax)) return -kMax;
  return static_cast<std::int64_t>(whole);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return a < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t saturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  // A difference overflows only when the signs differ, with zero counting as positive: 0 -
  // INT64_MIN has a = 0 and saturates upward.
  return a < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t saturatingMul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return ((a < 0) != (b < 0)) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t saturatingAbs(std::int64_t value) {
  // Must come before the negation, because -INT64_MIN is signed overflow, which is undefined
  // behaviour.
  if (value == std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::max();
  return value < 0 ? -value : value;
}

}  // namespace quelto
