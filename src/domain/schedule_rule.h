#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "domain/cadence.h"
#include "domain/local_date.h"

namespace quelto {

// One rule of a habit's schedule, in force from `effectiveFrom` until the
// next rule takes over.
struct ScheduleRule {
  Cadence cadence = Cadence::daily;
  // ISO weekdays (1 = Monday … 7 = Sunday) of a `weekdays` rule, in the
  // stored order; ignored by the other cadences.
  std::vector<std::int64_t> weekdays;
  // The first day on which the rule applies.
  LocalDate effectiveFrom;
  // For `weekly`: how many done days a week asks for.
  std::optional<std::int64_t> weeklyTarget;
  // The day's norm (atLeast) or limit (atMost) in thousandths of the unit.
  std::optional<std::int64_t> dayTarget;

  // Whether the rule asks for the habit on that very day: always for
  // `daily`, on a listed weekday for `weekdays` (an empty list schedules no
  // day), never for `weekly` and `monthly`, which have no fixed day.
  bool isScheduled(LocalDate day) const;

  // The cadence of a stored rule.
  // Throws DecodingError("Invalid cadence: " + text) for any text other than
  // the four raw values.
  static Cadence cadenceFromJsonText(std::string_view text);

  friend bool operator==(const ScheduleRule&, const ScheduleRule&) = default;
};

}  // namespace quelto

template <>
struct std::hash<quelto::ScheduleRule> {
  std::size_t operator()(const quelto::ScheduleRule& rule) const noexcept;
};
