#pragma once

#include <optional>
#include <string>

#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "domain/period_kind.h"
#include "domain/tracker_kinds.h"
#include "domain/tracker_spec.h"

namespace quelto {

class HealthLink;

// A health link as the user edits it: bounds stay typed text until the link
// is stored. Fields the role, period or condition hides keep their values,
// so switching back shows them again; `spec` ignores them.
struct HealthLinkDraft {
  std::string title;
  HealthRole role = HealthRole::action;
  PeriodKind period = PeriodKind::day;
  TrackerAggregation aggregation = TrackerAggregation::sum;
  TrackerThreshold threshold = TrackerThreshold::none;
  std::string lowText;
  std::string highText;

  // The proposed draft for a metric the goal does not have yet: an action
  // for the day with the metric's usual bound ("Ходьба", at least 7000 steps).
  static HealthLinkDraft forMetric(HealthMetric metric);
  // The draft of a stored link; a bound of 0 or less reads as empty text.
  static HealthLinkDraft fromLink(const HealthLink& link);

  // What the draft means for `metric`: only an action keeps its condition,
  // a result counts the day's sum, bounds that do not parse count as 0.
  TrackerSpec spec(HealthMetric metric) const;
  // The first problem of the bounds an action's condition uses ("Укажите
  // минимум.", …), in the interface language; none when they are fine.
  std::optional<std::string> thresholdProblem() const;

  friend bool operator==(const HealthLinkDraft&, const HealthLinkDraft&) = default;
};

// The metric a stored link reads as: steps for a text that names none.
HealthMetric healthLinkMetric(const HealthLink& link);

// The notice that this computer has no health data, in the interface language.
std::string noHealthDataNotice();

}  // namespace quelto
