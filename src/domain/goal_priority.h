#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quelto {

// How important a goal is. Stored by its integer raw value: low 0, medium 1,
// high 2.
class GoalPriority {
 public:
  enum Value : std::uint8_t { low, medium, high };

  constexpr GoalPriority() = default;
  constexpr GoalPriority(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }     // NOLINT(google-explicit-constructor)

  // Every case, in the order low, medium, high.
  static constexpr std::array<GoalPriority, 3> allCases();

  // low for 0, medium for 1, high for 2; none for any other integer,
  // negative ones included.
  static std::optional<GoalPriority> fromRawValue(std::int64_t raw);
  // Like `fromRawValue`, for reading an encoded value: throws DecodingError
  // when `raw` names no case.
  static GoalPriority decode(std::int64_t raw);

  constexpr std::int64_t rawValue() const { return static_cast<std::int64_t>(value_); }
  // The identifier of the case in lists and pickers: its raw value.
  constexpr std::int64_t id() const { return rawValue(); }
  // "Низкий", "Средний", "Высокий", in the interface language.
  std::string title() const;

 private:
  Value value_ = low;
};

constexpr std::array<GoalPriority, 3> GoalPriority::allCases() { return {low, medium, high}; }

}  // namespace quelto

template <>
struct std::hash<quelto::GoalPriority> {
  std::size_t operator()(quelto::GoalPriority p) const noexcept { return std::hash<int>()(static_cast<int>(p)); }
};
