/*
 * Two kinds of queued record, a habit day's operation and a watch command, are read from JSON,
 * written back and read again. The tests start from two builders of valid records and change a
 * field where they need a variant or a damaged one. A missing optional value and a null one mean
 * the same on reading, and writing leaves the key out. A record outside the form has to end in
 * DecodingError.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "exchange/sync_operation.h"
#include "exchange/watch_command.h"

namespace quelto {
namespace {

using nlohmann::json;

// Lower case on purpose of the checks below: they expect the identifier back in upper case, so a
// text merely copied through would fail.
const char* const kHabit = "6f1c2d3e-4a5b-4c6d-8e7f-0a1b2c3d4e5f";

// Carries unknown keys both at the top and inside "version", and no amount, so a test that reads
// it also shows that extra keys are skipped.
json operationJson() {
  return json::parse(std::string(R"({"id": "0A1B2C3D-4E5F-4A6B-8C7D-8E9F0A1B2C3D", "habitID": ")") + kHabit +
                     R"(", "date": "2025-03-10", "state": "notDone",
                        "version": {"timestamp": 763000000.25, "deviceID": "widget", "extra": 1},
                        "unknown": [1, 2]})");
}

// Holds one optional value as null ("logID") and leaves others out ("date", "value"); both ways
// have to read as missing.
json commandJson() {
  return json::parse(R"({"createdAt": 763000100, "kind": "stepSet", "id": "0a1b2c3d-4e5f-4a6b-8c7d-8e9f0a1b2c3d",
                         "stepID": "1A1B2C3D-4E5F-4A6B-8C7D-8E9F0A1B2C3D", "isDone": true, "logID": null})");
}

TEST(QueueRecordsTest, ReadWhatTheWidgetsWrite) {
  const SyncOperation operation = syncOperationFromJson(operationJson());
  EXPECT_EQ(operation.habitID.toString(), "6F1C2D3E-4A5B-4C6D-8E7F-0A1B2C3D4E5F");
  EXPECT_EQ(operation.date, LocalDate(2025, 3, 10));
  EXPECT_EQ(operation.state, MarkState::notDone);
  // A quarter is exact in binary, so the moment can be compared without a tolerance.
  EXPECT_EQ(operation.version, (MarkVersion{Instant(763000000.25), "widget"}));
  EXPECT_EQ(operation.amount, std::nullopt);
  json withNull = operationJson();
  withNull["amount"] = nullptr;
  EXPECT_EQ(syncOperationFromJson(withNull), operation);

  const WatchCommand command = watchCommandFromJson(commandJson());
  EXPECT_EQ(command.kind, WatchCommand::Kind::stepSet);
  EXPECT_EQ(command.isDone, true);
  EXPECT_EQ(command.logID, std::nullopt);
  EXPECT_EQ(command.date, std::nullopt);
  EXPECT_EQ(command.createdAt, Instant(763000100));
}

TEST(QueueRecordsTest, WrittenRecordsReadBackEqualAndLeaveOutMissingValues) {
  SyncOperation operation = syncOperationFromJson(operationJson());
  const json bare = syncOperationToJson(operation);
  EXPECT_FALSE(bare.contains("amount"));
  EXPECT_EQ(bare["habitID"], "6F1C2D3E-4A5B-4C6D-8E7F-0A1B2C3D4E5F");
  EXPECT_EQ(syncOperationFromJson(bare), operation);
  // The sign survives: reading and writing keep a negative amount as it is and leave it to the
  // code that applies the record to judge it.
  operation.amount = -5;
  EXPECT_EQ(syncOperationFromJson(syncOperationToJson(operation)), operation);

  const WatchCommand command = watchCommandFromJson(commandJson());
  const json written = watchCommandToJson(command);
  EXPECT_FALSE(written.contains("logID"));
  EXPECT_FALSE(written.contains("value"));
  EXPECT_EQ(watchCommandFromJson(written), command);
  // Here the optional fields are filled, with values that are easily lost: false must not pass for
  // a missing flag, and the minus sign and the half in the moment have to come back.
  WatchCommand full{Uuid::generate(), WatchCommand::Kind::logAdd, Uuid::generate(), Uuid::generate(),
                    LocalDate(2025, 1, 31), -1500, Uuid::generate(), false, Instant(0.5)};
  EXPECT_EQ(watchCommandFromJson(watchCommandToJson(full)), full);

  // Equal records hash alike; a changed field makes another record.
  std::unordered_set<WatchCommand> commands{command, watchCommandFromJson(written)};
  EXPECT_EQ(commands.size(), 1u);
  std::unordered_set<SyncOperation> operations{operation, syncOperationFromJson(syncOperationToJson(operation))};
  EXPECT_EQ(operations.size(), 1u);
}

// Each row damages one key of a record that is otherwise valid, so the error can come from that
// key alone. An amount of 1.5 is refused rather than rounded, and 18446744073709551615 (2^64 - 1)
// is refused because a signed 64-bit number ends at 2^63 - 1.
TEST(QueueRecordsTest, RecordsOutsideTheFormAreUnreadable) {
  const struct {
    const char* name;
    bool command;
    const char* key;
    json value;  // null: the key is removed
  } kCases[] = {
      {"state outside the table", false, "state", "skipped"},
      {"missing version", false, "version", nullptr},
      {"version without device", false, "version", json{{"timestamp", 1}}},
      {"moment as text", false, "version", json{{"timestamp", "2025-03-10"}, {"deviceID", "x"}}},
      {"no UUID", false, "habitID", "not-a-uuid"},
      {"day that does not exist", false, "date", "2025-02-30"},
      {"fractional amount", false, "amount", 1.5},
      {"amount beyond 64 bits", false, "amount", json(18446744073709551615ULL)},
      {"kind outside the table", true, "kind", "logEdit"},
      {"missing creation moment", true, "createdAt", nullptr},
      {"flag as number", true, "isDone", 1},
      {"optional UUID damaged", true, "logID", "123"},
      {"optional day as number", true, "date", 20250310},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    json record = c.command ? commandJson() : operationJson();
    if (c.value.is_null()) {
      record.erase(c.key);
    } else {
      record[c.key] = c.value;
    }
    if (c.command) {
      EXPECT_THROW(watchCommandFromJson(record), DecodingError);
    } else {
      EXPECT_THROW(syncOperationFromJson(record), DecodingError);
    }
  }
  // A record that is no object at all has to give the same error type, not the JSON library's own.
  EXPECT_THROW(syncOperationFromJson(json::array()), DecodingError);
  EXPECT_THROW(watchCommandFromJson(json("stepSet")), DecodingError);
}

}  // namespace
}  // namespace quelto
