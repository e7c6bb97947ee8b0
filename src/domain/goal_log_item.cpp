/*
 * Orders the log entries of a goal and adds up their values. Sums run in `Decimal` and are clamped
 * to 64 bits only once at the end, so a total that passes the 64-bit limit midway and comes back
 * is still exact, and the order of the items does not matter.
 */
#include "domain/goal_log_item.h"

#include <algorithm>

#include "domain/decimal.h"

namespace quelto {

bool GoalLogItem::precedes(const GoalLogItem& other) const {
  const std::int64_t key = date.dayKey();
  const std::int64_t otherKey = other.date.dayKey();
  if (key != otherKey) return key < otherKey;
  // Entry time breaks ties only within one day, so a value entered late for an earlier day still
  // sorts by its own day.
  return createdAt < other.createdAt;
}

std::vector<GoalLogItem> GoalLogItem::inLogOrder(const std::vector<GoalLogItem>& items) {
  std::vector<GoalLogItem> sorted(items.begin(), items.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const GoalLogItem& a, const GoalLogItem& b) { return a.precedes(b); });
  return sorted;
}

std::int64_t savedTotal(std::int64_t startAmount, const std::vector<GoalLogItem>& items) {
  Decimal sum(startAmount);
  for (const GoalLogItem& item : items) sum += Decimal(item.value);
  return clampedInteger(sum);
}

std::int64_t savedInRange(const DayRange& range, const std::vector<GoalLogItem>& items) {
  Decimal sum;
  for (const GoalLogItem& item : items) {
    if (range.contains(item.date)) sum += Decimal(item.value);
  }
  return clampedInteger(sum);
}

}  // namespace quelto

// Mixes in the fields in a fixed order, with unsigned arithmetic that wraps harmlessly. Whatever
// is hashed here must also take part in `operator==`, so that equal items hash alike.
std::size_t std::hash<quelto::GoalLogItem>::operator()(const quelto::GoalLogItem& item) const noexcept {
  std::size_t h = std::hash<quelto::Uuid>()(item.id);
  h = h * 31 + std::hash<quelto::LocalDate>()(item.date);
  h = h * 31 + std::hash<std::int64_t>()(item.value);
  return h * 31 + std::hash<double>()(item.createdAt.seconds);
}
