#include "support/recording_services.h"

#include <algorithm>

namespace quelto::test {

void InMemoryLocalNotifications::add(const PendingNotification& request) {
  std::erase_if(pending, [&](const auto& held) { return held.identifier == request.identifier; });
  pending.push_back(request);
}

void InMemoryLocalNotifications::removePending(const std::vector<std::string>& identifiers) {
  std::erase_if(pending, [&](const auto& held) {
    return std::find(identifiers.begin(), identifiers.end(), held.identifier) != identifiers.end();
  });
}

}  // namespace quelto::test
