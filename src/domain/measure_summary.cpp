#include "domain/measure_summary.h"

#include "domain/decimal.h"
#include "domain/goal_spec.h"

namespace quelto {

namespace {

// a − b, exact, clamped to ±INT64_MAX.
std::int64_t difference(std::int64_t a, std::int64_t b) { return clampedInteger(Decimal(a) - Decimal(b)); }

}  // namespace

MeasureSummary MeasureSummary::fromSpec(const GoalSpec& spec, std::vector<GoalLogItem> items) {
  return {spec.kind, spec.startMilli, spec.goalMilli, spec.direction, std::move(items)};
}

std::optional<GoalLogItem> MeasureSummary::latestItem() const {
  if (items.empty()) return std::nullopt;
  // One pass instead of a sort: among items equal in log order the later one
  // in the list is the last, as the stable sort would place it.
  const GoalLogItem* latest = &items.front();
  for (const GoalLogItem& item : items) {
    if (!item.precedes(*latest)) latest = &item;
  }
  return *latest;
}

std::optional<GoalLogItem> MeasureSummary::previousItem() const {
  if (items.size() < 2) return std::nullopt;
  const auto sorted = GoalLogItem::inLogOrder(items);
  return sorted[sorted.size() - 2];
}

std::optional<std::int64_t> MeasureSummary::lastStepChange() const {
  if (items.size() < 2) return std::nullopt;
  const auto sorted = GoalLogItem::inLogOrder(items);
  return difference(sorted.back().value, sorted[sorted.size() - 2].value);
}

std::int64_t MeasureSummary::requiredChange() const {
  if (kind == GoalKind::target) return difference(goalValue, start);
  // saturatingAbs keeps |INT64_MIN| at INT64_MAX, so the negation is safe too.
  const std::int64_t amount = saturatingAbs(goalValue);
  return direction == ChangeDirection::increase ? amount : -amount;
}

std::optional<double> MeasureSummary::progressFraction() const {
  const auto latest = latestItem();
  if (!latest) return std::nullopt;
  const std::int64_t required = requiredChange();
  if (required == 0) return std::nullopt;
  const double moved = static_cast<double>(static_cast<Int128>(latest->value) - start);
  const double share = moved / static_cast<double>(required);
  if (!(share >= 0)) return 0.0;  // also NaN
  return share > 1.0 ? 1.0 : share;
}

std::optional<std::int64_t> MeasureSummary::weekChange(const LocalDate& today) const {
  const LocalDate first = LocalDate::fromDayNumber(saturatingSub(today.dayNumber(), 6));
  return changeWithinKeys(first.dayKey(), today.dayKey());
}

std::optional<std::int64_t> MeasureSummary::changeInRange(const DayRange& range) const {
  return changeWithinKeys(range.start().dayKey(), range.end().dayKey());
}

std::optional<std::int64_t> MeasureSummary::changeWithinKeys(std::int64_t firstKey, std::int64_t lastKey) const {
  // One pass in list order finds what a walk in log order would: the last
  // item before the range and the first and last inside it (ties keep the
  // list order, as the stable sort does).
  const GoalLogItem* before = nullptr;
  const GoalLogItem* firstInside = nullptr;
  const GoalLogItem* lastInside = nullptr;
  int insideCount = 0;
  for (const GoalLogItem& item : items) {
    const std::int64_t key = item.date.dayKey();
    if (key < firstKey) {
      if (!before || !item.precedes(*before)) before = &item;
    } else if (key <= lastKey) {
      if (!firstInside || item.precedes(*firstInside)) firstInside = &item;
      if (!lastInside || !item.precedes(*lastInside)) lastInside = &item;
      ++insideCount;
    }
  }
  if (!lastInside) return std::nullopt;
  if (before) return difference(lastInside->value, before->value);
  if (insideCount < 2) return std::nullopt;
  return difference(lastInside->value, firstInside->value);
}

std::vector<GoalMilestone> MeasureSummary::milestones() const {
  const std::int64_t required = requiredChange();
  if (required == 0) return {};
  std::vector<GoalMilestone> result;
  for (std::size_t i = 0; i < GoalMilestone::kFractions.size(); ++i) {
    // quarter × required change, rounded half away from zero, exactly:
    // the quarters are k/4, so no floating point is needed for the value.
    const Int128 quarters = static_cast<Int128>(required) * static_cast<Int128>(i + 1);
    const std::int64_t step = clampedInteger(Decimal::fromScaled(quarters * 25, 2));
    result.push_back({GoalMilestone::kFractions[i], std::nullopt, clampedInteger(Decimal(start) + Decimal(step))});
  }
  for (const GoalLogItem& item : GoalLogItem::inLogOrder(items)) {
    // Each measurement stands alone: a later one below a quarter does not
    // undo a quarter already reached.
    const double progress =
        static_cast<double>(static_cast<Int128>(item.value) - start) / static_cast<double>(required);
    for (GoalMilestone& m : result) {
      if (!m.reachedOn && progress >= m.fraction) m.reachedOn = item.date;
    }
  }
  return result;
}

}  // namespace quelto
