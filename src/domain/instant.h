#pragma once

#include <compare>

namespace quelto {

// A point in time: seconds since 2001-01-01 00:00:00 UTC, the reference date
// of every stored and exchanged time.
struct Instant {
  // Seconds between 1970-01-01 and 2001-01-01.
  static constexpr double kReferenceToUnix = 978307200.0;

  double seconds = 0;  // since 2001-01-01 00:00:00 UTC

  constexpr Instant() = default;
  explicit constexpr Instant(double secondsSinceReference) : seconds(secondsSinceReference) {}

  static constexpr Instant fromUnixSeconds(double unixSeconds) { return Instant(unixSeconds - kReferenceToUnix); }
  constexpr double unixSeconds() const { return seconds + kReferenceToUnix; }
  // Milliseconds since 1970, as ICU counts time.
  constexpr double unixMilliseconds() const { return unixSeconds() * 1000.0; }

  constexpr Instant operator+(double delta) const { return Instant(seconds + delta); }
  constexpr Instant operator-(double delta) const { return Instant(seconds - delta); }
  constexpr double operator-(const Instant& other) const { return seconds - other.seconds; }

  friend constexpr bool operator==(const Instant&, const Instant&) = default;
  friend constexpr auto operator<=>(const Instant&, const Instant&) = default;
};

}  // namespace quelto
