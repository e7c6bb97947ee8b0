#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "exchange/sync_operation.h"
#include "exchange/watch_command.h"

namespace quelto {

// What the widgets queued in "widget-queue.json" for the application: the
// habit-day changes, the goal-log and goal-step changes, and the goal
// widgets' button presses (read but never applied).
//
//   {"operations": [...], "commands": [...], "presses": [...]}
struct WidgetQueue {
  // One button press of a goal widget; every key is required.
  //   {"id": "<UUID>", "goalID": "<UUID>", "targetID": "<UUID>",
  //    "dayKey": 20250310, "done": true, "createdAt": 763000000}
  struct Press {
    Uuid id;
    Uuid goalID;
    Uuid targetID;
    std::int64_t dayKey = 0;
    bool done = false;
    Instant createdAt;

    friend bool operator==(const Press&, const Press&) = default;
  };

  std::vector<SyncOperation> operations;
  std::vector<WatchCommand> commands;
  std::vector<Press> presses;

  friend bool operator==(const WidgetQueue&, const WidgetQueue&) = default;
};

// The file's name in the shared container.
inline constexpr std::string_view kWidgetQueueFileName = "widget-queue.json";
// The largest queue file read; a larger one is left unread, like a damaged one.
inline constexpr std::uintmax_t kMaxWidgetQueueBytes = 16u << 20;

nlohmann::json widgetQueueToJson(const WidgetQueue& queue);

// Reads the file's text as outside input: a file that is no JSON object, or
// lacks one of the three lists, is unreadable (none). An entry with a
// missing, null or mistyped required key, an unknown enumeration word or a
// date written as text is left out, and the others are read. Unknown keys
// are ignored; an optional key that is null counts as absent; a whole number
// written with a zero fraction (2500.0) is that number.
std::optional<WidgetQueue> decodeWidgetQueue(std::string_view text);

}  // namespace quelto
