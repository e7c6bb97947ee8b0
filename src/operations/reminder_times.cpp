/*
 * Brings reminder times into their kept form and proposes a further one. Both functions use a
 * std::set to sort and drop duplicates in one step, but the suggestion takes the times as given,
 * without clamping them.
 */
#include "operations/reminder_times.h"

#include <algorithm>
#include <set>

namespace quelto {

namespace {
constexpr std::int64_t kLastMinute = 1439;
constexpr std::size_t kMostTimes = 6;
}  // namespace

std::vector<std::int64_t> normalizeReminderTimes(const std::vector<std::int64_t>& times) {
  std::set<std::int64_t> distinct;
  // Clamping comes before insertion so that times made equal by it merge: 1500 and 2000 leave a
  // single 1439.
  for (const std::int64_t time : times) distinct.insert(std::clamp<std::int64_t>(time, 0, kLastMinute));
  std::vector<std::int64_t> normalized(distinct.begin(), distinct.end());
  // The list is ascending here, so the cut drops the latest times.
  if (normalized.size() > kMostTimes) normalized.resize(kMostTimes);
  return normalized;
}

std::optional<std::int64_t> suggestReminderTime(const std::vector<std::int64_t>& times) {
  const std::set<std::int64_t> taken(times.begin(), times.end());
  if (taken.size() >= kMostTimes) return std::nullopt;
  if (taken.empty()) return 540;
  const std::int64_t latest = *taken.rbegin();
  const auto isFree = [&](std::int64_t candidate) {
    return candidate >= 0 && candidate <= kLastMinute && !taken.contains(candidate);
  };
  // Times that were never normalised may lie outside the day (a restored
  // backup holds any value): no offset from them is a time of day.
  if (latest >= 0 && latest <= kLastMinute) {
    // The widest gap is tried first. For [1300], 1480 is past the end of the day, so 1420 is
    // offered.
    for (const std::int64_t offset : {180, 120, 60}) {
      if (isFree(latest + offset)) return latest + offset;
    }
  }
  for (std::int64_t hour = 8; hour <= 22; ++hour) {
    if (isFree(hour * 60)) return hour * 60;
  }
  for (std::int64_t minute = 0; minute <= kLastMinute; ++minute) {
    if (isFree(minute)) return minute;
  }
  return std::nullopt;
}

}  // namespace quelto
