/*
 * Checks how the text of a queue file is decoded and how the list of processed entry ids is
 * shortened, saved and loaded. Small helpers assemble JSON by hand, which lets a test put in
 * spellings that the program's own encoder would not write. Decoding is strict about the outer
 * object and its three lists but forgiving about single entries, so the tests compare how many
 * entries survive. The processed ids go through in-memory settings and keep their order, oldest
 * first.
 */
#include "exchange/widget_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "exchange/processed_widget_entries.h"
#include "platform/in_memory_settings.h"

namespace quelto {
namespace {

// The lower-case id and the null amount are deliberate: one is checked to come back in upper case,
// the other to read as absent.
const char* const kOperation =
    R"({"id":"8c1f6a52-0b9e-4f3e-9a57-3c2d1e0f4b6a","habitID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E4F",)"
    R"("date":"2025-03-10","state":"done","version":{"timestamp":763000000,"deviceID":"w"},"amount":null})";
const char* const kPress =
    R"({"id":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E41","goalID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E42",)"
    R"("targetID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E43","dayKey":20250310,"done":true,"createdAt":763000000})";

// The operations are given without brackets and the presses with them, so that presses can also be
// null. The extra text is put before the closing brace and has to bring its own leading comma.
std::string queueWith(const std::string& operations, const std::string& presses, const char* extra = "") {
  return std::string(R"({"operations":[)") + operations + R"(],"commands":[],"presses":)" + presses + extra + "}";
}

// The state is put between quotes but the amount goes in as it stands, so a test can choose the
// exact spelling of a number, or null.
std::string operationWith(const char* state, const char* amount) {
  return std::string(R"({"id":"8c1f6a52-0b9e-4f3e-9a57-3c2d1e0f4b6a","habitID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E4F",)") +
         R"("date":"2025-03-10","state":")" + state + R"(","version":{"timestamp":1,"deviceID":"w"},"amount":)" + amount +
         "}";
}

// The file is read as a whole only when it is an object with the three
// lists; within them, an entry that does not read is left out and never
// hides the others.
TEST(WidgetQueueTest, Reading) {
  const std::string good = operationWith("done", "null");
  // Broken entries stand next to a good one, sometimes before it and sometimes after. A count of 1
  // then shows that the bad entry was dropped and that reading went on past it.
  const struct {
    const char* name;
    std::string text;
    bool readable;
    std::size_t operations;
    std::size_t presses;
  } kCases[] = {
      {"well formed, null optional reads as absent", queueWith(kOperation, std::string("[") + kPress + "]"), true, 1, 1},
      {"unknown keys are ignored", queueWith(kOperation, "[]", R"(,"future":{"x":1})"), true, 1, 0},
      {"all empty", R"({"operations":[],"commands":[],"presses":[]})", true, 0, 0},
      {"no presses key", R"({"operations":[],"commands":[]})", false, 0, 0},
      {"presses null", queueWith("", "null"), false, 0, 0},
      {"an unknown state word leaves its entry out", queueWith(operationWith("skipped", "null") + "," + good, "[]"),
       true, 1, 0},
      {"a fraction leaves its entry out", queueWith(good + "," + operationWith("done", "2500.5"), "[]"), true, 1, 0},
      {"a date written as text", queueWith("", R"([{"id":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E41","goalID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E42","targetID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E43","dayKey":20250310,"done":true,"createdAt":"2025-03-10T10:00:00Z"}])"), true, 0, 0},
      {"a press without done", queueWith(good, std::string(R"([{"id":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E41","goalID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E42","targetID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E43","dayKey":20250310,"createdAt":1},)") + kPress + "]"), true, 1, 1},
      {"an entry that is no object", queueWith("7," + good, "[]"), true, 1, 0},
      {"not JSON", "{\"operations\":[", false, 0, 0},
      {"an array", "[]", false, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto queue = decodeWidgetQueue(c.text);
    ASSERT_EQ(queue.has_value(), c.readable);
    // An unreadable file gives no queue to count entries in; the zeros in those cases are
    // placeholders.
    if (!queue) continue;
    EXPECT_EQ(queue->operations.size(), c.operations);
    EXPECT_EQ(queue->presses.size(), c.presses);
  }
  const auto queue = decodeWidgetQueue(queueWith(kOperation, "[]"));
  ASSERT_TRUE(queue);
  EXPECT_FALSE(queue->operations[0].amount);
  EXPECT_EQ(widgetQueueToJson(*queue)["operations"][0]["id"], "8C1F6A52-0B9E-4F3E-9A57-3C2D1E0F4B6A")
      << "a lower-case identifier is written back in upper case";
}

// Another program may write a whole number with a zero fraction.
TEST(WidgetQueueTest, WholeNumbersWithAZeroFraction) {
  // 2500.0 and 2.5e3 are whole and read as 2500, while 2500.5 is not and 1e300 does not fit 64
  // bits. The greatest 64-bit value cannot pass through a double, which would round it up by one
  // and out of range, so integers have to be read as integers.
  const struct {
    const char* amount;
    std::optional<std::int64_t> read;
  } kCases[] = {{"2500", 2500}, {"2500.0", 2500}, {"-3.0", -3}, {"2.5e3", 2500}, {"1e300", std::nullopt},
                {"9223372036854775807", INT64_MAX}, {"2500.5", std::nullopt}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.amount);
    const auto queue = decodeWidgetQueue(queueWith(operationWith("done", c.amount), "[]"));
    ASSERT_TRUE(queue);
    // An amount that cannot be read drops the whole entry; keeping it without its amount would
    // turn it into a different mark.
    ASSERT_EQ(queue->operations.size(), c.read ? 1u : 0u);
    if (c.read) {
      EXPECT_EQ(queue->operations[0].amount, c.read);
    }
  }
  // The same leniency holds for a press's day key, written here as 20250310.0.
  const auto press = decodeWidgetQueue(queueWith(
      "", R"([{"id":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E41","goalID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E42","targetID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E43","dayKey":20250310.0,"done":true,"createdAt":1}])"));
  ASSERT_TRUE(press);
  ASSERT_EQ(press->presses.size(), 1u);
  EXPECT_EQ(press->presses[0].dayKey, 20250310);
}

