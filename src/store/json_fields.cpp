/*
 * Translates between stored JSON bytes and integer lists, text sets and text maps. The decoders go
 * through parse, check the outer shape and then each element, and drop everything at the first
 * misfit, so a caller cannot tell damaged data from an empty collection. The encoders go through
 * dump, which turns an encoding exception into none.
 */
#include "store/json_fields.h"

#include <nlohmann/json.hpp>

#include "platform/json_integer.h"
#include "platform/json_text.h"

namespace quelto::json_fields {
namespace {

std::optional<nlohmann::json> parse(const Bytes& data) {
  nlohmann::json json = parseJsonText(data);
  if (json.is_discarded()) return std::nullopt;
  return json;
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
    const std::optional<std::int64_t> value = jsonInteger(element);
    // Gives up the values already read too: [1, 2, 0.5] yields an empty list, not 1 and 2.
    if (!value) return {};
    values.push_back(*value);
  }
  return values;
}

// Integers hold no text that could fail to encode, so no optional is needed. An empty list becomes
// the two bytes [], not empty bytes.
Bytes encodeIntegers(const std::vector<std::int64_t>& values) { return dump(nlohmann::json(values)).value_or(Bytes()); }

std::set<std::string> decodeTextSet(const Bytes& data) {
  const std::optional<nlohmann::json> json = parse(data);
  if (!json || !json->is_array()) return {};
  std::set<std::string> values;
  for (const nlohmann::json& element : *json) {
    if (!element.is_string()) return {};
    // Repeats collapse and order is lost: ["b","a","b"] is written back as ["a","b"].
    values.insert(element.get<std::string>());
  }
  return values;
}

// A set iterates in sorted order, so equal sets give equal bytes.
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
