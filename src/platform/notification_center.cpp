/*
 * Passes subscriptions and posts on to one keyed signal, with the notification's name as key.
 */
#include "platform/notification_center.h"

#include <utility>

namespace quelto {

Subscription NotificationCenter::subscribe(std::string name, Handler handler) {
  return handlers_.connect(std::move(name), std::move(handler));
}

void NotificationCenter::post(std::string name, std::any payload) {
  // Built once, so the handlers all get a reference to this local, which ends with post().
  const Notification notification{std::move(name), std::move(payload)};
  handlers_.emit(notification.name, notification);
}

std::size_t NotificationCenter::subscriberCount(std::string_view name) const { return handlers_.count(name); }

}  // namespace quelto
