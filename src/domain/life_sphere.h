#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelto {

// The area of life a goal belongs to. Stored by its raw value, which equals
// the case name ("health", …, "custom").
class LifeSphere {
 public:
  enum Value : std::uint8_t { health, finance, career, growth, relationships, custom };

  constexpr LifeSphere() = default;
  constexpr LifeSphere(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }   // NOLINT(google-explicit-constructor)

  // Every case, from health to custom.
  static constexpr std::array<LifeSphere, 6> allCases();

  // The case whose raw value equals `raw` exactly (no trimming, case-sensitive);
  // none for any other text.
  static std::optional<LifeSphere> fromRawValue(std::string_view raw);
  // Like `fromRawValue`, for reading an encoded value: throws DecodingError
  // when `raw` names no case.
  static LifeSphere decode(std::string_view raw);

  std::string_view rawValue() const;
  // The identifier of the case in lists and pickers: its raw value.
  std::string_view id() const { return rawValue(); }
  // "Здоровье", …, "Своя категория", in the interface language. A goal's own
  // name for its custom sphere is the goal's business, not this title's.
  std::string title() const;

 private:
  Value value_ = health;
};

constexpr std::array<LifeSphere, 6> LifeSphere::allCases() {
  return {health, finance, career, growth, relationships, custom};
}

}  // namespace quelto

template <>
struct std::hash<quelto::LifeSphere> {
  std::size_t operator()(quelto::LifeSphere s) const noexcept { return std::hash<int>()(static_cast<int>(s)); }
};
