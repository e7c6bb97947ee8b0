/*
 * Turns the verdict of a period into one line of text, leaving the formatting of amounts to the
 * spec. The spec has to be the one the period was evaluated with, since its threshold picks the
 * wording and its `low` serves as the target.
 */
#include "domain/tracker_period_result.h"

#include "domain/localization.h"
#include "domain/tracker_spec.h"

namespace quelto {

std::string TrackerPeriodResult::statusText(const TrackerSpec& spec) const {
  if (!value) return localized("Нет данных");
  const bool minimum = spec.threshold == TrackerThreshold::min;
  switch (status) {
    case PlanStatus::noData:
      return localized("Нет данных");
    case PlanStatus::history:
      return spec.valueText(*value);
    case PlanStatus::met:
      return localizedFormat(minimum ? "%@ — порог набран" : "%@ — в пределах", {spec.valueText(*value)});
    case PlanStatus::notMet:
      if (minimum) return spec.progressText(*value, spec.low);
      return localizedFormat("%@ — вне порога", {spec.valueText(*value)});
    case PlanStatus::inProgress:
      // `evaluate` gives this status only below a minimum or below a range's lower end, so `low`
      // is the target in both cases.
      return spec.progressText(*value, spec.low);
    case PlanStatus::preliminary:
      if (withinLimits) return localizedFormat("Предварительно: %@", {spec.valueText(*value)});
      return localizedFormat("Предварительно: %@ — пока вне порога", {spec.valueText(*value)});
  }
  return localized("Нет данных");
}

}  // namespace quelto
