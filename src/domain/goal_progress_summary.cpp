/*
 * Turns a goal's parameters and log into the texts and share shown for it. `make` picks a builder
 * by kind, or answers directly for a manual goal, where only the achieved mark counts. Savings add
 * the log to the starting amount, while measured goals condense the log into a MeasureSummary and
 * read both the latest item and the share from it. Differences are taken in Decimal and then
 * clamped, because a plain 64-bit subtraction of amounts far apart could overflow.
 */
#include "domain/goal_progress_summary.h"

#include "domain/decimal.h"
#include "domain/localization.h"
#include "domain/measure_summary.h"
#include "domain/money.h"
#include "domain/text_context.h"

namespace quelto {

namespace {

// Once there is at least one step the counts alone decide: 3 of 4 gives 0.75 even when
// `isAchieved` is set. The mark matters only for a goal without steps, which also guards the
// division against zero.
GoalProgressSummary stepsSummary(const GoalSpec& spec) {
  if (spec.stepsTotal >= 1) {
    return {static_cast<double>(spec.stepsDone) / static_cast<double>(spec.stepsTotal),
            localizedFormat("Этапы: %lld из %lld", {spec.stepsDone, spec.stepsTotal}), std::nullopt,
            localizedFormat("%lld/%lld", {spec.stepsDone, spec.stepsTotal})};
  }
  if (spec.isAchieved) return {1.0, localized("Цель достигнута"), std::nullopt, std::nullopt};
  return {std::nullopt, localized("Шагов пока нет"), std::nullopt, std::nullopt};
}

GoalProgressSummary savingsSummary(const GoalSpec& spec, const std::vector<GoalLogItem>& items) {
  const std::int64_t saved = savedTotal(spec.startMinor, items);
  const std::int64_t target = spec.targetMinor;
  const std::string savedText = Money::text(saved, spec.currencyCode);
  GoalProgressSummary summary;
  summary.headline = localizedFormat("%@ из %@", {savedText, Money::text(target, spec.currencyCode)});
  // A target of 0 or less never counts as collected. With target 0 and 500 saved the remainder is
  // -500, which the other branch shows as 0, and `fraction` stays absent.
  if (target > 0 && saved >= target) {
    summary.detail = localized("Сумма собрана");
  } else {
    const std::int64_t remainder = clampedInteger(Decimal(target) - Decimal(saved));
    summary.detail = localizedFormat("Осталось %@", {Money::text(remainder > 0 ? remainder : 0, spec.currencyCode)});
  }
  if (target > 0) {
    const double share = static_cast<double>(saved) / static_cast<double>(target);
    // A negative total gives 0 and an overshoot gives 1: 1500 saved of 1000 is a share of 1.5, cut
    // to 1.
    summary.fraction = !(share >= 0) ? 0.0 : (share > 1.0 ? 1.0 : share);
  }
  summary.value = savedText;
  return summary;
}

GoalProgressSummary measuredSummary(const GoalSpec& spec, const std::vector<GoalLogItem>& items) {
  const MeasureSummary measure = MeasureSummary::fromSpec(spec, items);
  const auto latest = measure.latestItem();
  if (!latest) {
    return {std::nullopt, localized("Нет данных"),
            localizedFormat("Старт: %@", {milliValueText(spec.startMilli, spec.unit)}), std::nullopt};
  }
  const std::string latestText = milliValueText(latest->value, spec.unit);
  GoalProgressSummary summary;
  if (spec.kind == GoalKind::change) {
    // Going from 80000 to 77500 moves -2500. The headline keeps that sign but shows the goal's
    // size without one.
    const std::int64_t moved = clampedInteger(Decimal(latest->value) - Decimal(spec.startMilli));
    summary.headline = localizedFormat("%@ от старта · цель %@", {signedMilliValueText(moved, spec.unit),
                                                                 milliValueText(saturatingAbs(spec.goalMilli), spec.unit)});
  } else {
    summary.headline =
        localizedFormat("%@ из %@", {latestText, milliValueText(spec.goalMilli, spec.unit, AmountPlace::total)});
  }
  const std::string name = spec.metricName.empty() ? localized("Последний замер") : spec.metricName;
  summary.detail = localizedFormat("%@: %@", {name, latestText});
  summary.fraction = measure.progressFraction();
  summary.value = latestText;
  return summary;
}

}  // namespace

GoalProgressSummary GoalProgressSummary::make(const GoalSpec& spec, const std::vector<GoalLogItem>& items) {
  switch (spec.kind) {
    case GoalKind::steps: return stepsSummary(spec);
    case GoalKind::savings: return savingsSummary(spec, items);
    case GoalKind::manual:
      if (spec.isAchieved) return {1.0, localized("Цель достигнута"), std::nullopt,
                localizedInContext("Готово", "goal reached")};
      return {std::nullopt, localized("Результат подтверждается вручную"), std::nullopt, std::nullopt};
    case GoalKind::change:
    case GoalKind::target: return measuredSummary(spec, items);
  }
  return {};
}

}  // namespace quelto
