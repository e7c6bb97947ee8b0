/*
 * Turns the stored list of applied entry identifiers into UUIDs and back, and trims it. The list
 * runs oldest first and both cuts count from its end, so new identifiers belong at the back.
 */
#include "exchange/processed_widget_entries.h"

#include <string>

namespace quelto {

std::vector<Uuid> loadProcessedIDs(const Settings& settings) {
  std::vector<Uuid> ids;
  for (const std::string& text : settings.get(kWidgetProcessedActions)) {
    if (const auto id = Uuid::parse(text)) ids.push_back(*id);
  }
  return ids;
}

std::vector<Uuid> pruneProcessedIDs(const std::vector<Uuid>& processed, const std::unordered_set<Uuid>& queued) {
  // With 450 identifiers this gives 150, so positions 150 to 449 are recent; with 300 or fewer it
  // gives 0. Comparing sizes first keeps the unsigned subtraction from wrapping.
  const std::size_t recentFrom = processed.size() > kRecentProcessedIDs ? processed.size() - kRecentProcessedIDs : 0;
  const std::unordered_set<Uuid> recent(processed.begin() + static_cast<std::ptrdiff_t>(recentFrom), processed.end());
  std::vector<Uuid> kept;
  for (const Uuid& id : processed) {
    if (recent.contains(id) || queued.contains(id)) kept.push_back(id);
  }
  return kept;
}

void saveProcessedIDs(Settings& settings, const std::vector<Uuid>& processed) {
  const std::size_t from = processed.size() > kMaxProcessedIDs ? processed.size() - kMaxProcessedIDs : 0;
  std::vector<std::string> texts;
  texts.reserve(processed.size() - from);
  for (std::size_t i = from; i < processed.size(); ++i) texts.push_back(processed[i].toString());
  (void)settings.set(kWidgetProcessedActions, texts);
}

}  // namespace quelto
