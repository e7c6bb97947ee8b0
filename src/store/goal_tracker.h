#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "domain/instant.h"
#include "domain/tracker_spec.h"
#include "domain/uuid.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

struct GoalTrackerFields {
  Uuid id;
  Uuid goalID;
  std::string title;
  std::string unit;
  std::int64_t sortOrder = 0;
  Instant createdAt;
  std::string styleRaw = "number";
  std::string aggregationRaw = "sum";
  std::string periodRaw = "week";
  std::string thresholdRaw = "none";
  std::int64_t lowMilli = 0;
  std::int64_t highMilli = 0;
  Bytes quickValuesData;

  friend bool operator==(const GoalTrackerFields&, const GoalTrackerFields&) = default;
};

// One plan action of a goal: a small tracker with its way of recording, its
// period, how a period's entries combine, an optional threshold and the
// quick values offered for entering a number. The settings are stored as raw
// texts; any text that names no case reads as its fallback (style number,
// aggregation sum, period week, threshold none).
class GoalTracker final : public RecordOf<GoalTrackerFields> {
 public:
  static constexpr std::string_view kTableName = "GoalTracker";
  static constexpr std::array<Column<GoalTrackerFields>, 13> kColumns{{
      {"id", &GoalTrackerFields::id},
      {"goalID", &GoalTrackerFields::goalID},
      {"title", &GoalTrackerFields::title},
      {"unit", &GoalTrackerFields::unit},
      {"sortOrder", &GoalTrackerFields::sortOrder},
      {"createdAt", &GoalTrackerFields::createdAt},
      {"styleRaw", &GoalTrackerFields::styleRaw},
      {"aggregationRaw", &GoalTrackerFields::aggregationRaw},
      {"periodRaw", &GoalTrackerFields::periodRaw},
      {"thresholdRaw", &GoalTrackerFields::thresholdRaw},
      {"lowMilli", &GoalTrackerFields::lowMilli},
      {"highMilli", &GoalTrackerFields::highMilli},
      {"quickValuesData", &GoalTrackerFields::quickValuesData},
  }};

  using RecordOf::RecordOf;
  // Elides its title to kMaxTitleLength, and its unit to kMaxUnitLength,
  // when a store holds a longer one (another program wrote it): a name no
  // editor lets anyone type costs every screen and reply that shows it.
  // Called on each row a store reads.
  static void fitStored(GoalTrackerFields& fields);
  // An action of goal `goalID` with the default settings: number style,
  // summed per week, no threshold, the unit's default quick values.
  GoalTracker(const Uuid& id, const Uuid& goalID, std::string title, std::string unit, std::int64_t sortOrder,
              Instant createdAt);

  const Uuid& id() const;
  const Uuid& goalID() const;
  const std::string& title() const;
  const std::string& unit() const;
  std::int64_t sortOrder() const;
  Instant createdAt() const;
  const std::string& styleRaw() const;
  const std::string& aggregationRaw() const;
  const std::string& periodRaw() const;
  const std::string& thresholdRaw() const;
  std::int64_t lowMilli() const;
  std::int64_t highMilli() const;
  const Bytes& quickValuesData() const;

  void setId(const Uuid& value);
  void setGoalID(const Uuid& value);
  // The title and unit are kept on one line (oneLineText).
  void setTitle(std::string value);
  void setUnit(std::string value);
  void setSortOrder(std::int64_t value);
  void setCreatedAt(Instant value);
  void setStyleRaw(std::string value);
  void setAggregationRaw(std::string value);
  void setPeriodRaw(std::string value);
  void setThresholdRaw(std::string value);
  void setLowMilli(std::int64_t value);
  void setHighMilli(std::int64_t value);
  void setQuickValuesData(Bytes value);

  // The settings as a TrackerSpec (texts matched exactly; `unit` as stored).
  TrackerSpec spec() const;
  // Writes style, aggregation, period, threshold, bounds and unit from
  // `spec`; title, order and quick values stay.
  void setSpec(const TrackerSpec& spec);
  // The stored quick values in stored order (duplicates and values of zero
  // or below included); when none are stored (or they do not decode), the
  // unit's defaults for the number style and nothing for the others.
  std::vector<std::int64_t> quickValues() const;
  // Stores the values above 0 in their order, duplicates kept.
  void setQuickValues(const std::vector<std::int64_t>& values);
  // The caption of the goal's quick action when it is this action:
  // "Отметить: <title>", "+1: <title>", "Добавить время" for a number
  // in a time unit, otherwise "Записать: <title>".
  std::string quickActionTitle() const;
};

}  // namespace quelto
