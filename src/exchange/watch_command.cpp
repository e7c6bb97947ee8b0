/*
 * Converts queued goal commands to JSON and back, maps kinds to their names, and hashes commands.
 * Reading checks the form of each field but not whether the kind has the fields it needs;
 * applyWatchCommand refuses such commands later. Writing likewise emits whichever optional fields
 * are set, whatever the kind.
 */
#include "exchange/watch_command.h"

#include <string>

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "domain/hash_combine.h"
#include "platform/exchange_json.h"

namespace quelto {

std::string_view rawValue(WatchCommand::Kind kind) {
  switch (kind) {
    case WatchCommand::Kind::logAdd:
      return "logAdd";
    case WatchCommand::Kind::logRemove:
      return "logRemove";
    case WatchCommand::Kind::stepSet:
      return "stepSet";
  }
  // Reached only by a value outside the three enumerators. With no default label in the switch,
  // compilers can warn when a new kind is left out.
  return "logAdd";
}

std::optional<WatchCommand::Kind> watchCommandKindFromRawValue(std::string_view text) {
  // Searching through rawValue keeps the names in one place. A new kind must join this list too,
  // or its name could be written but not read back.
  for (const auto kind : {WatchCommand::Kind::logAdd, WatchCommand::Kind::logRemove, WatchCommand::Kind::stepSet}) {
    if (rawValue(kind) == text) return kind;
  }
  return std::nullopt;
}

nlohmann::json watchCommandToJson(const WatchCommand& command) {
  nlohmann::json json = {
      {"id", command.id.toString()},
      {"kind", std::string(rawValue(command.kind))},
      {"createdAt", command.createdAt.seconds},
  };
  if (command.logID) json["logID"] = command.logID->toString();
  if (command.trackerID) json["trackerID"] = command.trackerID->toString();
  if (command.date) json["date"] = command.date->text();
  if (command.value) json["value"] = *command.value;
  if (command.stepID) json["stepID"] = command.stepID->toString();
  // The test is for presence, so false is written as well; a command that reopens a step would
  // otherwise lose its meaning on the way.
  if (command.isDone) json["isDone"] = *command.isDone;
  return json;
}

WatchCommand watchCommandFromJson(const nlohmann::json& json) {
  namespace read = exchange_json;
  read::requireObject(json, "Queued goal command");
  WatchCommand command;
  command.id = read::uuid(json, "id");
  const std::string kind = read::text(json, "kind");
  const auto parsed = watchCommandKindFromRawValue(kind);
  if (!parsed) throw DecodingError("Invalid command kind: " + kind);
  command.kind = *parsed;
  // A logAdd without a trackerID gets through here with an empty optional, and is turned down only
  // when applied.
  command.logID = read::optionalUuid(json, "logID");
  command.trackerID = read::optionalUuid(json, "trackerID");
  command.date = read::optionalLocalDate(json, "date");
  command.value = read::optionalInteger(json, "value");
  command.stepID = read::optionalUuid(json, "stepID");
  command.isDone = read::optionalBool(json, "isDone");
  command.createdAt = read::date(json, "createdAt");
  return command;
}

}  // namespace quelto

// Covers each field that equality compares, the moment by its seconds, so equal commands hash
// alike.
std::size_t std::hash<quelto::WatchCommand>::operator()(const quelto::WatchCommand& command) const noexcept {
  std::size_t seed = 0;
  quelto::hashCombine(seed, command.id);
  quelto::hashCombine(seed, command.kind);
  quelto::hashCombine(seed, command.logID);
  quelto::hashCombine(seed, command.trackerID);
  quelto::hashCombine(seed, command.date);
  quelto::hashCombine(seed, command.value);
  quelto::hashCombine(seed, command.stepID);
  quelto::hashCombine(seed, command.isDone);
  quelto::hashCombine(seed, command.createdAt.seconds);
  return seed;
}
