/*
 * Judges the entries of one period against a threshold and words the amounts, thresholds and
 * captions shown for it. `evaluate` filters the entries by day, hands the rest to `aggregate` and
 * compares the resulting number with the bounds; the text methods format such numbers. Amounts
 * pass between the methods as integer thousandths, so 2500 means two and a half, and the style
 * decides whether they read as an amount with a unit or as a number of times.
 */
#include "domain/tracker_spec.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "domain/decimal.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/number_pieces.h"
#include "domain/unit_words.h"

namespace quelto {

namespace {

constexpr std::int64_t kUnit = 1000;

bool isWhole(std::int64_t value) { return value % kUnit == 0; }

PlanStatus openOrClosed(bool closed, PlanStatus whenClosed, PlanStatus whenOpen) {
  return closed ? whenClosed : whenOpen;
}

}  // namespace

TrackerPeriodResult TrackerSpec::evaluate(std::span<const TrackerEntry> entries, const DayRange& range,
                                          LocalDate today) const {
  std::vector<TrackerEntry> counted;
  for (const auto& entry : entries) {
    if (range.contains(entry.date) && entry.date <= today) counted.push_back(entry);
  }
  // The initializers follow the field order of `TrackerPeriodResult`; count 0 and `noData` stand
  // until a value exists. On its end day the period is still open, and it closes the day after.
  TrackerPeriodResult result{range, aggregate(counted), 0, PlanStatus::noData, false, range.end() < today};
  if (!result.value) return result;
  result.count = static_cast<std::int64_t>(counted.size());

  const std::int64_t value = *result.value;
  const bool closed = result.isClosed;
  switch (threshold) {
    case TrackerThreshold::none:
      result.withinLimits = true;
      result.status = PlanStatus::history;
      break;
    case TrackerThreshold::min:
      result.withinLimits = value >= low;
      // With `low` 3000 and a value of 2000, an open period is in progress and a closed one is not
      // met.
      result.status = result.withinLimits ? PlanStatus::met : openOrClosed(closed, PlanStatus::notMet, PlanStatus::inProgress);
      break;
    case TrackerThreshold::max:
      result.withinLimits = value <= high;
      // Later entries may still change the value, so an open period stays preliminary even when
      // `withinLimits` is already false; `statusText` words the two cases differently.
      result.status = openOrClosed(closed, result.withinLimits ? PlanStatus::met : PlanStatus::notMet,
                                   PlanStatus::preliminary);
      break;
    case TrackerThreshold::range: {
      result.withinLimits = low <= value && value <= high;
      // Below the lower end a count or sum can still grow into the range,
      // while an average or last measurement may move either way.
      const bool measured = style == TrackerStyle::number &&
                            (aggregation == TrackerAggregation::average || aggregation == TrackerAggregation::last);
      // In an open period with a range of 3000 to 5000, a count of 2000 is in progress, while an
      // average of 2000 or a count of 4000 or 6000 is preliminary.
      const PlanStatus openStatus =
          value < low && !measured ? PlanStatus::inProgress : PlanStatus::preliminary;
      result.status = openOrClosed(closed, result.withinLimits ? PlanStatus::met : PlanStatus::notMet, openStatus);
      break;
    }
  }
  return result;
}

std::optional<std::int64_t> TrackerSpec::aggregate(std::span<const TrackerEntry> counted) const {
  if (counted.empty()) return std::nullopt;
  const auto count = static_cast<std::int64_t>(counted.size());
  if (style != TrackerStyle::number || aggregation == TrackerAggregation::count) {
    // The entries' own values play no part here: three marks give 3000, which compares directly
    // with a `low` of 3000.
    return saturatingMul(count, kUnit);
  }
  if (aggregation == TrackerAggregation::last) {
    const TrackerEntry* latest = &counted.front();
    for (const auto& entry : counted) {
      if (entry.date > latest->date || (entry.date == latest->date && entry.createdAt > latest->createdAt)) {
        latest = &entry;
      }
    }
    return latest->value;
  }
  // Summing in Decimal keeps a large total from overflowing on the way; only the finished result
  // is clamped. `count` cannot be zero in the division, since an empty list has already returned.
  Decimal sum;
  for (const auto& entry : counted) sum += Decimal(entry.value);
  if (aggregation == TrackerAggregation::average) return clampedInteger(sum.divided(Decimal(count)));
  return clampedInteger(sum);
}

bool TrackerSpec::isAdditive() const {
  return aggregation == TrackerAggregation::sum || aggregation == TrackerAggregation::count ||
         style != TrackerStyle::number;
}

std::string TrackerSpec::valueText(std::int64_t value) const {
  if (style == TrackerStyle::number) {
    if (!isTimeUnit(unit) || isWhole(value)) return unitValueText(value, unit);
    // Fractional hours become whole minutes: 1500 gives 90, shown as 1 hour 30 minutes. Rounding
    // can land on a full hour, as 1999 gives 119.94 and then 120, so the remainder is tested again
    // and the minutes are left out.
    const auto minutes = static_cast<std::int64_t>(std::round(static_cast<double>(value) * 60.0 / 1000.0));
    if (minutes % 60 != 0) return localizedFormat("%lld ч %lld мин", {minutes / 60, minutes % 60});
    return localizedFormat("%lld ч", {minutes / 60});
  }
  // A fraction takes its own phrase: 2500 uses the "раза" form, while 3000 is passed on as the
  // whole number 3.
  if (!isWhole(value)) return localizedFormat("%@ раза", {milliValueText(value, "")});
  return localizedFormat("%lld раз", {value / kUnit});
}

std::string TrackerSpec::progressText(std::int64_t done, std::int64_t target) const {
  if (style == TrackerStyle::number) {
    return localizedFormat("%@ из %@", {valueText(done), unitValueText(target, unit, false, AmountPlace::total)});
  }
  const std::string doneText = milliValueText(done, "");
  // The noun follows the target, so the target alone picks the phrase; `done` may be fractional in
  // either one.
  if (!isWhole(target)) return localizedFormat("%@ из %@ раза", {doneText, milliValueText(target, "")});
  return localizedFormat("%@ из %lld раз", {doneText, target / kUnit});
}

std::optional<std::string> TrackerSpec::thresholdText() const {
  const bool number = style == TrackerStyle::number;
  switch (threshold) {
    case TrackerThreshold::none:
      return std::nullopt;
    case TrackerThreshold::min:
      if (number) return localizedFormat("не меньше %@", {unitValueText(low, unit, false, AmountPlace::bound)});
      if (!isWhole(low)) return localizedFormat("не меньше %@ раза", {milliValueText(low, "")});
      return localizedFormat("не меньше %lld раз", {low / kUnit});
    case TrackerThreshold::max:
      if (number) return localizedFormat("не больше %@", {unitValueText(high, unit, false, AmountPlace::bound)});
      if (!isWhole(high)) return localizedFormat("не больше %@ раза", {milliValueText(high, "")});
      return localizedFormat("не больше %lld раз", {high / kUnit});
    case TrackerThreshold::range: {
      const std::string lowText = milliValueText(low, "");
      const bool money = std::any_of(Money::currencies().begin(), Money::currencies().end(),
                                     [this](const MoneyCurrency& entry) { return entry.symbol == unit; });
      // Money is written with its symbol at both ends ("от $10 до $50"),
      // another unit once, after the second number.
      if (number && money) return localizedFormat("от %@ до %@", {unitValueText(low, unit), unitValueText(high, unit)});
      if (number) return localizedFormat("от %@ до %@", {lowText, milliValueText(high, unit, AmountPlace::rangeEnd)});
      // Here too the noun follows the second number, so only `high` decides: a range of 1500 to
      // 3000 takes the whole-number form below.
      if (!isWhole(high)) return localizedFormat("от %@ до %@ раза", {lowText, milliValueText(high, "")});
      return localizedFormat("от %@ до %lld раз", {lowText, high / kUnit});
    }
  }
  return std::nullopt;
}

std::string TrackerSpec::perPeriodText() const {
  switch (period) {
    case PeriodKind::day:
      return localized("в день");
    case PeriodKind::week:
      return localized("в неделю");
    case PeriodKind::month:
      return localized("в месяц");
  }
  return localized("в день");
}

std::string TrackerSpec::aggregationCaption() const {
  if (style != TrackerStyle::number) return perPeriodText();
  // Index into the phrase arrays below, which must stay in the order day, week, month. They hold
  // whole phrases because each is looked up as one text.
  const int column = period == PeriodKind::day ? 0 : period == PeriodKind::week ? 1 : 2;
  switch (aggregation) {
    case TrackerAggregation::sum:
      return perPeriodText();
    case TrackerAggregation::average: {
      const char* const texts[] = {"среднее за день", "среднее за неделю", "среднее за месяц"};
      return localized(texts[column]);
    }
    case TrackerAggregation::count: {
      const char* const texts[] = {"записей за день", "записей за неделю", "записей за месяц"};
      return localized(texts[column]);
    }
    case TrackerAggregation::last: {
      const char* const texts[] = {"последнее за день", "последнее за неделю", "последнее за месяц"};
      return localized(texts[column]);
    }
  }
  return perPeriodText();
}

}  // namespace quelto
