#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelto {

// Whether a change goal's metric must go down or up. Stored by its raw value
// ("decrease", "increase").
class ChangeDirection {
 public:
  enum Value : std::uint8_t { decrease, increase };

  constexpr ChangeDirection() = default;
  constexpr ChangeDirection(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }        // NOLINT(google-explicit-constructor)

  // decrease, then increase.
  static constexpr std::array<ChangeDirection, 2> allCases();

  // The case whose raw value equals `raw` exactly; none for any other text.
  static std::optional<ChangeDirection> fromRawValue(std::string_view raw);

  std::string_view rawValue() const;
  // "Уменьшить" or "Увеличить" in the interface language.
  std::string title() const;

 private:
  Value value_ = decrease;
};

constexpr std::array<ChangeDirection, 2> ChangeDirection::allCases() { return {decrease, increase}; }

}  // namespace quelto

template <>
struct std::hash<quelto::ChangeDirection> {
  std::size_t operator()(quelto::ChangeDirection d) const noexcept { return std::hash<int>()(static_cast<int>(d)); }
};
