#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "domain/change_direction.h"
#include "domain/goal_kind.h"
#include "domain/tracker_spec.h"

namespace quelto {

// A plan action a template suggests; the goal editor makes a plan action of
// it when the person switches it on. `spec.unit` always equals `unit`.
struct SuggestedAction {
  std::string id;  // unique within its template; never shown
  std::string title;
  std::string unit;
  TrackerSpec spec;                       // thresholds in thousandths of the unit
  std::vector<std::int64_t> quickValues;  // thousandths, in display order; may be empty

  friend bool operator==(const SuggestedAction&, const SuggestedAction&) = default;
};

// A ready-made starting point for a new goal, built anew at each call with
// texts in the interface language and the currency of the system's current
// locale (not the interface language's).
struct GoalTemplate {
  std::string id;  // "purchase", "metric", "exam", "project", "custom"
  std::string title;
  std::string symbol;
  std::string summary;
  GoalKind kind;
  std::string sphereRaw;
  std::string titleExample;
  std::string currencyCode;
  std::int64_t targetMinor = 0;  // 0: none
  std::string metricName;
  std::string unit;
  std::int64_t startMilli = 0;
  std::int64_t goalMilli = 0;
  ChangeDirection direction = ChangeDirection::decrease;
  std::vector<std::string> steps;  // taken over by goals of the kind steps only
  std::vector<SuggestedAction> actions;
};

// The five templates in the picker's order: purchase, metric, exam, project, custom.
GoalTemplate purchaseTemplate();
GoalTemplate metricTemplate();
GoalTemplate examTemplate();
GoalTemplate projectTemplate();
GoalTemplate customTemplate();
std::vector<GoalTemplate> goalTemplates();

// `action` of `from` as a goal kept in `currencyCode` gets it: an action that
// counts money in the template's currency (its unit is that currency's symbol)
// counts it in `currencyCode` instead; any other action comes back unchanged.
// Example: the weekly saving of a purchase template built in dollars, for a
// goal in "RUB", has the unit "₽".
SuggestedAction inCurrency(const SuggestedAction& action, const GoalTemplate& from, std::string_view currencyCode);

}  // namespace quelto
