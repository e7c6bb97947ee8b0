#include "store/json_fields.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace quelto::json_fields {
namespace {

std::optional<nlohmann::json> parse(const Bytes& data) {
  try {
    return nlohmann::json::parse(data.begin(), data.end());
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::optional<Bytes> dump(const nlohmann::json& json) {
  try {
    const std::string text = json.dump();
    return Bytes(text.begin(), text.end());
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;  // a text that is not UTF-8
  }
}

}  // namespace

std::vector<std::int64_t> decodeIntegers(const Bytes& data) {
  const std::optional<nlohmann::json> json = parse(data);
  if (!json || !json->is_array()) return {};
  std::vector<std::int64_t> values;
  values.reserve(json->size());
  for (const nlohmann::json& element : *json) {
    // A fraction or a number beyond the 64-bit range is no stored integer;
    // converting it would invent a value.
    if (element.is_number_unsigned()) {
      const auto value = element.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return {};
      values.push_back(static_cast<std::int64_t>(value));
    } else if (element.is_number_integer()) {
      values.push_back(element.get<std::int64_t>());
    } else {
      return {};
    }
  }
  return values;
}

Bytes encodeIntegers(const std::vector<std::int64_t>& values) { return dump(nlohmann::json(values)).value_or(Bytes()); }

std::set<std::string> decodeTextSet(const Bytes& data) {
  const std::optional<nlohmann::json> json = parse(data);
  if (!json || !json->is_array()) return {};
  std::set<std::string> values;
  for (const nlohmann::json& element : *json) {
    if (!element.is_string()) return {};
    values.insert(element.get<std::string>());
  }
  return values;
}

std::optional<Bytes> encodeTextSet(const std::set<std::string>& values) { return dump(nlohmann::json(values)); }

std::map<std::string, std::string> decodeTextMap(const Bytes& data) {
  const std::optional<nlohmann::json> json = parse(data);
  if (!json || !json->is_object()) return {};
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json->items()) {
    if (!value.is_string()) return {};
    values.emplace(key, value.get<std::string>());
  }
  return values;
}

std::optional<Bytes> encodeTextMap(const std::map<std::string, std::string>& values) {
  return dump(nlohmann::json(values));
}

}  // namespace quelto::json_fields
