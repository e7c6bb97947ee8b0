#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quelto {

// A habit's reminder times as they are kept and planned: each clamped to
// 0 … 1439 minutes after midnight, each once, ascending, the earliest six.
// [1500, -5, 600, 600] gives [0, 600, 1439]; an empty list stays empty.
std::vector<std::int64_t> normalizeReminderTimes(const std::vector<std::int64_t>& times);

// The time offered when a reminder time is added: 540 (09:00) for no
// times; none for six or more distinct times; otherwise, after the latest
// time m, the first free time of m + 180, m + 120, m + 60, the full hours
// 08:00 … 22:00, then every minute of the day. [540] gives 720; [1380] 480.
std::optional<std::int64_t> suggestReminderTime(const std::vector<std::int64_t>& times);

}  // namespace quelto
