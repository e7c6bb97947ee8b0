/*
 * Answers each request without keeping anything: add reports success, yet pendingRequests stays
 * empty, so a caller cannot read back what it added.
 */
#include "operations/local_notification_center.h"

namespace quelto {

LocalNotificationCenter::~LocalNotificationCenter() = default;

bool LocalNotificationCenter::add(const PendingNotification&) { return true; }

std::vector<PendingNotification> LocalNotificationCenter::pendingRequests() const { return {}; }

void LocalNotificationCenter::removePending(const std::vector<std::string>&) {}

void LocalNotificationCenter::removeAllPending() {}

NotificationAuthorization LocalNotificationCenter::authorizationStatus() const {
  return NotificationAuthorization::authorized;
}

void LocalNotificationCenter::beginChanges() {}

void LocalNotificationCenter::endChanges() {}

void LocalNotificationCenter::requestAuthorization(std::function<void(bool granted)> answer) {
  // Calling an empty std::function would throw std::bad_function_call, hence the test; the answer
  // arrives before this call returns.
  if (answer) answer(true);
}

}  // namespace quelto