std::vector<Uuid> ids(std::size_t count) {
  std::vector<Uuid> made;
  for (std::size_t i = 0; i < count; ++i) made.push_back(Uuid::generate());
  return made;
}

TEST(ProcessedWidgetEntriesTest, PruneSaveAndLoad) {
  InMemorySettings settings;
  // There are 1001 ids and none has to be kept for the queue, so the latest 300 remain. The first
  // of them is at index 1001 - 300 = 701.
  std::vector<Uuid> processed = ids(1000);
  processed.push_back(Uuid::generate());
  const auto pruned = pruneProcessedIDs(processed, {});
  ASSERT_EQ(pruned.size(), 300u);
  EXPECT_EQ(pruned.front(), processed[701]);
  EXPECT_EQ(pruned.back(), processed.back());

  const std::vector<Uuid> queued = ids(5100);
  // The second argument names ids that must be kept, here all 5100, so the limit of 300 does not
  // apply. After saving and loading 5000 are left: the oldest 100 are gone and index 100 comes
  // first.
  const auto kept = pruneProcessedIDs(queued, {queued.begin(), queued.end()});
  saveProcessedIDs(settings, kept);
  const auto loaded = loadProcessedIDs(settings);
  ASSERT_EQ(loaded.size(), 5000u);
  EXPECT_EQ(loaded.front(), queued[100]);

  // One text that is no id is skipped and does not spoil the rest of the list.
  settings.set(kWidgetProcessedActions, {"not an id", queued[0].toString()});
  EXPECT_EQ(loadProcessedIDs(settings), std::vector<Uuid>{queued[0]});
  // Writes a plain string under the list's own name, as a settings store can hold a value of
  // another type there; loading must give an empty list.
  settings.set(SettingKey<std::string>{"widgetProcessedActions", ""}, queued[0].toString());
  EXPECT_TRUE(loadProcessedIDs(settings).empty()) << "a single text is no list";
}

}  // namespace
}  // namespace quelto
