#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "domain/day_range.h"
#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

// One logged value of a goal: a measurement (thousandths of the metric's
// unit) for measured goals; for savings goals a contribution, or a
// write-off with a negative value (minor units).
struct GoalLogItem {
  Uuid id;
  LocalDate date;      // the day the value belongs to
  std::int64_t value = 0;
  Instant createdAt;   // when it was entered

  // Log order: by the date's day key, then by `createdAt`, earlier first.
  bool precedes(const GoalLogItem& other) const;

  // A copy of `items` in log order; the sort is stable, so items equal in
  // date and entry time keep their given order. The latest item is the last.
  static std::vector<GoalLogItem> inLogOrder(const std::vector<GoalLogItem>& items);

  friend bool operator==(const GoalLogItem&, const GoalLogItem&) = default;
};

// The saved amount of a savings goal: `startAmount` plus every item's value,
// summed exactly and clamped to ±INT64_MAX (never overflows).
std::int64_t savedTotal(std::int64_t startAmount, const std::vector<GoalLogItem>& items);

// The exact sum of the values of the items dated within `range` (both ends
// included; the start amount is not added), clamped to ±INT64_MAX; 0 when
// none qualifies.
std::int64_t savedInRange(const DayRange& range, const std::vector<GoalLogItem>& items);

}  // namespace quelto

template <>
struct std::hash<quelto::GoalLogItem> {
  std::size_t operator()(const quelto::GoalLogItem& item) const noexcept;
};
