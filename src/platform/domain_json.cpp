/*
 * Converts domain values to and from JSON through the hooks nlohmann looks up: free functions for
 * the enums, adl_serializer specialisations for the rest. Reads pass through small helpers that
 * raise DecodingError in place of the library's exceptions. Composite values are built from the
 * conversions of their parts, so a ScheduleRule reads its Cadence and LocalDate by the functions
 * here.
 */
#include "platform/domain_json.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "platform/json_integer.h"

namespace quelto {
namespace {

using nlohmann::json;

// Runs `read`, turning the JSON library's own failures (missing key, wrong
// type) into a DecodingError with its description.
template <typename Read>
decltype(auto) decoding(Read&& read) {
  try {
    return read();
  } catch (const json::exception& e) {
    throw DecodingError(e.what());
  }
}

// Returns a reference into `j`, valid only while `j` lives. The lambda spells out its return type
// because a deduced one would copy the value and leave the reference dangling.
const json& requiredKey(const json& j, const char* key) {
  return decoding([&]() -> const json& { return j.at(key); });
}

std::string text(const json& j) {
  return decoding([&] { return j.get<std::string>(); });
}

// A whole number within the 64-bit range; a fraction or a larger number is
// refused rather than truncated or wrapped.
std::int64_t integer(const json& j, const char* key) {
  // Even 3.0 fails here, as the library stores it as a float. 9223372036854775808 passes as an
  // unsigned integer and is left to the range check below.
  if (!j.is_number_integer()) throw DecodingError(std::string("Expected an integer for key ") + key);
  const std::optional<std::int64_t> number = jsonInteger(j);
  if (!number) throw DecodingError(std::string("Number out of range for key ") + key);
  return *number;
}

// find() gives end() for a value that is not an object, so that too reads as none; the
// ScheduleRule reader has already refused such a value through requiredKey.
std::optional<std::int64_t> optionalInteger(const json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return integer(*it, key);
}

template <typename Enum>
Enum rawCase(const json& j, std::optional<Enum> (*fromRaw)(std::string_view), const char* what) {
  const std::string raw = text(j);
  if (auto value = fromRaw(raw)) return *value;
  throw DecodingError(std::string("Invalid ") + what + ": " + raw);
}

}  // namespace

void to_json(json& j, PeriodKind kind) { j = std::string(rawValue(kind)); }
void from_json(const json& j, PeriodKind& kind) { kind = rawCase(j, &periodKindFromRawValue, "period kind"); }
void to_json(json& j, Cadence cadence) { j = std::string(rawValue(cadence)); }
// Cadence bypasses rawCase: ScheduleRule's own parser takes the text and judges it.
void from_json(const json& j, Cadence& cadence) { cadence = ScheduleRule::cadenceFromJsonText(text(j)); }
void to_json(json& j, HabitMeasure measure) { j = std::string(rawValue(measure)); }
void from_json(const json& j, HabitMeasure& measure) {
  measure = rawCase(j, &habitMeasureFromRawValue, "habit measure");
}

}  // namespace quelto

namespace nlohmann {

void adl_serializer<quelto::LocalDate>::to_json(json& j, const quelto::LocalDate& day) { j = day.text(); }

quelto::LocalDate adl_serializer<quelto::LocalDate>::from_json(const json& j) {
  return quelto::LocalDate::fromJsonText(quelto::text(j));
}

void adl_serializer<quelto::DayRange>::to_json(json& j, const quelto::DayRange& range) {
  j = json{{"start", range.start()}, {"end", range.end()}};
}

quelto::DayRange adl_serializer<quelto::DayRange>::from_json(const json& j) {
  // Both days are read before their order is checked.
  const quelto::LocalDate start = quelto::requiredKey(j, "start").get<quelto::LocalDate>();
  const quelto::LocalDate end = quelto::requiredKey(j, "end").get<quelto::LocalDate>();
  return quelto::DayRange::fromDecodedBounds(start, end);
}

void adl_serializer<quelto::ScheduleRule>::to_json(json& j, const quelto::ScheduleRule& rule) {
  j = json{{"cadence", rule.cadence}, {"weekdays", rule.weekdays}, {"effectiveFrom", rule.effectiveFrom}};
  // An absent target leaves its key out instead of writing null.
  if (rule.weeklyTarget) j["weeklyTarget"] = *rule.weeklyTarget;
  if (rule.dayTarget) j["dayTarget"] = *rule.dayTarget;
}

quelto::ScheduleRule adl_serializer<quelto::ScheduleRule>::from_json(const json& j) {
  quelto::ScheduleRule rule;
  rule.cadence = quelto::requiredKey(j, "cadence").get<quelto::Cadence>();
  const json& weekdays = quelto::requiredKey(j, "weekdays");
  // Needed because the library also iterates over a single value: without this check, a bare 3
  // would be read as the list [3].
  if (!weekdays.is_array()) throw quelto::DecodingError("Expected an array for key weekdays");
  for (const json& w : weekdays) rule.weekdays.push_back(quelto::integer(w, "weekdays"));
  rule.effectiveFrom = quelto::requiredKey(j, "effectiveFrom").get<quelto::LocalDate>();
  rule.weeklyTarget = quelto::optionalInteger(j, "weeklyTarget");
  rule.dayTarget = quelto::optionalInteger(j, "dayTarget");
  return rule;
}

}  // namespace nlohmann
