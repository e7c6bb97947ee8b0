#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelto {

// Where a goal stands. Stored by its raw value, which equals the case name
// ("notStarted", "inProgress", "achieved", "paused").
//
// A small value class over an enumeration: `GoalStatus::paused` is a value,
// and a status can be used in a `switch`.
class GoalStatus {
 public:
  enum Value : std::uint8_t { notStarted, inProgress, achieved, paused };

  constexpr GoalStatus() = default;
  constexpr GoalStatus(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }   // NOLINT(google-explicit-constructor)

  // Every case, in the order notStarted, inProgress, achieved, paused.
  static constexpr std::array<GoalStatus, 4> allCases();

  // The case whose raw value equals `raw` exactly (no trimming, case-sensitive);
  // none for any other text.
  static std::optional<GoalStatus> fromRawValue(std::string_view raw);
  // Like `fromRawValue`, for reading an encoded value: throws DecodingError
  // when `raw` names no case.
  static GoalStatus decode(std::string_view raw);

  std::string_view rawValue() const;
  // The identifier of the case in lists and pickers: its raw value.
  std::string_view id() const { return rawValue(); }
  // "Не начато", "В процессе", "Достигнута", "На паузе", in the interface language.
  std::string title() const;
  // The title as it stands inside a sentence ("Статус: в процессе."), as
  // the language's table writes it there: lower case in most languages,
  // German nouns still capitalised ("Status: in Arbeit.").
  std::string titleInSentence() const;

 private:
  Value value_ = notStarted;
};

constexpr std::array<GoalStatus, 4> GoalStatus::allCases() {
  return {notStarted, inProgress, achieved, paused};
}

}  // namespace quelto

template <>
struct std::hash<quelto::GoalStatus> {
  std::size_t operator()(quelto::GoalStatus s) const noexcept { return std::hash<int>()(static_cast<int>(s)); }
};
