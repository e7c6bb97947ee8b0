/*
 * Turns a health link into an editable draft and a draft into a TrackerSpec. Drafts start from a
 * metric's proposal or from a stored link; `thresholdProblem` judges the typed bounds and `spec`
 * converts them. Both directions use thousandths with three decimals, so a bound keeps its scale
 * on the way through the text. `spec` refuses nothing, so a caller that wants bad bounds rejected
 * has to ask `thresholdProblem` first.
 */
#include "ui/goals/editor/health_link_draft.h"

#include "domain/localization.h"
#include "domain/money.h"
#include "store/health_link.h"

namespace quelto {

namespace {

// The proposed bound of each metric, in thousandths of its unit.
std::int64_t proposedBound(HealthMetric metric) {
  // Divide by 1000 to read a value: 7'000'000 is 7000 steps, while sleep's 7'000 is 7.
  switch (metric) {
    case HealthMetric::steps: return 7'000'000;
    case HealthMetric::sleep: return 7'000;
    case HealthMetric::activeEnergy: return 400'000;
    case HealthMetric::dietaryEnergy: return 2'000'000;
    case HealthMetric::exerciseMinutes: return 30'000;
    case HealthMetric::standHours: return 12'000;
    case HealthMetric::walkRunDistance: return 5'000;
    case HealthMetric::cyclingDistance: return 10'000;
    case HealthMetric::swimDistance: return 500'000;
    case HealthMetric::flights: return 10'000;
    case HealthMetric::water: return 2'000'000;
    case HealthMetric::mindfulMinutes: return 10'000;
    case HealthMetric::daylight: return 30'000;
    case HealthMetric::toothbrushing: return 2'000;
    case HealthMetric::workoutMinutes: return 30'000;
    case HealthMetric::workoutCount: return 1'000;
    case HealthMetric::caffeine: return 400'000;
    case HealthMetric::alcohol: return 0;
    case HealthMetric::sugar: return 50'000;
  }
  return 0;
}

// Reads typed text as thousandths, so "7" gives 7000. Text that does not parse gives none, and the
// callers decide what that means: `spec` takes 0, `thresholdProblem` reports it.
std::optional<std::int64_t> bound(const std::string& text) { return Money::parseMinor(text, 3); }

std::string boundText(std::int64_t milli) { return milli > 0 ? milliNumberText(milli, 3) : std::string(); }

}  // namespace

HealthLinkDraft HealthLinkDraft::forMetric(HealthMetric metric) {
  HealthLinkDraft draft;
  draft.title = metric == HealthMetric::steps ? localized("Ходьба") : metric.title();
  draft.role = HealthRole::action;
  draft.period = PeriodKind::day;
  // The average for sleep has no effect while the period is a day, since `spec` then forces the
  // sum. It is kept here so that it applies once the user picks another period.
  draft.aggregation = metric == HealthMetric::sleep ? TrackerAggregation::average : TrackerAggregation::sum;
  // Written without `boundText`, which would turn the proposed 0 for alcohol into an empty field.
  const std::string proposed = milliNumberText(proposedBound(metric), 3);
  // Dietary energy is proposed as an upper limit, 2000 at most; every other metric gets its bound
  // as a minimum.
  if (metric == HealthMetric::dietaryEnergy) {
    draft.threshold = TrackerThreshold::max;
    draft.highText = proposed;
  } else {
    draft.threshold = TrackerThreshold::min;
    draft.lowText = proposed;
  }
  return draft;
}

HealthLinkDraft HealthLinkDraft::fromLink(const HealthLink& link) {
  HealthLinkDraft draft;
  draft.title = link.title();
  // An unknown role becomes a reference, for which `spec` drops the condition, so such a link is
  // not treated as an action.
  draft.role = HealthRole::fromRawValue(link.roleRaw()).value_or(HealthRole::reference);
  const TrackerSpec stored = link.spec();
  draft.period = stored.period;
  draft.aggregation = stored.aggregation;
  draft.threshold = trackerThresholdFromRawValue(link.thresholdRaw()).value_or(TrackerThreshold::none);
  draft.lowText = boundText(link.lowMilli());
  draft.highText = boundText(link.highMilli());
  return draft;
}

TrackerSpec HealthLinkDraft::spec(HealthMetric metric) const {
  TrackerSpec spec;
  spec.style = TrackerStyle::number;
  // The period is settled first because the next line depends on the settled value, not the
  // draft's. A result whose draft still holds another period and an average comes out as day and
  // sum.
  spec.period = role == HealthRole::result ? PeriodKind::day : period;
  spec.aggregation = spec.period == PeriodKind::day ? TrackerAggregation::sum : aggregation;
  spec.threshold = role == HealthRole::action ? threshold : TrackerThreshold::none;
  // Only the bounds the condition uses are read. With a maximum chosen, text left in `lowText`
  // from an earlier choice does not reach the spec.
  if (spec.threshold == TrackerThreshold::min || spec.threshold == TrackerThreshold::range) {
    spec.low = bound(lowText).value_or(0);
  }
  if (spec.threshold == TrackerThreshold::max || spec.threshold == TrackerThreshold::range) {
    spec.high = bound(highText).value_or(0);
  }
  spec.unit = metric.unit();
  return spec;
}

std::optional<std::string> HealthLinkDraft::thresholdProblem() const {
  if (role != HealthRole::action) return std::nullopt;
  const auto low = bound(lowText);
  const auto high = bound(highText);
  switch (threshold) {
    case TrackerThreshold::none:
      return std::nullopt;
    case TrackerThreshold::min:
      if (!low) return localized("Укажите минимум.");
      return std::nullopt;
    case TrackerThreshold::max:
      if (!high) return localized("Укажите максимум.");
      return std::nullopt;
    case TrackerThreshold::range:
      if (!low || !high) return localized("Укажите обе границы.");
      // The parsed numbers are compared, not the texts: 8 to 7 is refused as 7000 < 8000, while
      // equal bounds such as 7 to 7 pass.
      if (*high < *low) return localized("Нижняя граница больше верхней.");
      return std::nullopt;
  }
  return std::nullopt;
}

HealthMetric healthLinkMetric(const HealthLink& link) {
  return HealthMetric::fromRawValue(link.metricRaw()).value_or(HealthMetric::steps);
}

std::string noHealthDataNotice() {
  return localized("На этом компьютере данных «Здоровья» нет, и показатель здесь не обновляется. Записи можно вести "
                   "вручную.");
}

}  // namespace quelto
