#include "exchange/widget_queue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "exchange/processed_widget_entries.h"
#include "platform/in_memory_settings.h"

namespace quelto {
namespace {

const char* const kOperation =
    R"({"id":"8c1f6a52-0b9e-4f3e-9a57-3c2d1e0f4b6a","habitID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E4F",)"
    R"("date":"2025-03-10","state":"done","version":{"timestamp":763000000,"deviceID":"w"},"amount":null})";
const char* const kPress =
    R"({"id":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E41","goalID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E42",)"
    R"("targetID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E43","dayKey":20250310,"done":true,"createdAt":763000000})";

std::string queueWith(const std::string& operations, const std::string& presses, const char* extra = "") {
  return std::string(R"({"operations":[)") + operations + R"(],"commands":[],"presses":)" + presses + extra + "}";
}

TEST(WidgetQueueTest, StrictReading) {
  const struct {
    const char* name;
    std::string text;
    bool readable;
  } kCases[] = {
      {"well formed, null optional reads as absent", queueWith(kOperation, std::string("[") + kPress + "]"), true},
      {"unknown keys are ignored", queueWith(kOperation, "[]", R"(,"future":{"x":1})"), true},
      {"all empty", R"({"operations":[],"commands":[],"presses":[]})", true},
      {"no presses key", R"({"operations":[],"commands":[]})", false},
      {"presses null", queueWith("", "null"), false},
      {"unknown state word", queueWith(R"({"id":"8c1f6a52-0b9e-4f3e-9a57-3c2d1e0f4b6a","habitID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E4F","date":"2025-03-10","state":"skipped","version":{"timestamp":1,"deviceID":"w"}})", "[]"), false},
      {"a date written as text", queueWith("", R"([{"id":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E41","goalID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E42","targetID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E43","dayKey":20250310,"done":true,"createdAt":"2025-03-10T10:00:00Z"}])"), false},
      {"a press without done", queueWith("", R"([{"id":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E41","goalID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E42","targetID":"1F0C3D2E-4B5A-4C6D-8E7F-9A0B1C2D3E43","dayKey":20250310,"createdAt":1}])"), false},
      {"not JSON", "{\"operations\":[", false},
      {"an array", "[]", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeWidgetQueue(c.text).has_value(), c.readable);
  }
  const auto queue = decodeWidgetQueue(queueWith(kOperation, "[]"));
  ASSERT_TRUE(queue);
  EXPECT_FALSE(queue->operations[0].amount);
  EXPECT_EQ(widgetQueueToJson(*queue)["operations"][0]["id"], "8C1F6A52-0B9E-4F3E-9A57-3C2D1E0F4B6A")
      << "a lower-case identifier is written back in upper case";
}

std::vector<Uuid> ids(std::size_t count) {
  std::vector<Uuid> made;
  for (std::size_t i = 0; i < count; ++i) made.push_back(Uuid::generate());
  return made;
}

TEST(ProcessedWidgetEntriesTest, PruneSaveAndLoad) {
  InMemorySettings settings;
  std::vector<Uuid> processed = ids(1000);
  processed.push_back(Uuid::generate());
  const auto pruned = pruneProcessedIDs(processed, {});
  ASSERT_EQ(pruned.size(), 300u);
  EXPECT_EQ(pruned.front(), processed[701]);
  EXPECT_EQ(pruned.back(), processed.back());

  const std::vector<Uuid> queued = ids(5100);
  const auto kept = pruneProcessedIDs(queued, {queued.begin(), queued.end()});
  saveProcessedIDs(settings, kept);
  const auto loaded = loadProcessedIDs(settings);
  ASSERT_EQ(loaded.size(), 5000u);
  EXPECT_EQ(loaded.front(), queued[100]);

  settings.set(kWidgetProcessedActions, {"not an id", queued[0].toString()});
  EXPECT_EQ(loadProcessedIDs(settings), std::vector<Uuid>{queued[0]});
  settings.set(SettingKey<std::string>{"widgetProcessedActions", ""}, queued[0].toString());
  EXPECT_TRUE(loadProcessedIDs(settings).empty()) << "a single text is no list";
}

}  // namespace
}  // namespace quelto
