#include "operations/local_notification_center.h"

namespace quelto {

LocalNotificationCenter::~LocalNotificationCenter() = default;

void LocalNotificationCenter::add(const PendingNotification&) {}

std::vector<PendingNotification> LocalNotificationCenter::pendingRequests() const { return {}; }

void LocalNotificationCenter::removePending(const std::vector<std::string>&) {}

void LocalNotificationCenter::removeAllPending() {}

void LocalNotificationCenter::requestAuthorization(std::function<void(bool granted)> answer) {
  if (answer) answer(true);
}

}  // namespace quelto
