#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelto {

// How a goal's result is measured. Stored by its raw value, which equals the
// case name ("steps", "savings", "change", "target", "manual").
class GoalKind {
 public:
  enum Value : std::uint8_t { steps, savings, change, target, manual };

  constexpr GoalKind() = default;
  constexpr GoalKind(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; } // NOLINT(google-explicit-constructor)

  // Every case, in the order steps, savings, change, target, manual.
  static constexpr std::array<GoalKind, 5> allCases();

  // The case whose raw value equals `raw` exactly (case-sensitive); none for
  // any other text. Callers choose their own fallback.
  static std::optional<GoalKind> fromRawValue(std::string_view raw);

  std::string_view rawValue() const;
  // "Обязательные этапы", "Накопить сумму", … in the interface language.
  std::string title() const;
  // When a goal of this kind counts as achieved ("Когда накоплена нужная сумма.").
  std::string doneWhenText() const;
  // The action that adds to the goal's log ("Добавить взнос", "Записать
  // замер"); none for steps and manual goals, which have no log.
  std::optional<std::string> logActionTitle() const;
  // True for change and target, whose goals log measurements of a metric.
  constexpr bool isMeasured() const { return value_ == change || value_ == target; }

 private:
  Value value_ = steps;
};

constexpr std::array<GoalKind, 5> GoalKind::allCases() { return {steps, savings, change, target, manual}; }

}  // namespace quelto

template <>
struct std::hash<quelto::GoalKind> {
  std::size_t operator()(quelto::GoalKind k) const noexcept { return std::hash<int>()(static_cast<int>(k)); }
};
