#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/period_kind.h"
#include "domain/uuid.h"

namespace quelto {

// The verdict on what a habit owed in one period. Week and month
// obligations are never `skipped`.
enum class ObligationStatus { done, missed, skipped, pending, future };

inline constexpr std::array<ObligationStatus, 5> kAllObligationStatuses = {
    ObligationStatus::done, ObligationStatus::missed, ObligationStatus::skipped, ObligationStatus::pending,
    ObligationStatus::future};

// "done", "missed", "skipped", "pending", "future".
std::string_view rawValue(ObligationStatus status);
// The status whose raw value is exactly `text`; none otherwise.
std::optional<ObligationStatus> obligationStatusFromRawValue(std::string_view text);

// What one habit owed in one period (a day, a week, a month) and how it did.
struct Obligation {
  Uuid habitID;
  PeriodKind unit = PeriodKind::day;
  // The whole period.
  DayRange range;
  ObligationStatus status = ObligationStatus::pending;
  // The earliest counted done day (a day obligation: the day, when done).
  std::optional<LocalDate> completedOn;
  // How many done days the period asks for (1–7).
  std::int64_t target = 1;
  // How many done days were counted (always 0 for a day obligation).
  std::int64_t completed = 0;

  friend bool operator==(const Obligation&, const Obligation&) = default;
};

}  // namespace quelto

template <>
struct std::hash<quelto::Obligation> {
  std::size_t operator()(const quelto::Obligation& obligation) const noexcept;
};
