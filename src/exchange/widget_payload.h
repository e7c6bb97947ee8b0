#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/instant.h"
#include "domain/mark_version.h"
#include "domain/uuid.h"
#include "exchange/widget_tovi_pose.h"

namespace quelto {

// The records of "widget-goals.json", the file through which the
// application hands its data to any widget. Dates are seconds since 2001 as
// numbers (whole values without a fraction), identifiers upper-case UUID
// texts, amounts thousandths; an optional field without a value is left
// out, never written as null.

// A goal's state: now, or as it will be after its quick action.
struct WidgetGoalState {
  std::optional<double> fraction;
  std::string headline;
  std::optional<std::string> value;
  WidgetToviPose pose = WidgetToviPose::idle;
  bool hatTrick = false;
  std::optional<std::string> nextStep;

  friend bool operator==(const WidgetGoalState&, const WidgetGoalState&) = default;
};

// The quick action of a goal widget.
struct WidgetAction {
  enum class Kind { habit, check, step, result, number, counter };
  static constexpr std::array<Kind, 6> kAllKinds{Kind::habit,  Kind::check,  Kind::step,
                                                 Kind::result, Kind::number, Kind::counter};

  Kind kind = Kind::habit;
  std::optional<Uuid> targetID;
  std::string label;
  bool doneNow = false;
  std::vector<Uuid> logIDs;
  std::optional<WidgetGoalState> flipped;

  // Whether pressing it toggles a done state ("habit", "check", "step").
  static bool togglesDone(Kind kind) { return kind == Kind::habit || kind == Kind::check || kind == Kind::step; }

  friend bool operator==(const WidgetAction&, const WidgetAction&) = default;
};
std::string_view rawValue(WidgetAction::Kind kind);

// One goal of the goal widgets.
struct WidgetGoal {
  Uuid id;
  std::string title;
  std::string sphere;
  std::string kind;
  std::optional<double> fraction;
  std::string headline;
  std::optional<std::string> value;
  std::optional<std::string> caption;
  bool hasPhoto = false;
  bool paused = false;
  bool achieved = false;
  std::optional<WidgetGoalState> current;
  std::optional<WidgetAction> action;
  bool sport = false;
  std::optional<std::string> sphereKey;

  friend bool operator==(const WidgetGoal&, const WidgetGoal&) = default;
};

// One habit of a day list.
struct WidgetDayHabit {
  enum class State { done, pending, skipped };
  // The period a week or month habit is counted in.
  struct Span {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t target = 0;
    std::vector<std::int64_t> marked;

    friend bool operator==(const Span&, const Span&) = default;
  };

  Uuid id;
  std::string title;
  std::string icon;
  std::string color;
  State state = State::pending;
  // "day", "week" or "month".
  std::string unit = "day";
  std::optional<std::string> measure;
  std::optional<std::int64_t> target;
  std::optional<std::int64_t> amount;
  std::optional<std::string> measureUnit;
  std::optional<std::int64_t> step;
  bool timed = false;
  bool automatic = false;
  std::optional<Span> span;
  std::optional<MarkVersion> stamp;

  friend bool operator==(const WidgetDayHabit&, const WidgetDayHabit&) = default;
};
std::string_view rawValue(WidgetDayHabit::State state);

// The habits shown for one day.
struct WidgetDayList {
  std::int64_t dayKey = 0;
  std::vector<WidgetDayHabit> habits;
  std::int64_t done = 0;
  std::int64_t planned = 0;

  friend bool operator==(const WidgetDayList&, const WidgetDayList&) = default;
};

// The whole file.
struct WidgetPayload {
  static constexpr std::int64_t kVersion = 1;

  Instant generatedAt;
  std::vector<WidgetGoal> goals;
  std::int64_t dayKey = 0;
  std::string timeZoneID;
  bool toviEnabled = true;
  std::vector<Uuid> processed;
  // The mascot's records in their own JSON forms, as the mascot writes
  // them; none leaves the key out.
  std::optional<nlohmann::json> toviSleep;
  std::optional<Instant> toviLastAction;
  std::optional<nlohmann::json> toviRating;
  std::optional<nlohmann::json> toviLooks;
  std::string language;
  bool demo = false;
  std::vector<WidgetDayList> days;
};

// The file's name in the shared container.
inline constexpr std::string_view kWidgetPayloadFileName = "widget-goals.json";

// The compact JSON text of the file; none when a date or fraction is no
// finite number (JSON cannot hold it), so the old file stays.
std::optional<std::string> encodeWidgetPayload(const WidgetPayload& payload);

}  // namespace quelto
