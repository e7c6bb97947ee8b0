#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

class HealthMetric;
class HealthRole;
struct TrackerSpec;

struct HealthLinkFields {
  Uuid id;
  Uuid goalID;
  std::string metricRaw = "steps";
  std::string title;
  std::string roleRaw = "reference";
  std::string aggregationRaw = "sum";
  std::string periodRaw = "day";
  std::string thresholdRaw = "none";
  std::int64_t lowMilli = 0;
  std::int64_t highMilli = 0;
  std::int64_t sortOrder = 0;
  Instant createdAt;

  friend bool operator==(const HealthLinkFields&, const HealthLinkFields&) = default;
};

// The link between one goal and one health metric: the metric, the link's
// title, its role for the goal ("reference", "action" or "result"), the
// period over which daily values combine, how they combine, and for the
// action role a threshold. Stored as raw texts.
class HealthLink final : public RecordOf<HealthLinkFields> {
 public:
  static constexpr std::string_view kTableName = "HealthLink";
  static constexpr std::array<Column<HealthLinkFields>, 12> kColumns{{
      {"id", &HealthLinkFields::id},
      {"goalID", &HealthLinkFields::goalID},
      {"metricRaw", &HealthLinkFields::metricRaw},
      {"title", &HealthLinkFields::title},
      {"roleRaw", &HealthLinkFields::roleRaw},
      {"aggregationRaw", &HealthLinkFields::aggregationRaw},
      {"periodRaw", &HealthLinkFields::periodRaw},
      {"thresholdRaw", &HealthLinkFields::thresholdRaw},
      {"lowMilli", &HealthLinkFields::lowMilli},
      {"highMilli", &HealthLinkFields::highMilli},
      {"sortOrder", &HealthLinkFields::sortOrder},
      {"createdAt", &HealthLinkFields::createdAt},
  }};

  using RecordOf::RecordOf;
  // Elides its title to kMaxTitleLength when a store holds a
  // longer one (another program wrote it): a name no editor lets anyone type
  // costs every screen and reply that shows it. Called on each row a store
  // reads.
  static void fitStored(HealthLinkFields& fields);
  // A link of goal `goalID` to `metric` in `role`, titled with the metric's
  // title in the interface language, combined by average for sleep and by
  // sum otherwise, per day, without threshold.
  HealthLink(const Uuid& id, const Uuid& goalID, HealthMetric metric, HealthRole role, Instant createdAt);

  const Uuid& id() const;
  const Uuid& goalID() const;
  const std::string& metricRaw() const;
  const std::string& title() const;
  const std::string& roleRaw() const;
  const std::string& aggregationRaw() const;
  const std::string& periodRaw() const;
  const std::string& thresholdRaw() const;
  std::int64_t lowMilli() const;
  std::int64_t highMilli() const;
  std::int64_t sortOrder() const;
  Instant createdAt() const;

  void setId(const Uuid& value);
  void setGoalID(const Uuid& value);
  void setMetricRaw(std::string value);
  // Kept on one line (oneLineText).
  void setTitle(std::string value);
  void setRoleRaw(std::string value);
  void setAggregationRaw(std::string value);
  void setPeriodRaw(std::string value);
  void setThresholdRaw(std::string value);
  void setLowMilli(std::int64_t value);
  void setHighMilli(std::int64_t value);
  void setSortOrder(std::int64_t value);
  void setCreatedAt(Instant value);

  // The link's settings as a plan action's: number style; period from
  // `periodRaw` (day for any text but "week" and "month"); aggregation sum
  // for a day period, else `aggregationRaw` or, for a text that names none,
  // average for sleep and sum otherwise; the threshold only for the action
  // role; the bounds as stored; the metric's unit (that of steps for a text
  // that names no metric).
  TrackerSpec spec() const;
  // Writes aggregation, period, threshold and bounds from `spec`; its style
  // and unit are ignored, metric, title, role and order stay.
  void setSpec(const TrackerSpec& spec);
};

}  // namespace quelto
