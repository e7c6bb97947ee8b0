#pragma once

#include <nlohmann/json_fwd.hpp>

#include "domain/cadence.h"
#include "domain/day_range.h"
#include "domain/habit_measure.h"
#include "domain/local_date.h"
#include "domain/period_kind.h"
#include "domain/schedule_rule.h"

// JSON forms of the domain's values. Every decoding failure is thrown as a
// DecodingError: the value's own message where it has one ("Неверная дата: …",
// "Invalid date range"), otherwise the JSON library's description of the
// missing key or wrong type.
//
// Use through nlohmann's conversions: `json(day)`, `j.get<DayRange>()`.

namespace quelto {

// PeriodKind, Cadence and HabitMeasure are their raw values; any other text
// fails with "Invalid period kind: x", "Invalid cadence: x" or
// "Invalid habit measure: x".
void to_json(nlohmann::json& j, PeriodKind kind);
void from_json(const nlohmann::json& j, PeriodKind& kind);
void to_json(nlohmann::json& j, Cadence cadence);
void from_json(const nlohmann::json& j, Cadence& cadence);
void to_json(nlohmann::json& j, HabitMeasure measure);
void from_json(const nlohmann::json& j, HabitMeasure& measure);

}  // namespace quelto

namespace nlohmann {

// One text "yyyy-mm-dd", read by `LocalDate::fromJsonText`.
template <>
struct adl_serializer<quelto::LocalDate> {
  static void to_json(json& j, const quelto::LocalDate& day);
  static quelto::LocalDate from_json(const json& j);
};

// {"start": day, "end": day}; an end before the start fails with
// "Invalid date range".
template <>
struct adl_serializer<quelto::DayRange> {
  static void to_json(json& j, const quelto::DayRange& range);
  static quelto::DayRange from_json(const json& j);
};

// {"cadence", "weekdays", "effectiveFrom", "weeklyTarget", "dayTarget"}; the
// last two are written only when present and read as none when missing or
// null. Integers must be whole numbers within 64 bits.
template <>
struct adl_serializer<quelto::ScheduleRule> {
  static void to_json(json& j, const quelto::ScheduleRule& rule);
  static quelto::ScheduleRule from_json(const json& j);
};

}  // namespace nlohmann
