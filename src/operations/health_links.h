#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "domain/health_day_value.h"
#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "domain/uuid.h"

namespace quelto {

class DataServices;
class Goal;
class HealthLink;
class ModelContext;
class Settings;
struct TrackerSpec;

// A goal's links to health metrics and the goal logs derived from them. A
// result link turns each stored day of its metric (`HealthDay` rows, which
// this program never creates) into one goal log marked "health"; the other
// roles derive nothing. Main thread only. Fetches see unsaved rows; a metric
// text that names no metric counts as steps when links are matched.

// The prefix of the settings that note when a metric was last updated;
// the metric's raw value follows ("healthUpdated.sleep").
inline constexpr std::string_view kHealthUpdatedPrefix = "healthUpdated.";

// The goal's links by ascending sort order.
std::vector<std::shared_ptr<HealthLink>> fetchHealthLinks(const Uuid& goalID, const ModelContext& context);

// Every stored day of `metric`, by ascending day key (a key that is no day
// reads as 1970-01-01).
std::vector<HealthDayValue> fetchHealthDays(HealthMetric metric, const ModelContext& context);

// Why `metric` cannot be `goal`'s result, in the interface language, or none:
// only goals reaching or changing a value take one; a unit set on the goal
// must name the metric's unit (case aside, in any interface language, so a
// unit written under another language still matches); and `links` may hold
// no result link of another metric.
std::optional<std::string> validateHealthLink(HealthMetric metric, const Goal& goal,
                                              const std::vector<std::shared_ptr<HealthLink>>& links);

// Whether any of `others` is a result link, whatever its metric.
bool hasOtherResultLink(const std::vector<std::shared_ptr<HealthLink>>& others);

// Creates the goal's link to `metric`, or updates the one it has: role,
// title (trimmed; the metric's title when blank) and `spec`. A result role
// that fails validation is stored as reference. A result link gives an
// empty goal unit and metric name the metric's; another role drops the
// link's derived logs. Re-derives every result link and saves. Returns the
// link, or null when the save failed (rolled back and reported).
// `edited`, when given and still one of the goal's links, is the link
// updated, found by identity: another link of the goal that reads as the
// same metric is never written over, and the result check looks at every
// link but the edited one (any other result link, of any metric, keeps
// the edited one from becoming a second result).
std::shared_ptr<HealthLink> saveHealthLink(Goal& goal, HealthMetric metric, HealthRole role, std::string_view title,
                                           const TrackerSpec& spec, ModelContext& context, DataServices& services,
                                           const std::shared_ptr<HealthLink>& edited = nullptr);

// Deletes the link with its derived logs, prunes the metrics no other link
// uses and saves. Returns whether the save succeeded.
bool deleteHealthLink(const std::shared_ptr<HealthLink>& link, ModelContext& context, DataServices& services);

// Deletes every goal log derived from the link `linkID`. Does not save.
void deleteDerivedHealthLogs(const Uuid& linkID, ModelContext& context);

// Brings the derived logs of every result link in step with the stored days
// of its metric: one log per day, its value the day's; logs of days no
// longer stored go. Changed logs keep their note and creation time. Does
// not save.
void deriveHealthLogs(ModelContext& context);

// Deletes the stored days of each of the metrics steps, sleep, activeEnergy
// and dietaryEnergy that no link uses any more, the links `leaveOut` not
// counted. Does not save. Returns the names of those metrics'
// "healthUpdated." settings, for the caller to remove once the save has
// succeeded (a rolled-back deletion must keep them).
std::vector<std::string> pruneHealthMetrics(ModelContext& context, const std::unordered_set<Uuid>& leaveOut);

// Removes the settings `pruneHealthMetrics` named.
void removeSettings(Settings& settings, const std::vector<std::string>& names);

}  // namespace quelto
