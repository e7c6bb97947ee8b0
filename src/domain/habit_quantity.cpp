/*
 * Measures a habit's daily amount against its norm or limit and puts the result into words. The
 * texts build on one another: `limitStatusText` uses `progressText`, which writes the amount
 * through `amountText` when there is a unit and leaves the whole text to the tracker spec when
 * there is none. Amounts stay in thousandths until a text is written.
 */
#include "domain/habit_quantity.h"

#include <algorithm>
#include <cstdio>

#include "domain/decimal.h"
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
  // For a target of 70000 the tenth is 7000, the loop stops at a power of 1000, and the leading
  // digit 7 gives a step of 5000.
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
  // The divisor is at least 1 here: limits of 0 or less were answered above, and a norm below 2 is
  // replaced by 1. An amount of 1500 against 2000 gives 0.75.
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

std::string HabitQuantity::amountText(std::int64_t amount) const {
  if (timed && amount % kUnit != 0) {
    // Thousandths of a minute to the nearest second, halves away from zero,
    // as a timer records them: a timer's 24 min 59 s reads "24:59", never
    // "24,983" here and "24" there.
    const Int128 wide = static_cast<Int128>(amount) * 60;
    // Shifting by 500 before the truncating division does the rounding: 24983 times 60 is 1498980,
    // plus 500 and divided by 1000 makes 1499 seconds, or 24:59. The product is 128 bits wide
    // because 60 times a large amount would not fit in 64.
    const Int128 seconds = (wide >= 0 ? wide + 500 : wide - 500) / 1000;
    if (seconds % 60 != 0) {
      // Minutes stay minutes past the hour ("75:30 из 90 мин"), as the
      // unit beside them says; digits as the live timer line writes them.
      const Int128 whole = seconds < 0 ? -seconds : seconds;
      char buffer[64];
      // The sign is written separately because -30 seconds has 0 whole minutes, which would lose
      // it; the text is "-0:30".
      std::snprintf(buffer, sizeof buffer, "%s%lld:%02lld", seconds < 0 ? "-" : "",
                    static_cast<long long>(whole / 60), static_cast<long long>(whole % 60));
      return buffer;
    }
    // Rounding can land on a whole minute: 29999 becomes 1800 seconds and reads as a plain 30.
    return milliValueText(static_cast<std::int64_t>(seconds / 60 * kUnit), "");
  }
  return milliValueText(amount, "");
}

std::string HabitQuantity::progressText(std::int64_t amount) const {
  if (!unit.empty()) {
    return localizedFormat("%@ из %@", {amountText(amount), milliValueText(target, unit, AmountPlace::total)});
  }
  return trackerSpec().progressText(amount, target);
}

std::string HabitQuantity::limitStatusText(std::int64_t amount) const {
  switch (measure) {
    case HabitMeasure::check:
      return {};
    case HabitMeasure::atLeast:
      return progressText(amount);
    case HabitMeasure::atMost:
      if (target >= 1) {
        // An amount equal to the limit still keeps it; only more than the limit adds the remark.
        if (amount > target) return localizedFormat("%@ — предел превышен", {progressText(amount)});
        return progressText(amount);
      }
      if (amount < 1) return localized("Чистый день");
      return localizedFormat("Срывов: %@", {milliValueText(amount, "")});
  }
  return {};
}

}  // namespace quelto
