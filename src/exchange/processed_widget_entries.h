#pragma once

#include <unordered_set>
#include <vector>

#include "domain/uuid.h"
#include "platform/settings.h"

namespace quelto {

// The identifiers of the queued widget entries already applied, oldest
// first, as upper-case UUID texts.
inline const SettingKey<std::vector<std::string>> kWidgetProcessedActions{"widgetProcessedActions", {}};

// The most identifiers kept, and how many of the newest survive a pruning
// whatever the queue holds.
inline constexpr std::size_t kMaxProcessedIDs = 5000;
inline constexpr std::size_t kRecentProcessedIDs = 300;

// The stored list; texts that are no UUID are dropped, and a value that is
// no list of texts reads as empty.
std::vector<Uuid> loadProcessedIDs(const Settings& settings);

// Keeps, in order, the identifiers among the last 300 of `processed` or in
// `queued` (duplicates stay).
std::vector<Uuid> pruneProcessedIDs(const std::vector<Uuid>& processed, const std::unordered_set<Uuid>& queued);

// Stores the last 5000 identifiers of `processed`.
void saveProcessedIDs(Settings& settings, const std::vector<Uuid>& processed);

}  // namespace quelto
