#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/keyed_signal.h"
#include "platform/subscription.h"

namespace quelto {

// One posted notification: its name and an optional payload (empty when the
// poster sends none; read it with std::any_cast).
struct Notification {
  std::string name;
  std::any payload;
};

// The program's own synchronous publish/subscribe by name
// ("progressDataSaved", "progressSaveFailed", ...). post() calls every
// handler subscribed to the name, in subscription order, before it returns.
// Main thread only.
//
// A handler may unsubscribe itself or others during a post (they are not
// called afterwards), subscribe new handlers (called from the next post on)
// and post again.
//
//   Subscription onSaved = center.subscribe("progressDataSaved", [&](const Notification&) { refresh(); });
//   center.post("progressDataSaved");
class NotificationCenter {
 public:
  using Handler = std::function<void(const Notification&)>;

  NotificationCenter() = default;
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  // Calls `handler` for every post of `name` until the token goes away.
  [[nodiscard]] Subscription subscribe(std::string name, Handler handler);
  void post(std::string name, std::any payload = {});
  // Handlers currently subscribed to `name`.
  std::size_t subscriberCount(std::string_view name) const;

 private:
  KeyedSignal<const Notification&> handlers_;
};

}  // namespace quelto
