#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/habit_measure.h"
#include "domain/habit_quantity.h"
#include "domain/instant.h"
#include "domain/uuid.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

class DayRange;
class HabitPlan;
class LocalDate;
struct ScheduleRule;

struct HabitFields {
  Uuid id;
  std::string title;
  std::string details;
  std::string category;
  std::string colorName = "gold";
  std::string iconName = "sparkles";
  std::int64_t startKey = 0;
  Bytes rulesData;
  Bytes pausesData;
  std::optional<std::int64_t> archivedFromKey;
  std::int64_t sortOrder = 0;
  bool reminderEnabled = false;
  std::int64_t reminderMinutes = 540;
  std::optional<Uuid> goalID;
  Instant createdAt;
  std::string measureRaw = "check";
  std::string unit;
  std::int64_t stepMilli = 0;
  bool timed = false;
  std::string healthMetricRaw;
  Bytes extraRemindersData;
  bool placeOn = false;
  std::string placeName;
  double placeLatitude = 0;
  double placeLongitude = 0;
  double placeRadius = 150;
  bool placeOnArrive = true;

  friend bool operator==(const HabitFields&, const HabitFields&) = default;
};

// One habit: its name and looks, measure, schedule (rules and pauses as
// JSON), archive day, reminders, goal link and health source. The schedule
// is read as a HabitPlan through the shared plan cache.
//
// Days in the schedule must lie in the years 1900–9999: a rule, pause or
// start outside them could never be read back (one such element empties the
// whole stored list), so the setters refuse them and change nothing.
class Habit final : public RecordOf<HabitFields> {
 public:
  static constexpr std::string_view kTableName = "Habit";
  static constexpr std::array<Column<HabitFields>, 27> kColumns{{
      {"id", &HabitFields::id},
      {"title", &HabitFields::title},
      {"details", &HabitFields::details},
      {"category", &HabitFields::category},
      {"colorName", &HabitFields::colorName},
      {"iconName", &HabitFields::iconName},
      {"startKey", &HabitFields::startKey},
      {"rulesData", &HabitFields::rulesData},
      {"pausesData", &HabitFields::pausesData},
      {"archivedFromKey", &HabitFields::archivedFromKey},
      {"sortOrder", &HabitFields::sortOrder},
      {"reminderEnabled", &HabitFields::reminderEnabled},
      {"reminderMinutes", &HabitFields::reminderMinutes},
      {"goalID", &HabitFields::goalID},
      {"createdAt", &HabitFields::createdAt},
      {"measureRaw", &HabitFields::measureRaw},
      {"unit", &HabitFields::unit},
      {"stepMilli", &HabitFields::stepMilli},
      {"timed", &HabitFields::timed},
      {"healthMetricRaw", &HabitFields::healthMetricRaw},
      {"extraRemindersData", &HabitFields::extraRemindersData},
      {"placeOn", &HabitFields::placeOn},
      {"placeName", &HabitFields::placeName},
      {"placeLatitude", &HabitFields::placeLatitude},
      {"placeLongitude", &HabitFields::placeLongitude},
      {"placeRadius", &HabitFields::placeRadius},
      {"placeOnArrive", &HabitFields::placeOnArrive},
  }};

  using RecordOf::RecordOf;
  // Elides its title and category to kMaxTitleLength, and its unit to
  // kMaxUnitLength, when a store holds a longer one (another program wrote
  // it): a name no editor lets anyone type costs every screen and reply that
  // shows it. Called on each row a store reads.
  static void fitStored(HabitFields& fields);
  // A habit starting on `start` with the single rule `rule`, created at
  // `createdAt`; every other field at its default.
  // Throws std::invalid_argument when `start` or the rule's first day lies
  // outside the years 1900–9999.
  Habit(const Uuid& id, std::string title, LocalDate start, const ScheduleRule& rule, std::int64_t sortOrder,
        Instant createdAt);

  // Whether a day may be stored in a habit's schedule (years 1900–9999).
  static bool isStorableDay(LocalDate day);

