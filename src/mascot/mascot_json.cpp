/*
 * Converts between stored bytes and JSON and reads typed members out of objects. The typed readers
 * go through jsonMember, which turns a non-object or an absent key into a null pointer, and they
 * test the value's kind before converting it, so a mismatch ends as none and not as an exception.
 */
#include "mascot/mascot_json.h"

#include <cmath>

#include "platform/json_integer.h"

namespace quelto {

std::optional<nlohmann::json> parseJsonBytes(const SettingBytes& bytes) {
  // With exceptions off, malformed text comes back as a discarded value, which has to be caught
  // before anyone reads it.
  nlohmann::json value = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

SettingBytes jsonBytes(const nlohmann::json& value) {
  // Replacement keeps a stray byte in a user's text from throwing.
  const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return SettingBytes(text.begin(), text.end());
}

const nlohmann::json* jsonMember(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  // The pointer leads into `object` itself, so it is valid only while that object lives and is not
  // changed.
  return found == object.end() ? nullptr : &*found;
}

std::optional<std::int64_t> jsonIntegerMember(const nlohmann::json& object, const char* key) {
  const nlohmann::json* value = jsonMember(object, key);
  return value ? jsonInteger(*value) : std::nullopt;
}

std::optional<double> jsonNumberMember(const nlohmann::json& object, const char* key) {
  const nlohmann::json* value = jsonMember(object, key);
  if (!value || !value->is_number()) return std::nullopt;
  const double number = value->get<double>();
  // A JSON value built in memory can hold NaN or infinity and still count as a number. Refusing
  // them here also keeps them out of the instants read below.
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<bool> jsonBoolMember(const nlohmann::json& object, const char* key) {
  const nlohmann::json* value = jsonMember(object, key);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<std::string> jsonStringMember(const nlohmann::json& object, const char* key) {
  const nlohmann::json* value = jsonMember(object, key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<Instant> jsonInstantMember(const nlohmann::json& object, const char* key) {
  if (auto seconds = jsonNumberMember(object, key)) return Instant(*seconds);
  return std::nullopt;
}

}  // namespace quelto
