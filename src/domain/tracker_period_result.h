#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "domain/day_range.h"
#include "domain/plan_status.h"

namespace quelto {

struct TrackerSpec;

// The verdict of one period of a plan action (built by `TrackerSpec::evaluate`).
struct TrackerPeriodResult {
  DayRange range;                     // the period evaluated
  std::optional<std::int64_t> value;  // aggregated, in thousandths; none without a counted entry
  std::int64_t count = 0;             // counted entries (0 when `value` is none)
  PlanStatus status = PlanStatus::noData;
  bool withinLimits = false;  // the value currently satisfies the threshold
  bool isClosed = false;      // the period ended before today

  // The status line in the interface language: "Нет данных" without a value;
  // otherwise the value as `spec` writes it, with what the status says of it
  // ("… — порог набран", "Предварительно: … — пока вне порога", "2 из 3 раз").
  std::string statusText(const TrackerSpec& spec) const;

  friend bool operator==(const TrackerPeriodResult&, const TrackerPeriodResult&) = default;
};

}  // namespace quelto
