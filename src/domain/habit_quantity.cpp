#include "domain/habit_quantity.h"

#include <algorithm>

#include "domain/localization.h"
#include "domain/money.h"

namespace quelto {

namespace {
constexpr std::int64_t kUnit = 1000;
}  // namespace

std::int64_t HabitQuantity::defaultStep(std::int64_t target, std::int64_t step, bool timed) {
  if (step > 0) return step;
  if (timed) return 5 * kUnit;
  if (target > 0 && target < kUnit) return target;
  if (target <= 20 * kUnit) return kUnit;
  const std::int64_t tenth = target / 10;
  std::int64_t power = 1;
  while (power <= tenth / 10) power *= 10;
  const std::int64_t leading = tenth / power;
  if (leading == 1) return power;
  if (leading <= 4) return power * 2;
  return power * 5;
}

double HabitQuantity::fraction(std::int64_t amount, HabitMeasure measure, std::int64_t target) {
  if (measure == HabitMeasure::check || (measure == HabitMeasure::atMost && target <= 0)) {
    return amount > 0 ? 1.0 : 0.0;
  }
  const std::int64_t divisor = measure == HabitMeasure::atLeast && target < 2 ? 1 : target;
  return std::clamp(static_cast<double>(amount) / static_cast<double>(divisor), 0.0, 1.0);
}

TrackerSpec HabitQuantity::trackerSpec() const {
  return {unit.empty() ? TrackerStyle::counter : TrackerStyle::number,
          TrackerAggregation::sum,
          PeriodKind::day,
          measure == HabitMeasure::atMost ? TrackerThreshold::max : TrackerThreshold::min,
          target,
          target,
          unit};
}

std::string HabitQuantity::targetText() const {
  switch (measure) {
    case HabitMeasure::check:
      return {};
    case HabitMeasure::atLeast:
      return localizedFormat("%@ в день", {trackerSpec().valueText(target)});
    case HabitMeasure::atMost:
      if (target < 1) return localized("Без срывов");
      return localizedFormat("%@ в день", {trackerSpec().thresholdText().value_or(std::string())});
  }
  return {};
}

std::string HabitQuantity::progressText(std::int64_t amount, Minutes minutes) const {
  std::int64_t shown = amount;
  if (timed && minutes == Minutes::whole && amount % kUnit != 0) {
    // Whole minutes only, but a target reached within a started minute is
    // shown exactly rather than a minute short.
    const std::int64_t whole = amount - amount % kUnit;
    shown = whole <= target && target <= amount ? target : whole;
  }
  if (!unit.empty()) {
    return localizedFormat("%@ из %@", {milliValueText(shown, ""), milliValueText(target, unit, AmountPlace::total)});
  }
  return trackerSpec().progressText(shown, target);
}

std::string HabitQuantity::limitStatusText(std::int64_t amount, Minutes minutes) const {
  switch (measure) {
    case HabitMeasure::check:
      return {};
    case HabitMeasure::atLeast:
      return progressText(amount, minutes);
    case HabitMeasure::atMost:
      if (target >= 1) {
        if (amount > target) return localizedFormat("%@ — предел превышен", {progressText(amount, minutes)});
        return progressText(amount, minutes);
      }
      if (amount < 1) return localized("Чистый день");
      return localizedFormat("Срывов: %@", {milliValueText(amount, "")});
  }
  return {};
}

}  // namespace quelto
