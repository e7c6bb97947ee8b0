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

// Whether the person lets the program notify, with the values the settings
// screen and the reminder plan compare against.
enum class NotificationAuthorization { notDetermined = 0, denied = 1, authorized = 2, provisional = 3, ephemeral = 4 };

// The program's pending local notifications, delivered by the desktop when
// they fall due. The application's implementation keeps and delivers them;
// this default keeps nothing and never fails. Main thread only.
class LocalNotificationCenter {
 public:
  virtual ~LocalNotificationCenter();

  // Adds `request`, replacing a pending one with the same identifier; false
  // when it could not be kept.
  virtual bool add(const PendingNotification& request);
  // Every pending request.
  virtual std::vector<PendingNotification> pendingRequests() const;
  // Withdraws the pending requests with these identifiers; unknown ones are ignored.
  virtual void removePending(const std::vector<std::string>& identifiers);
  // Withdraws every pending request.
  virtual void removeAllPending();
  // Whether notifications may be shown; the desktop asks no permission, so
  // this default is always authorized.
  virtual NotificationAuthorization authorizationStatus() const;

  // Groups the changes up to the matching endChanges() so that they are
  // kept together (a file written once rather than once per request).
  // Calls may nest; the default does nothing.
  virtual void beginChanges();
  virtual void endChanges();

  // Asks the desktop for leave to show notifications and calls `answer`
  // with the outcome, now or later on the main thread. The default grants
  // at once: a desktop session shows notifications without asking.
  virtual void requestAuthorization(std::function<void(bool granted)> answer);
};

}  // namespace quelto
