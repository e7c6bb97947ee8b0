#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelto {

// What a health metric linked to a goal does. Stored by its raw value
// ("reference", "action", "result").
class HealthRole {
 public:
  enum Value : std::uint8_t { reference, action, result };

  constexpr HealthRole() = default;
  constexpr HealthRole(Value value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Value() const { return value_; }   // NOLINT(google-explicit-constructor)

  static constexpr std::array<HealthRole, 3> allCases() { return {reference, action, result}; }
  // The role whose raw value equals `raw` exactly; none otherwise.
  static std::optional<HealthRole> fromRawValue(std::string_view raw);

  std::string_view rawValue() const;
  // "Справочно", "Действие плана", "Результат цели" in the interface language.
  std::string title() const;
  // What the role does to the goal, in the interface language.
  std::string explanation() const;

 private:
  Value value_ = reference;
};

}  // namespace quelto

template <>
struct std::hash<quelto::HealthRole> {
  std::size_t operator()(quelto::HealthRole r) const noexcept { return std::hash<int>()(static_cast<int>(r)); }
};
