#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace quelto {

// What a progress event marks. Stored and encoded by its raw value, which is
// the case name ("goalAchieved", …, "regularMark").
class ToviEventKind {
 public:
  enum Value : std::uint8_t {
    goalAchieved,
    streakRare,
    milestone,
    streak,
    total,
    maintenance,
    firstGoal,
    firstStep,
    planDone,
    comeback,
    regularMark,
  };

  constexpr ToviEventKind() = default;
  constexpr ToviEventKind(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }      // NOLINT(google-explicit-constructor)

  // Every case, from goalAchieved to regularMark (highest priority first).
  static constexpr std::array<ToviEventKind, 11> allCases();

  // The case whose raw value equals `raw` exactly (case-sensitive); none for
  // any other text.
  static std::optional<ToviEventKind> fromRawValue(std::string_view raw);
  // Like `fromRawValue`, for reading an encoded value: throws DecodingError
  // when `raw` names no case.
  static ToviEventKind decode(std::string_view raw);

  std::string_view rawValue() const;
  // The kind's weight when events compete: goalAchieved 100 … regularMark 10.
  int priority() const;
  // The name of the symbol drawn for the event ("flame.fill").
  std::string_view symbol() const;

 private:
  Value value_ = regularMark;
};

constexpr std::array<ToviEventKind, 11> ToviEventKind::allCases() {
  return {goalAchieved, streakRare, milestone, streak,   total,      maintenance,
          firstGoal,    firstStep,  planDone,  comeback, regularMark};
}

}  // namespace quelto

template <>
struct std::hash<quelto::ToviEventKind> {
  std::size_t operator()(quelto::ToviEventKind k) const noexcept { return std::hash<int>()(static_cast<int>(k)); }
};
