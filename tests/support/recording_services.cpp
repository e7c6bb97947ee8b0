/*
 * Fake notification centre that keeps one pending request per identifier, replacing an older one
 * as it adds the new one at the end.
 */
#include "support/recording_services.h"

#include <algorithm>

namespace quelto::test {

bool InMemoryLocalNotifications::add(const PendingNotification& request) {
  ++addCalls;
  if (onAdd) onAdd();
  // A refused addition is still counted and leaves the list untouched, an older request with the
  // same identifier included: failingAdd 2 refuses just the second call.
  if (addCalls == failingAdd) return false;
  std::erase_if(pending, [&](const auto& held) { return held.identifier == request.identifier; });
  pending.push_back(request);
  return true;
}

void InMemoryLocalNotifications::removePending(const std::vector<std::string>& identifiers) {
  ++removeCalls;
  std::erase_if(pending, [&](const auto& held) {
    return std::find(identifiers.begin(), identifiers.end(), held.identifier) != identifiers.end();
  });
}

}  // namespace quelto::test
