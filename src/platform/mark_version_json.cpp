/*
 * Writes and reads a change stamp under the same two keys, so one function's output is the other's
 * input.
 */
#include "platform/mark_version_json.h"

#include <nlohmann/json.hpp>

#include "platform/exchange_json.h"

namespace quelto {

nlohmann::json markVersionToJson(const MarkVersion& version) {
  return {{"timestamp", version.timestamp.seconds}, {"deviceID", version.deviceID}};
}

MarkVersion markVersionFromJson(const nlohmann::json& json) {
  // Refuses a value that is not an object before its keys are looked up.
  exchange_json::requireObject(json, "Change stamp");
  return MarkVersion{exchange_json::date(json, "timestamp"), exchange_json::text(json, "deviceID")};
}

}  // namespace quelto
