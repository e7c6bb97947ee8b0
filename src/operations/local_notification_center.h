#pragma once

#include <functional>
#include <string>
#include <vector>

#include "domain/instant.h"

namespace quelto {

// One pending local notification.
struct PendingNotification {
  // Unique among pending requests; its prefix names its kind ("habit-",
  // "evening-", "maint-", "place-", "timer-").
  std::string identifier;
  Instant fireTime;
  std::string title;
  std::string body;

  friend bool operator==(const PendingNotification&, const PendingNotification&) = default;
};

// The program's pending local notifications, delivered by the desktop when
// they fall due. The application's implementation keeps and delivers them;
// this default keeps nothing and never fails. Main thread only.
class LocalNotificationCenter {
 public:
  virtual ~LocalNotificationCenter();

  // Adds `request`, replacing a pending one with the same identifier.
  virtual void add(const PendingNotification& request);
  // Every pending request.
  virtual std::vector<PendingNotification> pendingRequests() const;
  // Withdraws the pending requests with these identifiers; unknown ones are ignored.
  virtual void removePending(const std::vector<std::string>& identifiers);
  // Withdraws every pending request.
  virtual void removeAllPending();
  // Asks the desktop for leave to show notifications and calls `answer`
  // with the outcome, now or later on the main thread. The default grants
  // at once: a desktop session shows notifications without asking.
  virtual void requestAuthorization(std::function<void(bool granted)> answer);
};

}  // namespace quelto
