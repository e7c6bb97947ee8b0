#pragma once

#include <functional>

#include "platform/subscription.h"

namespace quelto {

// An application-update framework's controller, started when it is made:
// whether a user-initiated check can start now, a watch on that flag, and the
// check itself (the framework's own interface takes over from there). The
// program ships none on Linux; tests supply one.
class UpdateController {
 public:
  virtual ~UpdateController() = default;

  // Whether a user-initiated check can start now.
  virtual bool canCheck() const = 0;
  // Calls `onChange` after every change of `canCheck` until the token goes away.
  [[nodiscard]] virtual Subscription observeCanCheck(std::function<void()> onChange) = 0;
  // Starts a user-initiated check.
  virtual void checkForUpdates() = 0;
};

}  // namespace quelto
