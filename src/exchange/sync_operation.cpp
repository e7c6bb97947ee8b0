/*
 * Converts a queued habit-day operation to JSON and back, and hashes it for unordered containers.
 * The reader fills a fresh operation field by field and throws on the first one it cannot accept,
 * so a caller gets a complete operation or none.
 */
#include "exchange/sync_operation.h"

#include <string>

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "domain/hash_combine.h"
#include "platform/exchange_json.h"
#include "platform/mark_version_json.h"

namespace quelto {

nlohmann::json syncOperationToJson(const SyncOperation& operation) {
  nlohmann::json json = {
      {"id", operation.id.toString()},
      {"habitID", operation.habitID.toString()},
      {"date", operation.date.text()},
      {"state", std::string(rawValue(operation.state))},
      {"version", markVersionToJson(operation.version)},
  };
  if (operation.amount) json["amount"] = *operation.amount;
  return json;
}

SyncOperation syncOperationFromJson(const nlohmann::json& json) {
  namespace read = exchange_json;
  read::requireObject(json, "Queued habit-day operation");
  SyncOperation operation;
  operation.id = read::uuid(json, "id");
  operation.habitID = read::uuid(json, "habitID");
  operation.date = read::localDate(json, "date");
  const std::string state = read::text(json, "state");
  const auto parsed = markStateFromRawValue(state);
  // Without this throw an unknown state would have no value to take, and falling back to the
  // struct's default, cleared, would turn a damaged entry into a request to clear the day.
  if (!parsed) throw DecodingError("Invalid mark state: " + state);
  operation.state = *parsed;
  const auto version = json.find("version");
  // The key is checked by hand because indexing a const JSON object with a missing key is
  // undefined.
  if (version == json.end()) throw DecodingError("Missing key \"version\"");
  operation.version = markVersionFromJson(*version);
  operation.amount = read::optionalInteger(json, "amount");
  return operation;
}

}  // namespace quelto

// Mixes in the same fields that the defaulted equality compares, so equal operations hash alike.
std::size_t std::hash<quelto::SyncOperation>::operator()(const quelto::SyncOperation& operation) const noexcept {
  std::size_t seed = 0;
  quelto::hashCombine(seed, operation.id);
  quelto::hashCombine(seed, operation.habitID);
  quelto::hashCombine(seed, operation.date);
  quelto::hashCombine(seed, operation.state);
  quelto::hashCombine(seed, operation.version);
  quelto::hashCombine(seed, operation.amount);
  return seed;
}
