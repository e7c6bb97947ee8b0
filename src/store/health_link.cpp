/*
 * Converts a goal's link to a health metric between its stored raw texts and a TrackerSpec. The
 * constructor and setSpec change the row only through the setters, which hand every value to
 * setField. spec() works its result out afresh on each call and puts a default in place of a text
 * it cannot read, without correcting the stored text. So setSpec followed by spec() need not give
 * back the same settings, since period and role decide which of them count.
 */
#include "store/health_link.h"

#include <utility>

#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "domain/period_kind.h"
#include "domain/text_length.h"
#include "domain/tracker_kinds.h"
#include "domain/tracker_spec.h"
#include "domain/white_space.h"

namespace quelto {

const Uuid& HealthLink::id() const { return fields().id; }
const Uuid& HealthLink::goalID() const { return fields().goalID; }
const std::string& HealthLink::metricRaw() const { return fields().metricRaw; }
const std::string& HealthLink::title() const { return fields().title; }
const std::string& HealthLink::roleRaw() const { return fields().roleRaw; }
const std::string& HealthLink::aggregationRaw() const { return fields().aggregationRaw; }
const std::string& HealthLink::periodRaw() const { return fields().periodRaw; }
const std::string& HealthLink::thresholdRaw() const { return fields().thresholdRaw; }
std::int64_t HealthLink::lowMilli() const { return fields().lowMilli; }
std::int64_t HealthLink::highMilli() const { return fields().highMilli; }
std::int64_t HealthLink::sortOrder() const { return fields().sortOrder; }
Instant HealthLink::createdAt() const { return fields().createdAt; }

void HealthLink::setId(const Uuid& value) { setField(&Fields::id, value); }
void HealthLink::setGoalID(const Uuid& value) { setField(&Fields::goalID, value); }
void HealthLink::setMetricRaw(std::string value) { setField(&Fields::metricRaw, std::move(value)); }
void HealthLink::setTitle(std::string value) { setField(&Fields::title, oneLineText(value)); }
void HealthLink::setRoleRaw(std::string value) { setField(&Fields::roleRaw, std::move(value)); }
void HealthLink::setAggregationRaw(std::string value) { setField(&Fields::aggregationRaw, std::move(value)); }
void HealthLink::setPeriodRaw(std::string value) { setField(&Fields::periodRaw, std::move(value)); }
void HealthLink::setThresholdRaw(std::string value) { setField(&Fields::thresholdRaw, std::move(value)); }
void HealthLink::setLowMilli(std::int64_t value) { setField(&Fields::lowMilli, value); }
void HealthLink::setHighMilli(std::int64_t value) { setField(&Fields::highMilli, value); }
void HealthLink::setSortOrder(std::int64_t value) { setField(&Fields::sortOrder, value); }
void HealthLink::setCreatedAt(Instant value) { setField(&Fields::createdAt, value); }

HealthLink::HealthLink(const Uuid& id, const Uuid& goalID, HealthMetric metric, HealthRole role, Instant createdAt) {
  setCreatedAt(createdAt);
  setId(id);
  setGoalID(goalID);
  setMetricRaw(std::string(metric.rawValue()));
  setTitle(metric.title());
  setRoleRaw(std::string(role.rawValue()));
  // The period keeps its default "day", for which spec() sums in any case. A new sleep link
  // therefore stores "average" but yields a sum until its period becomes a week or month.
  setAggregationRaw(metric == HealthMetric::sleep ? "average" : "sum");
}

TrackerSpec HealthLink::spec() const {
  TrackerSpec spec;
  spec.style = TrackerStyle::number;
  spec.period = periodKindFromRawValue(periodRaw()).value_or(PeriodKind::day);
  const std::optional<HealthMetric> metric = HealthMetric::fromRawValue(metricRaw());
  // The stored aggregation is passed over here, not overwritten, so it takes effect again once the
  // period is longer than a day.
  if (spec.period == PeriodKind::day) {
    spec.aggregation = TrackerAggregation::sum;
  } else {
    // Must agree with the constructor's choice. An unknown metric is an empty optional, which
    // never equals sleep, so it sums.
    const TrackerAggregation fallback =
        metric == HealthMetric::sleep ? TrackerAggregation::average : TrackerAggregation::sum;
    spec.aggregation = trackerAggregationFromRawValue(aggregationRaw()).value_or(fallback);
  }
  // Only an action link is judged against a threshold.
  const bool action = roleRaw() == HealthRole(HealthRole::action).rawValue();
  // A threshold text stored under another role stays in the row and counts again if the role
  // becomes action.
  spec.threshold =
      action ? trackerThresholdFromRawValue(thresholdRaw()).value_or(TrackerThreshold::none) : TrackerThreshold::none;
  // The bounds are copied whatever the threshold came out as, so they can be non-zero beside a
  // threshold of none.
  spec.low = lowMilli();
  spec.high = highMilli();
  spec.unit = metric.value_or(HealthMetric::steps).unit();
  return spec;
}

void HealthLink::setSpec(const TrackerSpec& spec) {
  setAggregationRaw(std::string(rawValue(spec.aggregation)));
  setPeriodRaw(std::string(rawValue(spec.period)));
  // Written for any role, though spec() reports it only for an action link.
  setThresholdRaw(std::string(rawValue(spec.threshold)));
  setLowMilli(spec.low);
  setHighMilli(spec.high);
}

void HealthLink::fitStored(HealthLinkFields& fields) {
  // Works on the bare fields, so unlike setTitle it makes no setField call and does not apply
  // oneLineText.
  elideLongName(fields.title);
}

}  // namespace quelto
