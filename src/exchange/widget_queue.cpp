/*
 * Turns the widget queue into JSON and reads it back as outside input. Encoding builds one array
 * per list, while decoding parses the text, demands the three lists and then reads them entry by
 * entry. Failures have two levels: a broken outer shape gives no queue at all, but a broken entry
 * is dropped alone.
 */
#include "exchange/widget_queue.h"

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "platform/exchange_json.h"

namespace quelto {

namespace {

// The reference returned points into `json`, so the parsed document must outlive its use;
// decodeWidgetQueue holds it in a local through the three reads.
const nlohmann::json& requiredArray(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_array()) throw DecodingError(std::string("Missing list: ") + key);
  return *found;
}

WidgetQueue::Press pressFromJson(const nlohmann::json& json) {
  exchange_json::requireObject(json, "press");
  const auto done = json.find("done");
  if (done == json.end() || !done->is_boolean()) throw DecodingError("Missing done");
  const auto key = exchange_json::optionalInteger(json, "dayKey");
  // Tests presence, not value: a dayKey of 0 is accepted.
  if (!key) throw DecodingError("Missing dayKey");
  return {exchange_json::uuid(json, "id"),        exchange_json::uuid(json, "goalID"),
          exchange_json::uuid(json, "targetID"),  *key,
          done->get<bool>(),                      exchange_json::date(json, "createdAt")};
}

// Every entry of `list` that reads: one the widgets wrote wrongly is left
// out, so it never keeps the others from being applied.
template <typename Entry, typename Read>
void readEntries(const nlohmann::json& list, std::vector<Entry>& entries, Read read) {
  for (const auto& entry : list) {
    try {
      // A throwing `read` stops before the push, so a failed entry leaves no half-filled element
      // behind.
      entries.push_back(read(entry));
    } catch (const DecodingError&) {
    } catch (const nlohmann::json::exception&) {
    }
  }
}

}  // namespace

nlohmann::json widgetQueueToJson(const WidgetQueue& queue) {
  nlohmann::json operations = nlohmann::json::array();
  for (const auto& operation : queue.operations) operations.push_back(syncOperationToJson(operation));
  nlohmann::json commands = nlohmann::json::array();
  for (const auto& command : queue.commands) commands.push_back(watchCommandToJson(command));
  nlohmann::json presses = nlohmann::json::array();
  for (const auto& press : queue.presses) {
    presses.push_back(nlohmann::json{{"id", press.id.toString()},
                                     {"goalID", press.goalID.toString()},
                                     {"targetID", press.targetID.toString()},
                                     {"dayKey", press.dayKey},
                                     {"done", press.done},
                                     {"createdAt", press.createdAt.seconds}});
  }
  return {{"operations", std::move(operations)}, {"commands", std::move(commands)}, {"presses", std::move(presses)}};
}

std::optional<WidgetQueue> decodeWidgetQueue(std::string_view text) {
  // With exceptions turned off, malformed text yields a discarded value, which is no object; it
  // therefore leaves by the same check as valid JSON such as "[]".
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  // Lists are checked one after another, so a missing "presses" discards the operations and
  // commands already read.
  try {
    WidgetQueue queue;
    readEntries(requiredArray(json, "operations"), queue.operations, syncOperationFromJson);
    readEntries(requiredArray(json, "commands"), queue.commands, watchCommandFromJson);
    readEntries(requiredArray(json, "presses"), queue.presses, pressFromJson);
    return queue;
  } catch (const DecodingError&) {
    return std::nullopt;
  }
}

}  // namespace quelto
