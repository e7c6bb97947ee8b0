/*
 * Reads one named field at a time from a JSON object and throws DecodingError when it does not
 * fit. Lookup comes first: present() folds missing and null into one null pointer, which
 * required() turns into an error and the optional readers into no value. The JSON type is checked
 * before the value is taken, so a mismatch is reported with the key's name and not as the
 * library's own exception.
 */
#include "platform/exchange_json.h"

#include <string>

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "platform/json_integer.h"

namespace quelto::exchange_json {
namespace {

using nlohmann::json;

// Being noreturn, it lets callers use the checked value straight after the test. fail("Missing
// key", "day") reads: Missing key "day".
[[noreturn]] void fail(const char* problem, const char* key) {
  throw DecodingError(std::string(problem) + " \"" + key + "\"");
}

// The value under `key`, or null when the key is missing or holds null.
const json* present(const json& object, const char* key) {
  // A value that is not an object finds nothing and would look like a missing key; requireObject()
  // tells the two apart. The pointer leads into `object`, so it must not outlive it.
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  return &*found;
}

const json& required(const json& object, const char* key) {
  const json* value = present(object, key);
  if (value == nullptr) fail("Missing key", key);
  return *value;
}

Uuid readUuid(const json& value, const char* key) {
  if (!value.is_string()) fail("Expected a UUID text for key", key);
  const auto parsed = Uuid::parse(value.get_ref<const std::string&>());
  if (!parsed) fail("Invalid UUID for key", key);
  return *parsed;
}

LocalDate readLocalDate(const json& value, const char* key) {
  if (!value.is_string()) fail("Expected a day text for key", key);
  return LocalDate::fromJsonText(value.get_ref<const std::string&>());
}

}  // namespace

void requireObject(const json& value, const char* what) {
  if (!value.is_object()) throw DecodingError(std::string(what) + " is not an object");
}

Uuid uuid(const json& object, const char* key) { return readUuid(required(object, key), key); }

// Only a missing or null field gives none; a malformed UUID still throws.
std::optional<Uuid> optionalUuid(const json& object, const char* key) {
  const json* value = present(object, key);
  if (value == nullptr) return std::nullopt;
  return readUuid(*value, key);
}

Instant date(const json& object, const char* key) {
  const json& value = required(object, key);
  // Integers count as numbers too, so 5 and 5.5 are both accepted.
  if (!value.is_number()) fail("Expected a number of seconds for key", key);
  return Instant(value.get<double>());
}

LocalDate localDate(const json& object, const char* key) { return readLocalDate(required(object, key), key); }

std::optional<LocalDate> optionalLocalDate(const json& object, const char* key) {
  const json* value = present(object, key);
  if (value == nullptr) return std::nullopt;
  return readLocalDate(*value, key);
}

std::optional<std::int64_t> optionalInteger(const json& object, const char* key) {
  const json* value = present(object, key);
  if (value == nullptr) return std::nullopt;
  // Floats must get past this check, since 2500.0 is stored as one; text such as "2500" stops
  // here.
  if (!value->is_number()) fail("Expected an integer for key", key);
  // A fraction or an unsigned value beyond INT64_MAX is no count; 2500.0 is 2500.
  const std::optional<std::int64_t> number = jsonWholeNumber(*value);
  if (!number) fail("Expected a whole number within range for key", key);
  return *number;
}

std::string text(const json& object, const char* key) {
  const json& value = required(object, key);
  if (!value.is_string()) fail("Expected a text for key", key);
  return value.get<std::string>();
}

std::optional<bool> optionalBool(const json& object, const char* key) {
  const json* value = present(object, key);
  if (value == nullptr) return std::nullopt;
  // Numbers are not converted: 0 and 1 fail.
  if (!value->is_boolean()) fail("Expected true or false for key", key);
  return value->get<bool>();
}

}  // namespace quelto::exchange_json