  const Uuid& id() const;
  const std::string& title() const;
  const std::string& details() const;
  const std::string& category() const;
  const std::string& colorName() const;
  const std::string& iconName() const;
  std::int64_t startKey() const;
  const Bytes& rulesData() const;
  const Bytes& pausesData() const;
  const std::optional<std::int64_t>& archivedFromKey() const;
  std::int64_t sortOrder() const;
  bool reminderEnabled() const;
  std::int64_t reminderMinutes() const;
  const std::optional<Uuid>& goalID() const;
  Instant createdAt() const;
  const std::string& measureRaw() const;
  const std::string& unit() const;
  std::int64_t stepMilli() const;
  bool timed() const;
  const std::string& healthMetricRaw() const;
  const Bytes& extraRemindersData() const;
  bool placeOn() const;
  const std::string& placeName() const;
  double placeLatitude() const;
  double placeLongitude() const;
  double placeRadius() const;
  bool placeOnArrive() const;

  // The title, category, unit and place name are kept on one line
  // (oneLineText); the details may hold line breaks.
  void setId(const Uuid& value);
  void setTitle(std::string value);
  void setDetails(std::string value);
  void setCategory(std::string value);
  void setColorName(std::string value);
  void setIconName(std::string value);
  // Refuses (returns false, changes nothing) a key that is not a day of the
  // years 1900–9999.
  bool setStartKey(std::int64_t value);
  void setRulesData(Bytes value);
  void setPausesData(Bytes value);
  void setArchivedFromKey(std::optional<std::int64_t> value);
  void setSortOrder(std::int64_t value);
  void setReminderEnabled(bool value);
  void setReminderMinutes(std::int64_t value);
  void setGoalID(std::optional<Uuid> value);
  void setCreatedAt(Instant value);
  void setMeasureRaw(std::string value);
  void setUnit(std::string value);
  void setStepMilli(std::int64_t value);
  void setTimed(bool value);
  void setHealthMetricRaw(std::string value);
  void setExtraRemindersData(Bytes value);
  void setPlaceOn(bool value);
  void setPlaceName(std::string value);
  void setPlaceLatitude(double value);
  void setPlaceLongitude(double value);
  void setPlaceRadius(double value);
  void setPlaceOnArrive(bool value);

  // The stored rules in stored order; empty when `rulesData` does not decode.
  std::vector<ScheduleRule> rules() const;
  // The stored pauses in stored order; empty when `pausesData` does not decode.
  std::vector<DayRange> pauses() const;
  // The archive day; none when not archived or the key is no valid day.
  std::optional<LocalDate> archivedFrom() const;
  // "atLeast" and "atMost" exactly; any other text is check.
  HabitMeasure measure() const;
  // `reminderMinutes` and the extra times (none when they do not decode),
  // without duplicates, ascending.
  std::vector<std::int64_t> reminderTimes() const;
  // The last stored rule; without rules, a daily rule from the start day
  // (1970-01-01 for an invalid start) with no targets.
  ScheduleRule latestRule() const;
  // Whether amounts come from a health source: a metric is named and the
  // measure is an amount.
  bool isHealthFed() const;
  // The habit's schedule, decoded only when a field it depends on changed.
  HabitPlan plan() const;
  // The amount settings on `day`: for a check habit measure check with no
  // target, unit or step; otherwise the plan's day target on that day, the
  // stored step, and for a timed atLeast habit the minutes unit ("мин" in
  // the interface language) in place of `unit`.
  HabitQuantity quantity(LocalDate day) const;

  // Stores the rules sorted by first day (stably). Refuses (returns false,
  // changes nothing) when a rule's first day lies outside 1900–9999.
  bool setRules(const std::vector<ScheduleRule>& rules);
  // Stores the pauses in the given order. Refuses (returns false, changes
  // nothing) when a pause's start or end lies outside 1900–9999.
  bool setPauses(const std::vector<DayRange>& pauses);
  // Stores the day key of `day`, or none.
  void setArchivedFrom(const std::optional<LocalDate>& day);
  // Clamps each time to 0…1439, drops duplicates and sorts; the first becomes
  // `reminderMinutes` (kept when the list is empty), the rest the extra times.
  void setReminderTimes(const std::vector<std::int64_t>& times);
};

}  // namespace quelto
